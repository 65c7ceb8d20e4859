#include <string>

#include "content/orders/views/game_order_view.h"
#include "content/orders/views/order_view_factory.h"
#include "content/orders/views/special_order_card_prefabs.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "features/wave_rush/i_wave_rush_views.h"
#include "features/wave_rush/views/i_wave_rush_player_picture.h"
#include "features/wave_rush/views/wave_rush_end_view.h"
#include "features/wave_rush/views/wave_rush_event_button.h"
#include "features/wave_rush/views/wave_rush_info_view.h"
#include "features/wave_rush/views/wave_rush_intro_view.h"
#include "features/wave_rush/views/wave_rush_next_race_view.h"
#include "features/wave_rush/views/wave_rush_order_view.h"
#include "features/wave_rush/views/wave_rush_prefabs.h"
#include "features/wave_rush/views/wave_rush_reward_view.h"
#include "features/wave_rush/views/wave_rush_view.h"
#include "features/wave_rush/views/wave_rush_winner_view.h"
#include "features/wave_rush/wave_rush_handler.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "gameflow/home/home_view.h"
#include "gameflow/settings/player_profile_handler.h"
#include "gameflow/tutorial/wave_rush_tutorial_builder.h"
#include "scenes/main_scene_content.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using namespace Feature::WaveRush;

constexpr const char* kOrderViewAddress = "wave_rush/WaveRushOrderView";
// A sea-blue card, so the player tells the race's order from the level's customers.
constexpr Engine::Color kOrderCardTint{0.70f, 0.88f, 1.0f, 1.0f};
// The map button in the home screen's left column, below pool party's.
constexpr Engine::Vector2 kButtonPosition{90, -1170};

// Makes the event's map button and popup root when the scene starts (the button in the home
// screen's left column, hidden until the handler shows it; the popups on the popup canvas),
// registers them in the library, and keeps the button in step with the handler. The race
// screen and the popups stand in slots, made the first time they are looked up (see
// UI::LazyView); the screen reads the race from the handler as it shows, so one made late
// shows what one made with the scene would.
class WaveRushViewsMaker : public KestrunFramework::CustomBehaviour, public IWaveRushViews, public IWaveRushPlayerPicture {
public:
    Engine::Ref<HomeView> homeView;
    Engine::Ref<Engine::Transform> popupParent;

    void Start() override {
        WaveRushHandler* handler = FindOne<WaveRushHandler>();
        if (!handler) return;
        Ensure();
        handler->onStateChanged.Add(this, [this] { Refresh(); });
        Refresh();
    }

    UI::BaseView* PopupView(WaveRushPopup popup) override {
        if (!Ensure()) return nullptr;
        switch (popup) {
            case WaveRushPopup::Intro: return slots_.intro->Get<WaveRushIntroView>();
            case WaveRushPopup::Info: return slots_.info->Get<WaveRushInfoView>();
            case WaveRushPopup::NextRace: return slots_.nextRace->Get<WaveRushNextRaceView>();
            case WaveRushPopup::Winner: return slots_.winner->Get<WaveRushWinnerView>();
            case WaveRushPopup::Reward: return slots_.reward->Get<WaveRushRewardView>();
            case WaveRushPopup::End: return slots_.end->Get<WaveRushEndView>();
            case WaveRushPopup::RaceScreen: return slots_.screen->Get<WaveRushView>();
        }
        return nullptr;
    }

    void ShowPopup(WaveRushPopup popup) override {
        if (UI::BaseView* view = PopupView(popup)) view->ShowView();
    }

    void HidePopup(WaveRushPopup popup) override {
        // One not made yet is not shown either.
        if (!Ensure() || !SlotOf(popup)->IsBuilt()) return;
        if (UI::BaseView* view = PopupView(popup); view && view->IsActive()) view->HideView();
    }

    void ResetRaceScreen() override {
        // A screen made later starts as a reset one.
        if (Ensure() && slots_.screen->IsBuilt())
            if (WaveRushView* screen = slots_.screen->Get<WaveRushView>()) screen->ResetView();
    }

    Engine::Sprite* PlayerPicture() const override {
        const auto* profiles = FindOne<PlayerProfileHandler>();
        return profiles ? profiles->GetPlayerProfileById(profiles->GetPlayerData().profileID).get() : nullptr;
    }

private:
    UI::LazyView* SlotOf(WaveRushPopup popup) const {
        switch (popup) {
            case WaveRushPopup::Intro: return slots_.intro;
            case WaveRushPopup::Info: return slots_.info;
            case WaveRushPopup::NextRace: return slots_.nextRace;
            case WaveRushPopup::Winner: return slots_.winner;
            case WaveRushPopup::Reward: return slots_.reward;
            case WaveRushPopup::End: return slots_.end;
            case WaveRushPopup::RaceScreen: return slots_.screen;
        }
        return slots_.screen;
    }

