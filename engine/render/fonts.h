#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"

struct _TTF_Font;
struct SDL_Surface;

namespace Engine {

// The font files texts are drawn with, found by family name ("DejaVuSans") and style
// ("DejaVuSans-Bold.ttf", "-Oblique", "-BoldOblique"), and the open fonts by pixel size.
// Files are looked for in assets/fonts, then the usual system font folders, then anywhere
// below the system font folders. A family that is not found falls back to DejaVuSans (one
// warning per name); a missing style is drawn from the regular file with a synthetic
// style. When no font exists at all, Get returns nullptr and texts are drawn as boxes
// (one warning). Main thread only.
class Fonts {
public:
    static constexpr const char* kDefaultFamily = "DejaVuSans";

    // The file for the family and style; `synthetic` tells that the style must be faked
    // from the regular file. nullopt when neither the family nor the default exists.
    static std::optional<std::filesystem::path> Find(std::string_view family, FontStyle style, bool& synthetic);
    // An open font at that size in pixels (at least 1); nullptr when no font file exists.
    static _TTF_Font* Get(std::string_view family, FontStyle style, int pixels);
    // True when texts can be drawn with glyphs.
    static bool Available();
    // Width in pixels of a text in that family, style and size: the font's own measure, or
    // the layout's estimate when no font exists (texts drawn as boxes).
    static float Width(std::string_view family, FontStyle style, int pixels, std::string_view text);
    // Where a line's glyph pictures sit around its baseline: the top edge above it and the
    // picture's height, in pixels. Without fonts, the box drawn in place of the glyphs.
    struct LineBox {
        float ascent = 0.0f;
        float height = 0.0f;
    };
    static LineBox Line(std::string_view family, FontStyle style, int pixels);

    // The colour glyph font that sprites naming a glyph are drawn with. It holds bitmaps at
    // one strike size, so it is opened once at that size and its pictures are scaled after
    // drawing. Found by file name like any font, unless SetGlyphFontFile names the file.
    // nullptr when it cannot be opened (one warning until the setting changes): those
    // sprites then show their tiles.
    static constexpr const char* kGlyphFontFile = "NotoColorEmoji.ttf";
    static constexpr int kGlyphStrikePixels = 109;
    static _TTF_Font* GlyphFont();
    // The glyph as the glyph font draws it at its strike size (ARGB8888), drawn once and kept
    // for every painter, the window's and the offscreen one, until the glyph font closes (the
    // least recently used go first past a few hundred). Owned here: the caller neither frees
    // nor keeps it past the next call. nullptr when the font is missing or cannot draw it.
    static SDL_Surface* GlyphPicture(const std::string& glyph);
    // Changes whenever the glyph font's pictures are dropped (the font closed or another
    // chosen), so that what was made from them can be dropped too.
    static uint64_t GlyphPicturesGeneration();
    // The glyph font's file; nullopt looks it up by name again. Closes the open one.
    static void SetGlyphFontFile(std::optional<std::filesystem::path> file);

    // Only these folders are searched (tests: an empty folder stands for a machine without
    // fonts); an empty list puts the usual search back. Open fonts are closed.
    static void SetSearchPaths(std::vector<std::filesystem::path> folders);
    // Closes every open font (the glyph font too).
    static void CloseAll();
};

}  // namespace Engine
