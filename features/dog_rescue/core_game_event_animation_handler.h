#pragma once

#include <cstdint>
#include <string>

#include "contracts/neighbours/weekly_event_services.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::Animation {
class CoreGameEventTokenCollectAnimation;
}

namespace Orvyn::MetaGame::DogRescue {

// Starts the event token flights of the main board's event items: a copy of the event's template
// (CoreGameEventTokenCollectAnimation) under this component, flown from the item to the target
// of the RewardTargetLocation whose id is the item's category id (the views place it: dog
// rescue's on the bar's token icon). With no template, or no target of that id, nothing flies
// and the action runs at once (logged once per id), so the collection still counts.
//
// The scene places it on the canvas the flights are drawn on (over the board and the bar).
class CoreGameEventAnimationHandler : public KestrunFramework::CustomBehaviour,
                                      public CoreGame::ICoreGameEventAnimationHandler {
public:
    // The addresses of the templates (CoreGameEventTokenFlightPrefab registers them).
    static constexpr const char* kDogRescueTemplate = "DogRescue/EventTokenFlight";
    static constexpr const char* kBalloonRiseTemplate = "BalloonRise/EventTokenFlight";

    // ---- Set by the scene builder ----
    Engine::Prefab dogRescueEventAnimation;
    Engine::Prefab balloonRiseEventAnimation;

    void PlayDogRescueEventTokenCollectionAnimation(const KestrunFramework::ComponentId& itemId,
                                                    const Engine::Vector3& itemPosition, std::int32_t count,
                                                    float spread, CoreGame::NeighbourAction onFirstArrival) override;
    void PlayBalloonRiseEventTokenCollectionAnimation(const KestrunFramework::ComponentId& itemId,
                                                      const Engine::Vector3& itemPosition, std::int32_t count,
                                                      float spread, CoreGame::NeighbourAction onFirstArrival) override;

    // The flight last started; none before the first or once it is gone.
    CoreGame::Animation::CoreGameEventTokenCollectAnimation* LastFlight() const { return lastFlight_.get(); }

private:
    void Play(const Engine::Prefab& flightTemplate, const KestrunFramework::ComponentId& itemId,
              const Engine::Vector3& itemPosition, std::int32_t count, float spread,
              CoreGame::NeighbourAction onFirstArrival);
    Engine::Transform* TargetOf(const std::string& id) const;
    // The item's world position on the flights' canvas.
    Engine::Vector3 CanvasPointOf(const Engine::Vector3& world) const;

    Engine::Ref<CoreGame::Animation::CoreGameEventTokenCollectAnimation> lastFlight_;
};

}  // namespace Orvyn::MetaGame::DogRescue
