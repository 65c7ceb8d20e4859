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
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "scenes/main_scene_content.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using namespace Feature::SlotMachine;

// Tutorial 37, which the machine screen starts after its first spin while it is not completed:
// one tap on the screen's information button, which opens the rules. The hold ring, the road
// button and the multiplier wait for it. The English text is under assets/localisation/slot_machine/.
constexpr const char* kInfoTerm = "Tap here to learn how the machine works!";
// The button sits at the screen's bottom: the bubble goes above it.
constexpr float kChatRise = 300.0f;

SlotMachineView* Screen() { return UI::FindSceneService<SlotMachineView>(); }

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
    BuildInfoTutorial(tutorials->transform(), TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
