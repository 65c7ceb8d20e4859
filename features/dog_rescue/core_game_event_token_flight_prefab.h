#pragma once

#include "engine/scene/prefab.h"

namespace Orvyn::MetaGame::DogRescue {

// The event token flight templates (CoreGameEventAnimationHandler::kDogRescueTemplate and
// kBalloonRiseTemplate): five token images over the whole screen (paws for dog rescue, balloons
// for balloon rise), a sparkle flash for each, the curve's two inner points and a tap blocker.
// Registered once each; the scene hands them to the handler's dogRescueEventAnimation and
// balloonRiseEventAnimation.
class CoreGameEventTokenFlightPrefab {
public:
    CoreGameEventTokenFlightPrefab() = delete;

    static constexpr const char* kTokenSprite = "dog_rescue/token";
    static constexpr const char* kBalloonTokenSprite = "items/1_Balloon";
    static constexpr const char* kFlashSprite = "merge_mania/goal_point";
    static constexpr int kTokens = 5;

    static Engine::Prefab Register();
    static Engine::Prefab RegisterBalloonRise();
};

}  // namespace Orvyn::MetaGame::DogRescue
