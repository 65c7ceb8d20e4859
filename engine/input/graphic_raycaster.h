#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/base_raycaster.h"
#include "engine/world/layer_mask.h"

namespace Engine {

class Canvas;
class Graphic;

// Sits on a Canvas and finds the UI graphics under a pointer: the canvas's raycast targets
// whose rectangle holds the point and that no mask or non-blocking canvas group above
// refuses (Graphic::Raycast), top-most (highest drawing depth) first. Graphics turned away
// from the viewer are skipped unless ignoreReversedGraphics is off. For a canvas seen
// through a camera, 2D colliders in front of a graphic can block it (blockingObjects).
// Nested canvases need a raycaster of their own, as in the usual engine.
class GraphicRaycaster : public BaseRaycaster {
public:
    enum class BlockingObjects { None, TwoD, ThreeD, All };

    bool ignoreReversedGraphics() const { return ignoreReversed_; }
    void SetIgnoreReversedGraphics(bool value) { ignoreReversed_ = value; }
    // There is no 3D physics: ThreeD blocks nothing, All blocks as TwoD.
    BlockingObjects blockingObjects() const { return blocking_; }
    void SetBlockingObjects(BlockingObjects value) { blocking_ = value; }
    LayerMask blockingMask() const { return blockingMask_; }
    void SetBlockingMask(LayerMask mask) { blockingMask_ = mask; }

    Canvas* canvas() const;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;
    // Overlay canvases: their sort order and drawing order; others the lowest value.
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    bool isUserInterface() const override { return true; }

private:
    // Screen boxes of the canvas's graphics, for overlay canvases, whose world space is the
    // screen: a pointer far from a graphic skips its full test. Valid while no rect
    // transform changes and the draw lists stay as they are.
    struct Box {
        float xMin, yMin, xMax, yMax;
        bool usable;  // false: a plain transform above may move the graphic unseen
    };
    void RefreshBoxes(const Canvas* canvas, const std::vector<Graphic*>& graphics);

    bool ignoreReversed_ = true;
    BlockingObjects blocking_ = BlockingObjects::None;
    LayerMask blockingMask_{LayerMask::kEverything};
    struct Hit {
        const Graphic* graphic;
        int depth;
    };
    std::vector<Hit> hits_;
    std::vector<Box> boxes_;
    const Canvas* boxesCanvas_ = nullptr;
    const void* boxesList_ = nullptr;
    uint64_t boxesEpoch_ = 0;
    uint64_t boxesGeneration_ = 0;
};

}  // namespace Engine
