#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace Engine {

// A picture by name. The project carries no art, so most sprites have no image file: the
// renderer then draws a colour glyph when the sprite names one (its level, when set, as a
// small number in a corner), else a placeholder tile derived from the name. Sizes are in pixels;
// pixelsPerUnit turns them into world units for sprite renderers.
class Sprite : public Object {
public:
    explicit Sprite(std::string name, float width = 100, float height = 100) : Object(std::move(name)), rect_(0, 0, width, height) {}

    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    // Normalised pivot inside the rect ((0.5, 0.5) is the centre).
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot) { pivot_ = pivot; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : 100.0f; }
    // Nine-slice borders in pixels: left, bottom, right, top.
    const Vector4& border() const { return border_; }
    void SetBorder(const Vector4& border) { border_ = border; }

    // The PNG behind the sprite, when there is one.
    const std::optional<std::filesystem::path>& imageFile() const { return imageFile_; }
    void SetImageFile(std::optional<std::filesystem::path> file) { imageFile_ = std::move(file); }

    // The colour glyph drawn in place of a tile, as UTF-8 (one emoji, maybe with its
    // variation selector); empty for none. A PNG, when there is one, wins.
    const std::string& glyph() const { return glyph_; }
    void SetGlyph(std::string glyph) { glyph_ = std::move(glyph); }
    // The number shown in the glyph's corner (an item's level); 0 shows none.
    int level() const { return level_; }
    void SetLevel(int level) { level_ = level > 0 ? level : 0; }

    // Size in world units.
    Vector2 worldSize() const { return Vector2(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_); }

private:
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_{};
    std::optional<std::filesystem::path> imageFile_;
    std::string glyph_;
    int level_ = 0;
};

}  // namespace Engine
