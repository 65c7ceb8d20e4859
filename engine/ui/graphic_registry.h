#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/ui_internal.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

// The draw lists of the canvases, rebuilt lazily after any change to what is drawn (a
// graphic or canvas switched on or off, an object moved in the hierarchy). Lists hold the
// live graphics in hierarchy order; they stay valid until the hierarchy next changes, so
// callers use them at once and never keep them.
class GraphicRegistry {
public:
    // The graphics whose nearest canvas is this one (nested canvases have their own).
    static const std::vector<Graphic*>& GetGraphicsForCanvas(const Canvas* canvas);
    // The same, only the raycast targets: what a graphic raycaster on that canvas tests.
    static const std::vector<Graphic*>& GetRaycastableGraphicsForCanvas(const Canvas* canvas);
    // Everything drawn with a sorting canvas's sort order, bottom first: its graphics and
    // those of nested canvases that do not override sorting. Depth is the index here.
    static const std::vector<Graphic*>& GetDrawOrder(const Canvas* sortingCanvas);
    // Canvases drawn on their own (roots and nested canvases that override sorting), in the
    // order they were switched on; the renderer orders them by sorting layer and order.
    static const std::vector<Canvas*>& SortingCanvases();

    // Rebuilds the lists now when the hierarchy changed since the last build.
    static void EnsureCurrent() {
        if (detail::ui::counters.listsBuiltFor != detail::ui::counters.hierarchy) Rebuild();
    }

private:
    static void Rebuild();
    static void Visit(GameObject& object, const Canvas* sortingCanvas, Canvas* current, int& depth, void* state,
                      uint64_t generation);
    static void Assign(Graphic& graphic, Canvas* canvas, int depth, uint64_t generation);
};

}  // namespace Engine
