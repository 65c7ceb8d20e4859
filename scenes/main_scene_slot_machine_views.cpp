#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/slot_machine/i_slot_machine_views.h"
#include "features/slot_machine/slot_machine_event_manager.h"
#include "features/slot_machine/views/slot_machine_announcement_popup.h"
#include "features/slot_machine/views/slot_machine_event_button.h"
#include "features/slot_machine/views/slot_machine_event_end_confirm_view.h"
#include "features/slot_machine/views/slot_machine_event_info_view.h"
#include "features/slot_machine/views/slot_machine_event_progress_view.h"
#include "features/slot_machine/views/slot_machine_jackpot_view.h"
#include "features/slot_machine/views/slot_machine_progress_reward_slot.h"
#include "features/slot_machine/views/slot_machine_reward_progress_fillbar.h"
#include "features/slot_machine/views/slot_machine_reward_view.h"
#include "features/slot_machine/views/slot_machine_spin_button.h"
#include "features/slot_machine/views/slot_machine_spin_item_ui_slot.h"
#include "features/slot_machine/views/slot_machine_spin_ui_slot.h"
#include "features/slot_machine/views/slot_machine_prefabs.h"
#include "features/slot_machine/views/slot_machine_reward_road_popup.h"
#include "features/slot_machine/views/slot_machine_view.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/home/home_view.h"
#include "features/slot_machine/views/slot_machine_multiplier_selector.h"
#include "gameflow/tutorial/hold_tutorial_step.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "scenes/main_scene_content.h"
#include "ui/reward_popup/scene_services.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using namespace Feature::SlotMachine;

// The machine screen's first-time tutorials, which its show asks for in turn (the free spin's,
// then the information's, the multiplier's and the automatic spins'); the information one also
// comes after the first spin. The hold ring, the road button and the multiplier wait for the
// information one. The English texts are under assets/localisation/slot_machine/.
constexpr const char* kFreeSpinTerm = "Tap Spin to spin the reels!";
constexpr const char* kInfoTerm = "Tap here to learn how the machine works!";
constexpr const char* kMultiplierTerm = "Tap here to bet more tokens on a spin for bigger points!";
constexpr const char* kAutoSpinTerm = "Hold Spin for automatic spins!";
// The buttons sit at the screen's bottom: the bubble goes above them.
constexpr float kChatRise = 300.0f;

SlotMachineView* Screen() { return UI::FindSceneService<SlotMachineView>(); }

// A part of the showing screen, when it is drawn.
template <typename Part>
TutorialBuildParts::TargetFinder OnScreen(Part part) {
    return [part]() -> Engine::Transform* {
        SlotMachineView* screen = Screen();
        if (!screen || !screen->IsShowing()) return nullptr;
        Engine::Transform* target = part(*screen);
        return target && target->gameObject()->activeInHierarchy() ? target : nullptr;
    };
}

// Tutorial 36: the spin button's own press spins; a tap the overlay takes spins as well.
void BuildFreeSpinTutorial(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial =
        Parts::MakeTutorial(parent, "SlotMachineFreeSpin", Tutorials::TutorialType::SlotMachineFreeSpin);
    TapTutotialStep* tap = Parts::AddTapStep(
        tutorial,
        {.name = "SlotMachine_FreeSpin",
         .target = OnScreen([](SlotMachineView& screen) { return screen.spinButton.get(); }),
         .term = kFreeSpinTerm,
         .chatRise = kChatRise,
         .lift = false},
        chat);
    tap->SetOnTapAction([] {
        if (SlotMachineView* screen = Screen()) screen->OnFreeSpinButtonClick();
    });
}

// Tutorial 38: the multiplier button, whose tap opens the strip of multipliers.
void BuildMultiplierTutorial(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial =
        Parts::MakeTutorial(parent, "SlotMachineMultiplier", Tutorials::TutorialType::SlotMachineMultiplier);
    auto button = [](SlotMachineView& screen) -> Engine::Transform* {
        SlotMachineMultiplierSelector* selector = screen.spinPointMultiplier.get();
        Engine::Button* pressed = selector ? selector->multiplierButton.get() : nullptr;
        return pressed ? pressed->transform() : nullptr;
    };
    TapTutotialStep* tap = Parts::AddTapStep(tutorial,
                                             {.name = "SlotMachine_Multiplier",
                                              .target = OnScreen(button),
                                              .term = kMultiplierTerm,
                                              .chatRise = kChatRise,
                                              .lift = false},
                                             chat);
    tap->SetOnTapAction([] {
        SlotMachineView* screen = Screen();
        if (SlotMachineMultiplierSelector* selector = screen ? screen->spinPointMultiplier.get() : nullptr)
            selector->OnMultiPlierButtonClick();
    });
}

