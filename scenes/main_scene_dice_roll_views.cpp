#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "features/dice_roll/views/dice_roll_announcement_popup.h"
#include "features/dice_roll/views/dice_roll_event_button.h"
#include "features/dice_roll/views/dice_roll_game_play_view.h"
#include "features/dice_roll/views/dice_roll_iap_offer_view.h"
#include "features/dice_roll/views/dice_roll_prefabs.h"
#include "features/dice_roll/views/dice_roll_reward_road_popup.h"
#include "features/dice_roll/views/dice_roll_vault_match_view.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/settings/player_profile_handler.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "scenes/main_scene_content.h"
#include "ui/reward_popup/scene_services.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using namespace Feature::DiceRollEvent;

// The event's first-time tutorials: the start popup's button (40, asked when the popup first
// shows), the roll button (41, asked by the board's first layout after it) and the reward road's
// button (42, asked at the end of the first roll). The English texts are under
// assets/localisation/dice_roll/.
constexpr const char* kIntroTerm = "Tap to open the dice board!";
constexpr const char* kRollTerm = "Tap Roll to move round the board!";
constexpr const char* kRoadTerm = "Spend your notes on the reward road!";
constexpr float kChatRise = 300.0f;

// A button of a showing view, when it is drawn.
template <class View>
TutorialBuildParts::TargetFinder ButtonOf(const char* name) {
    return [name]() -> Engine::Transform* {
        View* view = UI::FindSceneService<View>();
        if (!view || !view->IsActive()) return nullptr;
        Engine::Transform* found = nullptr;
        for (Engine::Button* button : view->template GetComponentsInChildren<Engine::Button>(false))
            if (button->gameObject()->name() == name) found = button->transform();
        return found && found->gameObject()->activeInHierarchy() ? found : nullptr;
    };
}

template <class View>
void BuildTapTutorial(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat, const char* name,
                      Tutorials::TutorialType type, const char* button, const char* term, void (View::*onTap)()) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, name, type);
    TapTutotialStep* tap = Parts::AddTapStep(
        tutorial, {.name = name, .target = ButtonOf<View>(button), .term = term, .chatRise = kChatRise, .lift = false},
        chat);
    tap->SetOnTapAction([onTap] {
        if (View* view = UI::FindSceneService<View>()) (view->*onTap)();
    });
}

