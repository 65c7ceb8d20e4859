#pragma once

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {

class GameOrderView;
class OrderItemServeAnimation;

// The order strip of the merge board and the card template of the level's orders.
struct OrderStripPrefabs {
    static constexpr const char* kNormalOrderViewAddress = "orders/NormalOrderView";
    static constexpr const char* kCardController = "orders/OrderCard";
    static constexpr int kSlotCount = 3;
    static constexpr int kRewardSlotCount = 2;
    // Below the home screen's top bar, in its canvas units.
    static constexpr float kTopBarHeight = 180;
    static constexpr float kStripHeight = 280;

    // Registers the card template (once).
    static void Register();
    // The strip on a canvas of its own drawn by the board camera under `parent`, so its
    // points stand in the board's world: the camera fit reads its start and the served items
    // fly into its cards.
    static GameOrderView* Build(Engine::Transform* parent, Engine::Camera* camera);
    // The board's item flight, its flying items under `flyingLayer`.
    static OrderItemServeAnimation* BuildServeFlight(Engine::Transform* parent, Engine::Transform* flyingLayer);
};

}  // namespace Orvyn::CoreGame
