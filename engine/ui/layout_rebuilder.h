#pragma once

#include <cstddef>

namespace Engine {

class RectTransform;

// Runs layout passes. A change marks the outermost object of its chain of layout groups
// (or the object itself, when it has a layout controller); the canvas update rebuilds the
// marked roots once a frame, outer roots first. Marks made while a rebuild runs are rebuilt
// after it, in the same update.
class LayoutRebuilder {
public:
    // Lays out the object and what is below it now: sizes bottom-up, then placement
    // top-down, widths before heights. Only this subtree; the parents are left alone.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds every marked root (the canvas update calls this).
    static void RebuildDirtyLayouts();
    static bool IsRebuilding();
    static size_t PendingCount();
};

}  // namespace Engine