// The dice roll's faces, inside the interface the manager builds for each run (the popup root
// on the popup canvas, the button in the home screen's left column), and the merge board's
// widget, made on the board's bar the first time the board shows it. The first board screen,
// with the popups beside it, is placed with the scene as a slot (see UI::LazyView), made the
// first time it is looked up (the button's tap, an offer, a walk of the scene's views), so a
// start draws none of it; the first run takes the slot (or the screen, once made) into its root,
// a later run (the first one's root gone with it) builds its own. The maker hears the run's
// timer and end for a screen not made yet and hands them to it when it is made, with the run's
// initialisation, so it shows what a screen made with the scene would. What is made at run time
// is registered at once, so the manager and the views find each other.
class DiceRollViewsMaker : public KestrunFramework::CustomBehaviour,
                           public IDiceRollThemeViews,
                           public IDiceRollOffers,
                           public IDiceRollPlayerPicture {
public:
    Engine::Sprite* PlayerPicture() const override {
        const auto* profiles = FindOne<PlayerProfileHandler>();
        if (!profiles || !profiles->CurrentProfile()) return nullptr;
        return profiles->CurrentProfile()->Image().get();
    }
    void ShowDiceGemOffer() override {
        if (DiceRollGamePlayView* screen = Screen())
            if (DiceRollOfferView* offer = screen->gemOffer.get()) offer->ShowView();
    }
    void ShowDicePurchaseOffer(bool outOfDiceFlow) override {
        if (DiceRollGamePlayView* screen = Screen())
            if (DiceRollIAPOfferView* offer = screen->iapOffer.get()) offer->Show(outOfDiceFlow);
    }
    Engine::Ref<GameplayView> boardBar;
    Engine::Ref<Engine::Transform> popupParent;

    // Inside the scene's build, before the library's scan.
    void Place() {
        if (screen_ || slot_ || !popupParent) return;
        UI::LazyView* slot = UI::LazyView::Add(popupParent.get(), "DiceRollGamePlayView", DiceRollPrefabs::ScreenClasses(),
                                               [](Engine::Transform* parent) {
                                                   return UI::LazyView::RootOf(DiceRollPrefabs::BuildScreen(parent));
                                               });
        slot->WhenMade([self = Engine::Ref<DiceRollViewsMaker>(this)](Engine::GameObject& made) {
            if (DiceRollViewsMaker* maker = self.get()) maker->TakeScreen(made);
        });
        slot_ = slot;
        popup_ = DiceRollPrefabs::BuildAnnouncementPopup(popupParent.get());
    }

    void BuildTheme(const EventThemeData&, Engine::Transform* root, Engine::Transform* button) override {
        if (!root || !button) {
            Engine::Log::Error("DiceRollViewsMaker: no interface root or button; the dice roll shows no views");
            return;
        }
        UI::LazyView* slot = slot_.get();
        if (slot && !slot->IsBuilt() && slot->transform()->parent() == popupParent.get()) {
            // Made in the root, where the scene's screen would have gone, when first looked up.
            slot->transform()->SetParent(root, false);
        } else if (screen_ && screen_->transform()->parent() == popupParent.get()) {
            screen_->transform()->SetParent(root, false);
            for (const auto& beside : companions_)
                if (beside) beside->transform()->SetParent(root, false);
        } else {
            slot_ = {};
            screen_ = DiceRollPrefabs::BuildScreen(root);
        }
        if (popup_ && popup_->transform()->parent() == popupParent.get())
            popup_->transform()->SetParent(root, false);
        else
            popup_ = DiceRollPrefabs::BuildAnnouncementPopup(root);
        button_ = DiceRollPrefabs::BuildButton(button);
        Foundation::BehaviourReferenceCache::CacheBehaviours(Engine::Ref<Engine::GameObject>(root->gameObject()), true);
        Foundation::BehaviourReferenceCache::CacheBehaviours(Engine::Ref<Engine::GameObject>(button->gameObject()), true);
    }
    void InitViews() override {
        if (DiceRollAnnouncementPopUp* popup = popup_.get()) popup->Init();
        runInitialised_ = true;
        runTimer_.reset();
        runEnded_ = false;
        if (DiceRollGamePlayView* screen = screen_.get())
            InitScreen(*screen);
        else
            HearTheRun();
        if (DiceRollEventButton* button = button_.get()) button->Init();
    }
    void SetNotification(int) override {
        if (DiceRollEventButton* button = button_.get()) button->SetNotification();
        if (DiceRollEventProgressView* widget = widget_.get()) widget->SetNotification();
    }
    void ShowBoardWidget(bool shown) override {
        if (!shown) {
            if (DiceRollEventProgressView* widget = widget_.get()) widget->gameObject()->SetActive(false);
            return;
        }
        if (!widget_) {
            GameplayView* bar = boardBar.get();
            if (!bar) return;
            widget_ = DiceRollPrefabs::BuildWidget(bar->transform());
            Foundation::BehaviourReferenceCache::CacheBehaviours(Engine::Ref<Engine::GameObject>(widget_->gameObject()), true);
        }
        widget_->gameObject()->SetActive(true);
        widget_->Init();
    }
    void DestroyBoardWidget() override {
        if (DiceRollEventProgressView* widget = widget_.get()) {
            Foundation::BehaviourReferenceCache::ReleaseBehaviours(Engine::Ref<Engine::GameObject>(widget->gameObject()), true);
            Engine::Destroy(widget->gameObject());
        }
        widget_ = {};
    }

    void OnDestroy() override {
        StopHearingTheRun();
        KestrunFramework::CustomBehaviour::OnDestroy();
    }

private:
    // The screen, made now if it is not yet.
    DiceRollGamePlayView* Screen() {
        if (UI::LazyView* slot = slot_.get(); slot && !screen_) slot->Made();
        return screen_.get();
    }
    static void InitScreen(DiceRollGamePlayView& screen) {
        screen.Init();
        if (auto* road = dynamic_cast<DiceRollRewardRoadPopUp*>(screen.rewardRoad.get())) road->Init();
        if (DiceRollVaultMatchView* vaults = screen.vaultMatch.get()) vaults->Init();
        if (DiceRollIAPOfferView* packs = screen.iapOffer.get()) packs->Init();
    }
    // The slot's screen, just made: beside it the popups it built, all where the scene would
    // have had them (in the run's root once a run took the slot), then what the run gave it.
    void TakeScreen(Engine::GameObject& made) {
        auto* screen = made.GetComponent<DiceRollGamePlayView>();
        UI::LazyView* slot = slot_.get();
        if (!screen || !slot) return;
        screen_ = screen;
        companions_.clear();
        for (Engine::Component* beside : std::initializer_list<Engine::Component*>{
                 screen->leaveConfirmation.get(), screen->mysteryCard.get(), screen->rewardRoad.get(),
                 screen->miniGameReward.get(), screen->cashRain.get(), screen->vaultMatch.get(), screen->gemOffer.get(),
                 screen->iapOffer.get(), screen->infoPopup.get()})
            if (beside) companions_.emplace_back(beside->gameObject());
        if (Engine::Transform* root = slot->transform()->parent(); root && root != popupParent.get()) {
            screen->transform()->SetParent(root, false);
            screen->transform()->SetSiblingIndex(slot->transform()->GetSiblingIndex());
            for (const auto& beside : companions_)
                if (beside) {
                    beside->transform()->SetParent(root, false);
                    beside->transform()->SetSiblingIndex(slot->transform()->GetSiblingIndex());
                }
        }
        StopHearingTheRun();
        if (!runInitialised_) return;
        InitScreen(*screen);
        if (runTimer_) screen->OnTimerTick(*runTimer_);
        if (runEnded_) screen->OnEventEnd();
    }
    // What the run tells a screen that is not made yet.
    void HearTheRun() {
        auto* manager = FindOne<DiceRollEventManager>();
        if (!manager || hearing_) return;
        hearing_ = true;
        Engine::Ref<DiceRollViewsMaker> self(this);
        manager->RegisterOnTimerTick(this, [self](const std::string& text) {
            if (DiceRollViewsMaker* maker = self.get()) maker->runTimer_ = text;
        });
        manager->RegisterOnEventEnd(this, [self] {
            if (DiceRollViewsMaker* maker = self.get()) maker->runEnded_ = true;
        });
    }
    void StopHearingTheRun() {
        if (!hearing_) return;
        hearing_ = false;
        if (auto* manager = FindOne<DiceRollEventManager>()) {
            manager->DeRegisterOnTimerTick(this);
            manager->DeRegisterOnEventEnd(this);
        }
    }

    Engine::Ref<UI::LazyView> slot_;
    Engine::Ref<DiceRollGamePlayView> screen_;
    // The views built beside the first screen, which go into the first run's root with it.
    std::vector<Engine::Ref<Engine::GameObject>> companions_;
    bool runInitialised_ = false;
    bool runEnded_ = false;
    bool hearing_ = false;
    std::optional<std::string> runTimer_;
    Engine::Ref<DiceRollAnnouncementPopUp> popup_;
    Engine::Ref<DiceRollEventButton> button_;
    Engine::Ref<DiceRollEventProgressView> widget_;
};

}  // namespace

