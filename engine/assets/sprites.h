#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"

namespace Engine {

// Every sprite of the game by id. The id is the picture's path below assets/sprites without
// ".png" ("items/wood_1"). Every id resolves: a sprite whose PNG exists carries its image
// file and its pixel size, any other is a placeholder (no image file) that the renderer
// draws as a labelled tile. Sizes, pivots, borders and pixels per unit may be given by the
// atlas files, assets/sprites/*.json, and so may the colour glyph a sprite without a PNG
// shows in place of its tile, as text or code points, with the number in its corner:
//
//     {"sprites": {"ui/panel": {"width": 200, "height": 120, "pivot": [0.5, 0],
//                               "border": [16, 16, 16, 16], "pixelsPerUnit": 100},
//                  "items/1_Pizza": {"glyph": "U+1F355", "level": 1}}}
//
// The registry owns the sprites (one per id, made on first request); widgets hold Refs.
// Main thread only.
class Sprites {
public:
    static Ref<Sprite> Get(std::string_view id);
    // True when the id has a PNG file.
    static bool HasImage(std::string_view id);
    // Where the id's PNG is, or would be; empty for an id that is not a path inside the
    // sprites folder.
    static std::filesystem::path ImagePathOf(std::string_view id);
    // Destroys every sprite (their handles test false) and reads the atlas files again.
    static void Clear();
    // The images under the sprites folder are listed once and looked up in the listing, not
    // on the disk for every id; what writes an image there while the game runs (a test's
    // assets folder) makes the next look-up list the folder again.
    static void ForgetImageListing();
    static size_t Count();
};

namespace detail {
// A glyph is one emoji or a short sequence of them; more is a data mistake.
inline constexpr size_t kMaxGlyphBytes = 32;
inline constexpr int kMaxGlyphLevel = 999;
// The UTF-8 of an atlas entry's glyph: code points ("U+1F355", several apart by spaces) or
// the text itself; nullopt when empty, too long, not UTF-8 or not a code point.
std::optional<std::string> GlyphText(std::string_view text);
// Width and height from a PNG's header; nullopt when the file is not a PNG.
std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file);
// A sprite showing the PNG at its pixel size; null (logged) when the file is not a PNG.
std::unique_ptr<Sprite> MakeImageSprite(std::string name, const std::filesystem::path& file);
}  // namespace detail

}  // namespace Engine
