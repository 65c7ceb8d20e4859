#include <optional>
#include <string>

#include "content/orders/views/game_order_view.h"
#include "content/orders/views/order_view_factory.h"
#include "content/orders/views/special_order_card_prefabs.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "features/pool_party/i_pool_party_views.h"
#include "features/pool_party/pool_party_manager.h"
#include "features/pool_party/pool_party_order_handler.h"
#include "features/pool_party/views/i_pool_party_view_source.h"
#include "features/pool_party/views/pool_party_announcement_view.h"
#include "features/pool_party/views/pool_party_end_view.h"
#include "features/pool_party/views/pool_party_intro_view.h"
#include "features/pool_party/views/pool_party_main_view.h"
#include "features/pool_party/views/pool_party_order_view.h"
#include "features/pool_party/views/pool_party_prefabs.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "gameflow/home/home_view.h"
#include "gameflow/settings/player_profile_handler.h"
#include "gameflow/tutorial/pool_party_tutorial_builder.h"
#include "scenes/main_scene_content.h"
#include "ui/helpers/popup_parts.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using namespace Feature::PoolParty;

constexpr const char* kOrderViewAddress = "pool_party/PoolPartyOrderView";
// A pool-blue card, so the player tells the race's order from the level's customers.
constexpr Engine::Color kOrderCardTint{0.78f, 0.92f, 1.0f, 1.0f};
// The map button in the home screen's left column, below the advert pass's.
constexpr Engine::Vector2 kButtonPosition{90, -1000};
// The board icon at the board's top left, under the order strip.
constexpr Engine::Vector2 kCoreIconPosition{105, -600};

PoolPartyRaceState StateOf(const PoolPartyRaceData& race) {
    PoolPartyRaceState state;
    state.currentMileStoneIndex = race.currentMileStoneIndex;
    for (const KestrunFramework::ComponentId& id : race.currentMilestoneData.orderData.itemIds)
        state.itemIds.push_back(id.stringId);
    state.startTime = race.currentMilestoneData.startTime;
    state.endTime = race.currentMilestoneData.endTime;
    state.playerRemainingOnMilestone = race.playerRemainingOnMilestone;
    for (const BotData& bot : race.botDataList) state.botDataList.push_back({bot.botId, bot.botProfileId, bot.botframeId});
    state.isRaceCompleted = race.isRaceCompleted;
    state.isPayingUser = race.isPayingUser;
    return state;
}

// What the event's views read of the manager and hand back to it.
class PoolPartyViewSourceBridge : public KestrunFramework::CustomBehaviour, public IPoolPartyViewSource {
public:
    std::int32_t GrandPrize() const override { return Ask(&PoolPartyManager::GrandPrize, 0); }
    bool IsEventRunning() const override { return Ask(&PoolPartyManager::IsEventRunning, false); }
    bool IsEventExpired() const override { return Ask(&PoolPartyManager::IsEventExpired, false); }
    bool CanAnnouncement() const override { return Ask(&PoolPartyManager::CanAnnouncement, false); }
    bool CanShowCoreIcon() const override { return Ask(&PoolPartyManager::CanShowCoreIcon, false); }
    Engine::DateTime EventStartTime() const override {
        return Ask(&PoolPartyManager::EventStartTime, Engine::DateTime::MinValue());
    }
    Engine::DateTime CurrentEventEndTime() const override {
        const PoolPartyManager* manager = Manager();
        const PoolPartySavedData* record = manager ? manager->SavedData() : nullptr;
        return record ? record->currentEventEndTime : Engine::DateTime::MinValue();
    }
    bool IsRaceStarted() const override { return Ask(&PoolPartyManager::IsRaceStarted, false); }
    bool IsCurrentOrderTimedOut() const override { return Ask(&PoolPartyManager::IsCurrentOrderTimedOut, false); }
    PoolPartyRaceState RaceState() const override {
        const PoolPartyManager* manager = Manager();
        const PoolPartyRaceData* race = manager ? manager->RaceData() : nullptr;
        return race ? StateOf(*race) : PoolPartyRaceState{};
    }
    double CurrentOrderTimeInMinutes() const override {
        return Ask(&PoolPartyManager::GetCurrentOrderTimeInMinutes, 0.0);
    }
    Engine::Sprite* ProfileSprite(const std::string& profileId) const override {
        const auto* profiles = FindOne<PlayerProfileHandler>();
        return profiles ? profiles->GetPlayerProfileById(profileId).get() : nullptr;
    }
    Engine::Sprite* FrameSprite(const std::string& frameId) const override {
        const PoolPartyManager* manager = Manager();
        const PoolPartyDataSO* data = manager ? manager->DataSO() : nullptr;
        return data ? Engine::Sprites::Get(data->GetBotFrameSprite(frameId)).get() : nullptr;
    }
    bool IsInCoreGame() const override {
        const auto* mode = FindOne<UI::IGameManagerPlayMode>();
        return mode && mode->IsInCoreGame();
    }
    void StartEvent() override { Tell(&PoolPartyManager::StartEvent); }
    void RemoveBotDataFromList(std::int32_t current, std::int32_t previous) override {
        // The manager's own time-up step: it also keeps the shrunk field and skips a won race.
        (void)current;
        (void)previous;
        Tell(&PoolPartyManager::OnTimeUpShown);
    }
    void RestartAfterFailedRace() override { Tell(&PoolPartyManager::OnFailedRaceDismissed); }
    void EndEvent() override { Tell(&PoolPartyManager::EndEvent); }
    void Init() override { Tell(&PoolPartyManager::Init); }
    void StartEventCountdown() override { Tell(&PoolPartyManager::StartEventCountdownCO); }
    void ClearAutoPopups() override { Tell(&PoolPartyManager::ClearOnAutoPopUpIntroViewAction); }
    void OnEventTimeExpired() override { Tell(&PoolPartyManager::OnEventTimeExpired); }

private:
    PoolPartyManager* Manager() const { return FindOne<PoolPartyManager>(); }
    template <class R>
    R Ask(R (PoolPartyManager::*query)() const, R otherwise) const {
        const PoolPartyManager* manager = Manager();
        return manager ? (manager->*query)() : otherwise;
    }
    void Tell(void (PoolPartyManager::*command)()) const {
        if (PoolPartyManager* manager = Manager()) (manager->*command)();
    }
};

