#include "gameflow/tutorial/merge_mania_tutorial_builder.h"

#include "contracts/seams/tutorial_target_seams.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

IMergeManiaEventBarView* Bar() { return UI::FindSceneService<IMergeManiaEventBarView>(); }

}  // namespace

void MergeManiaTutorialBuilder::Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, "MergeManiaEvent", Tutorials::TutorialType::MergeManiaEvent);
    TapTutotialStep* tap = Parts::AddTapStep(tutorial,
                                             {.name = "MergeMania_Bar",
                                              .target = []() -> Engine::Transform* {
                                                  const IMergeManiaEventBarView* bar = Bar();
                                                  Engine::Transform* view = bar ? bar->barTransform() : nullptr;
                                                  return view && view->childCount() > 0 ? view->GetChild(0) : nullptr;
                                              },
                                              .term = kBarTerm,
                                              .chatRise = kChatRise},
                                             chat);
    tap->SetOnTapAction([] {
        if (IMergeManiaEventBarView* bar = Bar()) bar->OnMergeBarClick();
    });
}

}  // namespace Orvyn::CoreGame
