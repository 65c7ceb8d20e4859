#pragma once

#include <string>

#include "engine/core/ref.h"
#include "gameflow/tutorial_visuals/tutorial_highliter_type.h"

namespace Engine {
class Canvas;
}

namespace Orvyn::CoreGame {

class TutorialHighlighterMask;

// What lifting a canvas above the dim changes, kept to be put back. A nested canvas only
// draws on its own while it overrides sorting, so the switch is part of the lift.
struct CanvasSortingBackup {
    std::string sortingLayer;
    int sortingOrder = 0;
    bool overrideSorting = false;

    void Lift(Engine::Canvas& canvas, const std::string& layer, int order);
    void Restore(Engine::Canvas& canvas) const;
};

// A highlighter mask whose cut was closed while its target is lifted.
struct MaskSortingBackup {
    Engine::Ref<TutorialHighlighterMask> mask;
    int backSortingOrder = 0;

    // Remembers the mask's back order and raises it to its front order; nothing without a mask.
    void Close(TutorialHighlighterMask* target);
    // Puts the back order back when the mask still lives.
    void Restore();
};

// The element handler's mask of that type, or nullptr.
TutorialHighlighterMask* FindHighlighterMask(TutorialHighliterType type);

}  // namespace Orvyn::CoreGame
