#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {

class LongOrderManager;

// The long-order story's faces: the invite icon on the map screen and, on the popup canvas,
// the request, accepted, reward preview, completion and serve animation popups.
struct LongOrderPrefabs {
    static constexpr int kOrderItemImages = 3;
    static constexpr int kRewardWidgets = 3;

    // Builds the popups under `canvas` (each on its own sorted canvas of `canvasOrder`) and the
    // icon under `iconParent` (the map screen), and hands the icon and the request popup to the
    // manager.
    static void Build(LongOrderManager& manager, Engine::Transform* canvas, int canvasOrder,
                      Engine::Transform* iconParent);
};

}  // namespace Orvyn::CoreGame
