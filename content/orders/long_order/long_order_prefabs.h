#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {

class LongOrderManager;
class LongOrderServeAnimationView;
class OrderCompletedView;
class OrderRequestAcceptedView;
class OrderRequestStartView;
class OrderRewardPreviewView;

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

    // Each popup alone, inactive, on its own canvas of `canvasOrder` under `parent`.
    static OrderRequestStartView* BuildRequest(Engine::Transform* parent, int canvasOrder);
    static OrderRequestAcceptedView* BuildAccepted(Engine::Transform* parent, int canvasOrder);
    static OrderRewardPreviewView* BuildPreview(Engine::Transform* parent, int canvasOrder);
    static OrderCompletedView* BuildCompleted(Engine::Transform* parent, int canvasOrder);
    static LongOrderServeAnimationView* BuildServeAnimation(Engine::Transform* parent, int canvasOrder);
};

}  // namespace Orvyn::CoreGame
