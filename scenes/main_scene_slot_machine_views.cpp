#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/slot_machine/i_slot_machine_views.h"
#include "features/slot_machine/views/slot_machine_announcement_popup.h"
#include "features/slot_machine/views/slot_machine_event_button.h"
#include "features/slot_machine/views/slot_machine_event_end_confirm_view.h"
#include "features/slot_machine/views/slot_machine_event_info_view.h"
#include "features/slot_machine/views/slot_machine_event_progress_view.h"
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
// the board). They are placed with the scene, inactive, so the library's scan lists them and
// every walk of the scene's views meets them whether or not an edition runs; the manager's
// first edition finds them made.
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
        made_.emplace_back(SlotMachinePrefabs::BuildScreen(popups)->gameObject());
        made_.emplace_back(SlotMachinePrefabs::BuildRoadPopup(popups)->gameObject());
        made_.emplace_back(SlotMachinePrefabs::BuildInfoView(popups)->gameObject());
        made_.emplace_back(SlotMachinePrefabs::BuildEndConfirmView(popups)->gameObject());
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

private:
    std::vector<Engine::Ref<Engine::GameObject>> made_;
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