// Tutorial 39: the spin button held; while it runs a tap does not spin, and the press held past
// the hold time (the screen's 1.5 s, the step's default) turns automatic spins on by the
// button's own hold ring.
void BuildAutoSpinTutorial(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial =
        Parts::MakeTutorial(parent, "SlotMachineAutoSpin", Tutorials::TutorialType::SlotMachineAutoSpin);
    Parts::AddHoldStep(tutorial,
                       {.name = "SlotMachine_AutoSpin",
                        .target = OnScreen([](SlotMachineView& screen) { return screen.spinButton.get(); }),
                        .term = kAutoSpinTerm,
                        .chatRise = kChatRise},
                       chat);
}

void BuildInfoTutorial(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, "SlotMachineInfo", Tutorials::TutorialType::SlotMachineInfo);
    TapTutotialStep* tap = Parts::AddTapStep(tutorial,
                                             {.name = "SlotMachine_Info",
                                              .target = []() -> Engine::Transform* {
                                                  SlotMachineView* screen = Screen();
                                                  if (!screen || !screen->IsShowing()) return nullptr;
                                                  Engine::Transform* button = screen->InfoButton();
                                                  return button && button->gameObject()->activeInHierarchy() ? button : nullptr;
                                              },
                                              .term = kInfoTerm,
                                              .chatRise = kChatRise,
                                              .lift = false},
                                             chat);
    tap->SetOnTapAction([] {
        if (SlotMachineView* screen = Screen()) screen->OnInfoButtonClick();
    });
}

// The machine's views: the screen, the road popup and the three small popups on the popup
// canvas, the button on the map screen and the widget on the board's bar (so it shows only with
// the board). They are placed with the scene, so the library's scan lists them and every walk of
// the scene's views meets them whether or not an edition runs. The button, the widget and the
// announcement popup (which opens by itself) are made then; the screen, the road, the
// information and the end confirmation, which a start does not draw, are slots made the first
// time they are looked up (see UI::LazyView). The maker gives the screen and the road the
// edition's Init when they are made, with the time left and the end its signals said meanwhile,
// so they show what views made with the scene would.
class SlotMachineViewsMaker : public KestrunFramework::CustomBehaviour, public ISlotMachineViews {
public:
    Engine::Ref<HomeView> homeView;
    Engine::Ref<GameplayView> boardBar;
    Engine::Ref<Engine::Transform> popupParent;

