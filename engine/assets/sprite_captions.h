#pragma once

#include <cstddef>
#include <string>

namespace Engine {

// The short line an atlas entry may write beside its glyph on a dark panel, for pictures
// that must say something a glyph alone cannot (a board notice such as "The board is
// full!"):
//
//     {"sprites": {"ui/toasts/grid_full": {"glyph": "U+1F6AB", "caption": "The board is full!"}}}
//
// Read from the same atlas files as the sprites (Sprites). Main thread only.
class SpriteCaptions {
public:
    // A caption is one short line; a longer one is a data mistake (logged, none shown).
    static constexpr std::size_t kMaxBytes = 80;

    // The caption of the sprite id; empty for none. Asked for every drawn glyph each frame,
    // so it looks up without copying.
    static const std::string& Of(const std::string& id);
};

}  // namespace Engine
