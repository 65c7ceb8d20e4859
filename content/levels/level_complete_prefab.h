#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class LevelCompleteView;

// The level complete popup as the editor lays it out: a canvas of its own (the top bar is
// raised just above it while it shows), the level's number, a row of reward widgets and the
// claim button. Inactive until shown.
struct LevelCompletePrefab {
    static constexpr int kRewardWidgetCount = 4;
    static constexpr const char* kAddress = "Levels/LevelCompleteView";

    static LevelCompleteView* Build(Engine::Transform* parent, int canvasOrder);
};

}  // namespace Orvyn::CoreGame