    // Inside the scene's build, before the library's scan.
    void Place() {
        if (!made_.empty()) return;
        Engine::Transform* popups = popupParent.get();
        if (!popups) {
            Engine::Log::Error("SlotMachineViewsMaker: no popup canvas; the slot machine shows no views");
            return;
        }
        using UI::LazyView;
        LazyView* screen =
            LazyView::Add<SlotMachineView, SlotMachineSpinUISlot, SlotMachineSpinItemUISlot, SlotMachineSpinButton,
                          SlotMachineMultiplierSelector, SlotMachineMultiplierSlot, SlotMachineRewardProgressFillbar,
                          SlotMachineProgressRewardSlot, SlotMachineJackpotView>(
                popups, "SlotMachineView", [](Engine::Transform* c) { return LazyView::RootOf(SlotMachinePrefabs::BuildScreen(c)); });
        LazyView* road = LazyView::Add<SlotMachineRewardRoadPopUp, SlotMachineRewardView>(
            popups, "SlotMachineRewardRoadPopUp", [](Engine::Transform* c) { return LazyView::RootOf(SlotMachinePrefabs::BuildRoadPopup(c)); });
        Engine::Ref<SlotMachineViewsMaker> self(this);
        screen->WhenMade([self](Engine::GameObject& made) {
            SlotMachineViewsMaker* maker = self.get();
            auto* view = made.GetComponent<SlotMachineView>();
            if (!maker || !view || !maker->initialised_) return;
            view->Init();
            if (maker->timerText_) view->OnTimerTick(*maker->timerText_);
            if (maker->ended_) view->OnEventEnd();
        });
        road->WhenMade([self](Engine::GameObject& made) {
            SlotMachineViewsMaker* maker = self.get();
            if (auto* view = made.GetComponent<SlotMachineRewardRoadPopUp>(); maker && view && maker->initialised_) view->Init();
        });
        screen_ = screen;
        road_ = road;
        made_.emplace_back(screen->gameObject());
        made_.emplace_back(road->gameObject());
        made_.emplace_back(LazyView::Add<SlotMachineEventInfoView>(popups, "SlotMachineEventInfoView", [](Engine::Transform* c) {
                               return LazyView::RootOf(SlotMachinePrefabs::BuildInfoView(c));
                           })->gameObject());
        made_.emplace_back(
            LazyView::Add<SlotMachineEventEndConfirmView>(popups, "SlotMachineEventEndConfirmView", [](Engine::Transform* c) {
                return LazyView::RootOf(SlotMachinePrefabs::BuildEndConfirmView(c));
            })->gameObject());
        made_.emplace_back(SlotMachinePrefabs::BuildAnnouncementPopup(popups)->gameObject());
        if (HomeView* home = homeView.get()) made_.emplace_back(SlotMachinePrefabs::BuildButton(home->transform())->gameObject());
        if (GameplayView* bar = boardBar.get())
            made_.emplace_back(SlotMachinePrefabs::BuildWidget(bar->transform())->gameObject());
    }
    // Placed with the scene; a maker added after the scan places and registers them now.
    void CreateViews() override {
        if (!made_.empty()) return;
        Place();
        for (const auto& made : made_)
            if (made) Foundation::BehaviourReferenceCache::CacheBehaviours(made.get(), true);
    }
    bool InitScreens() override {
        initialised_ = true;
        timerText_.reset();
        ended_ = false;
        UI::LazyView* road = road_.get();
        UI::LazyView* screen = screen_.get();
        if (road && road->IsBuilt())
            if (auto* view = road->Get<SlotMachineRewardRoadPopUp>()) view->Init();
        if (screen && screen->IsBuilt()) {
            if (auto* view = screen->Get<SlotMachineView>()) view->Init();
        } else {
            HearTheEdition();
        }
        return true;
    }

private:
    // What the edition tells a screen that is not made yet.
    void HearTheEdition() {
        auto* manager = FindOne<SlotMachineEventManager>();
        if (!manager || hearing_) return;
        hearing_ = true;
        Engine::Ref<SlotMachineViewsMaker> self(this);
        manager->onTimerTick.Add(gameObject(), [self](const std::string& left) {
            if (SlotMachineViewsMaker* maker = self.get()) maker->timerText_ = left;
        });
        manager->onEventEnd.Add(gameObject(), [self] {
            if (SlotMachineViewsMaker* maker = self.get()) maker->ended_ = true;
        });
    }

    std::vector<Engine::Ref<Engine::GameObject>> made_;
    Engine::Ref<UI::LazyView> screen_;
    Engine::Ref<UI::LazyView> road_;
    bool initialised_ = false;
    bool hearing_ = false;
    bool ended_ = false;
    std::optional<std::string> timerText_;
};

}  // namespace

void AddSlotMachineViews(MainSceneParts& parts) {
    auto* maker = Service<SlotMachineViewsMaker>(parts.services, "SlotMachineViews");
    maker->homeView = parts.homeView;
    maker->boardBar = parts.boardBar;
    maker->popupParent = parts.canvas;
    maker->Place();
    Engine::GameObject* tutorials = Engine::GameObject::Create("SlotMachineTutorials");
    BuildFreeSpinTutorial(tutorials->transform(), TutorialChatHooks());
    BuildInfoTutorial(tutorials->transform(), TutorialChatHooks());
    BuildMultiplierTutorial(tutorials->transform(), TutorialChatHooks());
    BuildAutoSpinTutorial(tutorials->transform(), TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