    bool Ensure() {
        if (root_) return true;
        HomeView* home = homeView.get();
        if (!home || !popupParent) {
            Engine::Log::Error("WaveRushViewsMaker: no home screen or popup canvas; wave rush shows no views");
            return false;
        }
        button_ = WaveRushPrefabs::BuildButton(home->transform(), kButtonPosition)->gameObject();
        slots_ = WaveRushPrefabs::BuildUIRootSlots(popupParent.get());
        root_ = slots_.root;
        Foundation::BehaviourReferenceCache::CacheBehaviours(button_, true);
        Foundation::BehaviourReferenceCache::CacheBehaviours(root_, true);
        return true;
    }

    void Refresh() {
        const WaveRushHandler* handler = FindOne<WaveRushHandler>();
        if (refreshing_ || !handler || !Ensure()) return;
        refreshing_ = true;
        if (auto* button = button_ ? button_->GetComponent<WaveRushEventButton>() : nullptr) {
            const bool shown = handler->IsEventButtonShown();
            if (shown && !button->IsShown())
                button->ShowButton();
            else if (shown)
                button->SetButtonTimer();
            else
                button->HideButton();
        }
        refreshing_ = false;
    }

    Engine::Ref<Engine::GameObject> button_;
    Engine::Ref<Engine::GameObject> root_;
    WaveRushPrefabs::UIRootSlots slots_;
    bool refreshing_ = false;
};

Engine::GameObject* BuildOrderView() {
    auto* view = SpecialOrderCardPrefabs::CardWithView<OrderSystem::WaveRushOrderView>("WaveRushOrderView", kOrderCardTint);
    if (!view) return nullptr;
    using namespace UI::PopupParts;
    const LabelLook white{.colour = UI::Palette::kWhite};
    // The two scores at the card's bottom left, clear of the items it asks for, the player's boat
    // first; a tap on them opens the race screen.
    Engine::GameObject* scores = Node("RaceScores", view->transform(), {0, 0}, {94, 64}, {172, 44});
    Paint(scores, UI::Palette::kTrackNavy);
    Clickable(scores, view, &OrderSystem::WaveRushOrderView::OnEventButtonClick);
    Picture(Node("PlayerBoat", scores->transform(), {0, 0.5f}, {18, 0}, {34, 34}), WaveRushPrefabs::kPlayerBoatSprite);
    view->plyaerOrderCountText = Label(Node("PlayerCount", scores->transform(), {0, 0.5f}, {64, 0}, {56, 40}), "0/4", 24, {}, white);
    Picture(Node("BotBoat", scores->transform(), {1, 0.5f}, {-68, 0}, {34, 34}), WaveRushPrefabs::kBotBoatSprite);
    view->opponentOrderCountText = Label(Node("BotCount", scores->transform(), {1, 0.5f}, {-26, 0}, {52, 40}), "0/4", 24, {}, white);
    // The race countdown under them.
    Engine::GameObject* timer = Node("RaceTimer", view->transform(), {0, 0}, {94, 24}, {172, 36});
    Paint(timer, WaveRushPrefabs::kDeepSeaColour)->SetRaycastTarget(false);
    auto* clock = timer->AddComponent<RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", timer->transform()), "--", 22, {}, white);
    view->_remainingTimerClock = clock;
    // Over the whole card once the race time is over: a tap opens the race screen and takes the
    // card off.
    Engine::GameObject* timeUp = Stretch("TimeUpButton", view->transform());
    Paint(timeUp, {0.05f, 0.15f, 0.30f, 0.75f});
    view->_timeUpButton = Clickable(timeUp, view, &OrderSystem::WaveRushOrderView::OnTimeUpButtonClick);
    Label(Node("Label", timeUp->transform(), {0.5f, 0.5f}, {0, 0}, {260, 60}), "Time's up!", 32, "Time's up!", white);
    timeUp->SetActive(false);
    return view->gameObject();
}

}  // namespace

void AddWaveRushToBoard(Engine::GameObject& root) {
    if (!Engine::Prefabs::Contains(kOrderViewAddress)) Engine::Prefabs::Register(kOrderViewAddress, &BuildOrderView);
    if (auto* strip = root.GetComponentInChildren<GameOrderView>(true); strip && strip->_orderViewFactory)
        strip->_orderViewFactory->orderViewDataList.push_back(
            {Orvyn::OrderType::WaveRush, Engine::Prefabs::Get(kOrderViewAddress)});
}

void AddWaveRushViews(MainSceneParts& parts) {
    auto* maker = Service<WaveRushViewsMaker>(parts.services, "WaveRushViews");
    maker->homeView = parts.homeView;
    maker->popupParent = parts.canvas;
    Engine::GameObject* tutorials = Engine::GameObject::Create("WaveRushTutorials");
    WaveRushTutorialBuilder::Build(tutorials->transform(), TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
