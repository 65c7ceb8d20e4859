#pragma once

#include "engine/scene/transform.h"

namespace Orvyn::CoreGame {

class ItemMergeHintManager;

// The main board's idle hint: the manager with its finders, pairs before chests.
struct MergeHintPrefabs {
    static constexpr const char* kName = "ItemMergeHintManager";

    // Call inside a scene builder's construction scope, beside the board's animations.
    static ItemMergeHintManager* Build(Engine::Transform* parent);
};

}  // namespace Orvyn::CoreGame
