#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace Engine {

// A graphic that masks above it clip: a Mask (shaped by its graphic; clipped here to that
// graphic's rectangle) or a RectMask2D.
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value);

    // The part of the screen (pixels, bottom-left origin) the masks above let this graphic
    // draw into, as the box around each mask's rectangle; nullopt when no mask clips it (or
    // it is not maskable). An empty rectangle means nothing shows. The walk ends at a canvas
    // that overrides sorting.
    std::optional<Rect> screenClipRect() const;

private:
    bool maskable_ = true;
};

}  // namespace Engine
