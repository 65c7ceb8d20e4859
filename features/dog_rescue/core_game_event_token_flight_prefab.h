#pragma once

#include "engine/scene/prefab.h"

namespace Orvyn::MetaGame::DogRescue {

// Dog rescue's token flight template (CoreGameEventAnimationHandler::kDogRescueTemplate): five
// paw images over the whole screen, a sparkle flash for each, the curve's two inner points and a
// tap blocker. Registered once; the scene hands it to the handler's dogRescueEventAnimation.
class CoreGameEventTokenFlightPrefab {
public:
    CoreGameEventTokenFlightPrefab() = delete;

    static constexpr const char* kTokenSprite = "dog_rescue/token";
    static constexpr const char* kFlashSprite = "merge_mania/goal_point";
    static constexpr int kTokens = 5;

    static Engine::Prefab Register();
};

}  // namespace Orvyn::MetaGame::DogRescue
