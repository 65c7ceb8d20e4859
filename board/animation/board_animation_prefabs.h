#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"

namespace Orvyn::CoreGame {

// The board's animation components on one object, with their default settings, as the board
// scene holds them: the flight, wobble, pop-in, slide, blink, pair hint, box opening and
// effects, the adapters through which the board manager and the drop rules play them, the
// layer that flying items are drawn under and the two reusable indicators. The one-shot
// effects are templates registered at the addresses below.
struct BoardAnimationPrefabs {
    static constexpr const char* kMergeEffect = "board/effects/Merge";
    static constexpr const char* kItemSpawnEffect = "board/effects/ItemSpawn";
    static constexpr const char* kDegradationEffect = "board/effects/Degradation";
    static constexpr const char* kBubbleBurstEffect = "board/effects/BubbleBurst";
    static constexpr const char* kBreakableEffect = "board/effects/Breakable";
    // How far past its cell a flying item turns, in cells of the main board: the field's own
    // default of 5 would carry an item off the board.
    static constexpr float kFlightOvershoot = 0.3f;

    // Registers the effect templates (again, replacing earlier ones).
    static void Register();
    // Registers the templates, then builds "BoardAnimations" under the parent.
    static Engine::GameObject* Build(Engine::Transform* parent = nullptr);
};

}  // namespace Orvyn::CoreGame
