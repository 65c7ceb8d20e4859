#pragma once

#include <string>

struct SDL_Surface;

namespace Engine {

// The picture of a sprite that names a colour glyph: the glyph scaled to fit the size and
// centred, transparent around it, with the level (when above 0) as a small white number on
// a dark badge in the bottom-right corner. With a caption, the picture is a dark rounded
// panel: the glyph in a square at its left and the caption in white filling the rest.
class GlyphArt {
public:
    // How much of the shorter side the glyph's box leaves free on each edge.
    static constexpr float kMargin = 0.06f;

    // The picture in its own pixels (ARGB8888, the caller frees it); nullptr when the glyph
    // font cannot be opened or does not have the glyph, so the caller shows the tile.
    static SDL_Surface* Make(const std::string& glyph, int level, int width, int height,
                             const std::string& caption = {});
    // True when the glyph font can draw the glyph's first code point.
    static bool Drawable(const std::string& glyph);
};

}  // namespace Engine