void AddDiceRollViews(MainSceneParts& parts) {
    auto* maker = Service<DiceRollViewsMaker>(parts.services, "DiceRollViews");
    maker->boardBar = parts.boardBar;
    maker->popupParent = parts.canvas;
    maker->Place();
    Engine::GameObject* tutorials = Engine::GameObject::Create("DiceRollTutorials");
    BuildTapTutorial<DiceRollAnnouncementPopUp>(tutorials->transform(), TutorialChatHooks(), "DiceRollIntro",
                                                Tutorials::TutorialType::DiceRollIntro, "OkButton", kIntroTerm,
                                                &DiceRollAnnouncementPopUp::OnGreenButtonClick);
    BuildTapTutorial<DiceRollGamePlayView>(tutorials->transform(), TutorialChatHooks(), "DiceRollButton",
                                           Tutorials::TutorialType::DiceRollButton, "RollButton", kRollTerm,
                                           &DiceRollGamePlayView::OnDiceButtonClick);
    BuildTapTutorial<DiceRollGamePlayView>(tutorials->transform(), TutorialChatHooks(), "DiceRollRewardRoad",
                                           Tutorials::TutorialType::DiceRollRewardRoad, "RewardRoadButton", kRoadTerm,
                                           &DiceRollGamePlayView::OnRewardRoadButtonClick);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
