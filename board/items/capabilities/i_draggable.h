#pragma once

#include "engine/scene/transform.h"

namespace Orvyn::CoreGame {

// The item can be dragged. OnWrongDrop sends it back where it came from: its cell or its storage slot.
class IDraggable {
public:
    virtual ~IDraggable() = default;
    // The item's own transform, which the drag moves.
    virtual Engine::Transform* Transform() = 0;
    virtual void OnWrongDrop() = 0;
};

}  // namespace Orvyn::CoreGame
