#include "gameflow/tutorial/pool_party_tutorial_builder.h"

#include "engine/scene/transform.h"
#include "features/pool_party/views/pool_party_main_view.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

using Feature::PoolParty::PoolPartyMainView;

PoolPartyMainView* RaceScreen() {
    PoolPartyMainView* screen = UI::FindSceneService<PoolPartyMainView>();
    return screen && screen->IsActive() ? screen : nullptr;
}

}  // namespace

void PoolPartyTutorialBuilder::Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, "PoolPartyInfo", Tutorials::TutorialType::PoolPartyInfo);
    TapTutotialStep* tap = Parts::AddTapStep(tutorial,
                                             {.name = "PoolParty_Info",
                                              .target = []() -> Engine::Transform* {
                                                  PoolPartyMainView* screen = RaceScreen();
                                                  return screen ? screen->transform()->Find("Header/InfoButton") : nullptr;
                                              },
                                              .term = kInfoTerm,
                                              .chatRise = kChatRise,
                                              .lift = false},
                                             chat);
    tap->SetOnTapAction([] {
        if (PoolPartyMainView* screen = RaceScreen()) screen->OnInfoButtonClicked();
    });
}

}  // namespace Orvyn::CoreGame
