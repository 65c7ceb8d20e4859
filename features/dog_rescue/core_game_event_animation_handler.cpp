/*
 * Sends event tokens flying from a board item to the reward target that carries the item's id.
 * Both public methods only choose a prefab and pass on to Play, which looks up the target,
 * converts the item's position to the canvas and starts the flight. The arrival action goes to the
 * flight, or is completed by Play itself when no flight can be made, so callers need not tell the
 * cases apart.
 */
#include "features/dog_rescue/core_game_event_animation_handler.h"

#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "features/dog_rescue/core_game_event_token_collect_animation.h"
#include "ui/reward_fx/i_camera_ref_holder.h"
#include "ui/reward_fx/reward_target_location.h"

namespace Orvyn::MetaGame::DogRescue {

using CoreGame::Animation::CoreGameEventTokenCollectAnimation;

void CoreGameEventAnimationHandler::PlayDogRescueEventTokenCollectionAnimation(
    const KestrunFramework::ComponentId& itemId, const Engine::Vector3& itemPosition, std::int32_t count, float spread,
    CoreGame::NeighbourAction onFirstArrival) {
    Play(dogRescueEventAnimation, itemId, itemPosition, count, spread, std::move(onFirstArrival));
}

void CoreGameEventAnimationHandler::PlayBalloonRiseEventTokenCollectionAnimation(
    const KestrunFramework::ComponentId& itemId, const Engine::Vector3& itemPosition, std::int32_t count, float spread,
    CoreGame::NeighbourAction onFirstArrival) {
    Play(balloonRiseEventAnimation, itemId, itemPosition, count, spread, std::move(onFirstArrival));
}

// The first location with the id that is active in the hierarchy wins; inactive ones are passed
// over, so tokens do not head for a hidden view.
Engine::Transform* CoreGameEventAnimationHandler::TargetOf(const std::string& id) const {
    if (!ml()) return nullptr;
    for (const Engine::Ref<UI::RewardTargetLocation>& entry : FindAll<UI::RewardTargetLocation>()) {
        const UI::RewardTargetLocation* location = entry.get();
        if (location && location->id.stringId == id && location->gameObject()->activeInHierarchy())
            return location->Target();
    }
    return nullptr;
}

Engine::Vector3 CoreGameEventAnimationHandler::CanvasPointOf(const Engine::Vector3& world) const {
    // The board is drawn by the gameplay camera; the flights by an overlay canvas in screen
    // pixels. Elsewhere the point is the canvas's already.
    const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
    // For a nested canvas the root's render mode is the one that counts.
    if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
    if (!canvas || canvas->renderMode() != Engine::RenderMode::ScreenSpaceOverlay || !ml()) return world;
    const auto* holder = FindOne<UI::ICameraRefHolder>();
    const Engine::Camera* camera = holder ? holder->gameplayCamera() : nullptr;
    // With no camera to project through, the point is returned unchanged.
    if (!camera) return world;
    Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // The projected z is the depth from the camera, which has no meaning among flat overlay
    // pixels.
    screen.z = 0;
    return screen;
}

void CoreGameEventAnimationHandler::Play(const Engine::Prefab& flightTemplate,
                                         const KestrunFramework::ComponentId& itemId,
                                         const Engine::Vector3& itemPosition, std::int32_t count, float spread,
                                         CoreGame::NeighbourAction onFirstArrival) {
    Engine::Transform* target = TargetOf(itemId.stringId);
    if (!flightTemplate || !target) {
        // Shared by all handlers and kept for the whole run of the program. The key is the id
        // alone, so an id logged for a missing template is not logged again for a missing target.
        static std::set<std::string> told;
        if (told.insert(itemId.stringId).second)
            Engine::Log::Warning("CoreGameEventAnimationHandler: " +
                                 std::string(flightTemplate ? "no reward target \"" + itemId.stringId + "\""
                                                            : std::string("no flight template")) +
                                 "; the tokens are counted without their flight");
        CoreGame::CompleteAtOnce(onFirstArrival);
        return;
    }
    auto* flight = PlainInstantiate<CoreGameEventTokenCollectAnimation>(flightTemplate, transform());
    // The copy may yield no flight component; the action is completed here too, as nothing else
    // would run it.
    if (!flight) {
        CoreGame::CompleteAtOnce(onFirstArrival);
        return;
    }
    lastFlight_ = flight;
    // The spread is the board's (world units); the burst happens on the canvas.
    const Engine::Vector3 start = CanvasPointOf(itemPosition);
    // Projects a second point spread units to the right and measures the gap. Where one world unit
    // covers 100 pixels, a spread of 0.5 becomes 50; where no conversion applies it stays 0.5.
    const float canvasSpread = (CanvasPointOf(itemPosition + Engine::Vector3(spread, 0, 0)) - start).magnitude();
    flight->PlayCollectAnimation(start, target, std::move(onFirstArrival), count, canvasSpread);
}

}  // namespace Orvyn::MetaGame::DogRescue