// Makes the event's map button and popup root when the scene starts (the button in the home
// screen's left column, hidden until the manager shows it; the popups on the popup canvas),
// registers them in the library, and keeps them in step with the manager: the button shown
// while the manager shows it, the race screen handed the race before each advance and rebuilt
// at every evaluation. The race screen and the popups stand in slots, made the first time
// they are looked up (see UI::LazyView); until the screen is made the maker keeps the race it
// would have been handed, and hands it over as the screen is made, so a screen made late shows
// what one made with the scene would.
class PoolPartyViewsMaker : public KestrunFramework::CustomBehaviour, public IPoolPartyViews {
public:
    Engine::Ref<HomeView> homeView;
    Engine::Ref<Engine::Transform> popupParent;

    void Start() override {
        PoolPartyManager* manager = FindOne<PoolPartyManager>();
        if (!manager) return;
        // Placed with the scene, as the other events' popups are; the button stays hidden until
        // the unlocked event shows it.
        Ensure();
        manager->onStateChanged.Add(this, [this] { Refresh(); });
        manager->onOrderCompleted.Add(this, [this](const PoolPartyRaceData& before) {
            if (PoolPartyMainView* screen = MadeScreen())
                screen->SetRaceData(StateOf(before));
            else
                raceBefore_ = StateOf(before);
        });
        manager->onRaceScreenReset.Add(this, [this] {
            // A screen made later is not built yet either.
            if (PoolPartyMainView* screen = MadeScreen()) screen->ResetView();
        });
        Refresh();
    }

    UI::BaseView* PopupView(PoolPartyPopup popup) override {
        if (!Ensure()) return nullptr;
        switch (popup) {
            case PoolPartyPopup::Announcement: return slots_.announcement->Get<PoolPartyAnnoucementView>();
            case PoolPartyPopup::Intro: return slots_.intro->Get<PoolPartyIntroView>();
            case PoolPartyPopup::End: return slots_.end->Get<PoolPartyEndView>();
            case PoolPartyPopup::RaceScreenForCompletedOrder: return Screen();
        }
        return nullptr;
    }

    void ShowPopup(PoolPartyPopup popup) override {
        if (popup == PoolPartyPopup::RaceScreenForCompletedOrder) {
            if (PoolPartyMainView* screen = Screen()) screen->ShowViewForCompletedOrder();
            return;
        }
        if (UI::BaseView* view = PopupView(popup)) view->ShowView();
    }

private:
    PoolPartyMainView* Screen() { return Ensure() ? slots_.screen->Get<PoolPartyMainView>() : nullptr; }
    PoolPartyMainView* MadeScreen() const {
        return root_ && slots_.screen->IsBuilt() ? slots_.screen->Get<PoolPartyMainView>() : nullptr;
    }

