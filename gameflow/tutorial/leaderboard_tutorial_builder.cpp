#include "gameflow/tutorial/leaderboard_tutorial_builder.h"

#include "contracts/tutorial/i_leaderboard_tutorial_screen.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

ILeaderboardTutorialScreen* Board() { return UI::FindSceneService<ILeaderboardTutorialScreen>(); }

}  // namespace

void LeaderboardTutorialBuilder::Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, "SDKLeaderboardInfo", Tutorials::TutorialType::SDKLeaderboardInfo);
    TapTutotialStep* tap = Parts::AddTapStep(tutorial,
                                             {.name = "Leaderboard_Info",
                                              .target = []() -> Engine::Transform* {
                                                  const ILeaderboardTutorialScreen* screen = Board();
                                                  return screen ? screen->TutorialTarget() : nullptr;
                                              },
                                              .term = kInfoTerm,
                                              .chatRise = kChatRise,
                                              .lift = false},
                                             chat);
    tap->SetOnTapAction([] {
        if (ILeaderboardTutorialScreen* screen = Board(); screen && screen->TutorialTarget()) screen->OnTutorialTap();
    });
}

}  // namespace Orvyn::CoreGame
