#pragma once

#include <string>

#include "engine/math/rect.h"
#include "engine/ui/maskable_graphic.h"

namespace Engine {

// A texture (by name) drawn in the rectangle through a window of texture coordinates:
// uvRect (0, 0, 1, 1) shows all of it; scrolling the window scrolls the picture.
class RawImage : public MaskableGraphic {
public:
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string name) {
        if (texture_ == name) return;
        texture_ = std::move(name);
        SetVerticesDirty();
    }
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& value) {
        if (uvRect_ == value) return;
        uvRect_ = value;
        SetVerticesDirty();
    }

private:
    std::string texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