    bool Ensure() {
        if (root_) return true;
        HomeView* home = homeView.get();
        if (!home || !popupParent) {
            Engine::Log::Error("PoolPartyViewsMaker: no home screen or popup canvas; pool party shows no views");
            return false;
        }
        PoolPartyButton* button =
            PoolPartyPrefabs::BuildButton(home->transform(), kButtonPosition);
        button_ = button->gameObject();
        slots_ = PoolPartyPrefabs::BuildUIRootSlots(popupParent.get());
        root_ = slots_.root;
        slots_.screen->WhenMade([self = Engine::Ref<PoolPartyViewsMaker>(this)](Engine::GameObject& made) {
            PoolPartyViewsMaker* maker = self.get();
            if (!maker || !maker->raceBefore_) return;
            if (auto* screen = made.GetComponentInChildren<PoolPartyMainView>(true)) screen->SetRaceData(*maker->raceBefore_);
            maker->raceBefore_.reset();
        });
        Foundation::BehaviourReferenceCache::CacheBehaviours(button_, true);
        Foundation::BehaviourReferenceCache::CacheBehaviours(root_, true);
        return true;
    }

    // The button is shown (its countdowns set) when the manager starts to show it, and only
    // refreshed while it stays: a countdown that ends at once tells the manager, whose change
    // comes back here.
    void Refresh() {
        const PoolPartyManager* manager = FindOne<PoolPartyManager>();
        if (refreshing_ || !manager || !manager->IsEventUnlockedAndEnabled() || !Ensure()) return;
        refreshing_ = true;
        if (auto* button = button_ ? button_->GetComponent<PoolPartyButton>() : nullptr) {
            const bool shown = manager->IsMapButtonShown();
            if (shown && !button->IsShown())
                button->ShowButton();
            else if (shown)
                button->SetButton();
            else
                button->HideButton();
        }
        if (auto* icon = FindOne<PoolPartyCoreIcon>()) icon->UpdateIcon();
        refreshing_ = false;
    }

    Engine::Ref<Engine::GameObject> button_;
    Engine::Ref<Engine::GameObject> root_;
    PoolPartyPrefabs::UIRootSlots slots_;
    // The race before the last served order, for a race screen not made yet.
    std::optional<PoolPartyRaceState> raceBefore_;
    bool refreshing_ = false;
};

Engine::GameObject* BuildOrderView() {
    auto* view = SpecialOrderCardPrefabs::CardWithView<OrderSystem::PoolPartyOrderView>("PoolPartyOrderView", kOrderCardTint);
    if (!view) return nullptr;
    // The milestone's countdown in the card's top left corner; a tap on it opens the race screen.
    Engine::GameObject* timer = UI::PopupParts::Node("RaceTimer", view->transform(), {0, 1}, {82, -24}, {150, 40});
    view->_timerProgress = UI::PopupParts::FillBar(
        timer, {.back = UI::Palette::kTrackNavy, .fill = UI::Palette::kFillGreen, .backTakesPresses = true});
    view->_timerText = UI::PopupParts::Label(UI::PopupParts::Stretch("Text", timer->transform()), "00:00", 26, {},
                                             {.colour = UI::Palette::kWhite});
    UI::PopupParts::Clickable(timer, view, &OrderSystem::PoolPartyOrderView::OnOrderButtonClick);
    return view->gameObject();
}

}  // namespace

void AddPoolPartyToBoard(Engine::GameObject& root) {
    if (!Engine::Prefabs::Contains(kOrderViewAddress)) Engine::Prefabs::Register(kOrderViewAddress, &BuildOrderView);
    if (auto* strip = root.GetComponentInChildren<GameOrderView>(true); strip && strip->_orderViewFactory)
        strip->_orderViewFactory->orderViewDataList.push_back(
            {Orvyn::OrderType::PoolParty, Engine::Prefabs::Get(kOrderViewAddress)});
    // The icon on a screen canvas of its own over the board and its bars, under the popups.
    Engine::GameObject* canvas = MakeCanvas("PoolPartyIconCanvas", kPopupCanvasOrder - 2);
    canvas->transform()->SetParent(root.transform(), false);
    PoolPartyPrefabs::BuildCoreIcon(canvas->transform(), kCoreIconPosition);
}

void AddPoolPartyViews(MainSceneParts& parts) {
    Service<PoolPartyViewSourceBridge>(parts.services, "PoolPartyViewSource");
    auto* maker = Service<PoolPartyViewsMaker>(parts.services, "PoolPartyViews");
    maker->homeView = parts.homeView;
    maker->popupParent = parts.canvas;
    Engine::GameObject* tutorials = Engine::GameObject::Create("PoolPartyTutorials");
    PoolPartyTutorialBuilder::Build(tutorials->transform(), TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
