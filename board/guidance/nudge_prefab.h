#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class NudgeHandler;

// The main board's idle nudge: the handler and its hand on an overlay canvas of their own.
struct NudgePrefab {
    // The hand draws with the tutorial's pointers, above the board, the bars and the dim.
    static constexpr const char* kSortingLayer = "Tutorial";
    static constexpr int kSortingOrder = 20;
    static constexpr float kHandSize = 120.0f;

    static NudgeHandler* Build(Engine::Transform* parent);
};

}  // namespace Orvyn::CoreGame
