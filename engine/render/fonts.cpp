/*
 * Finds font files, opens them on demand through SDL_ttf and measures text with them, falling back
 * to estimates when no font can be used. Everything lives in one shared State: open fonts in order
 * of use, measured widths, file locations, and the colour glyph font with its pictures. Width and
 * Line go through Get, which on a miss asks Find, FindFamily and Locate for a file. GlyphPicture
 * goes through GlyphFont, then decodes with FreeType or lets SDL_ttf draw. Open fonts belong to
 * this code, so a pointer handed out lasts only until its font is evicted or closed.
 */
#include "engine/render/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/text_metrics.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Counts each family, style and size as one font; beyond this the least recently used is closed.
constexpr size_t kMaxOpenFonts = 96;
// On reaching this the whole width table is emptied.
constexpr size_t kMaxWidths = 16384;
// A glyph picture at the strike size is about 70 KB; the game names a few hundred glyphs.
constexpr size_t kMaxGlyphPictures = 384;
// 48 MiB. At about 70 KB a picture, 384 pictures take some 27 MB, so the count normally limits
// first.
constexpr size_t kMaxGlyphPictureBytes = size_t(48) << 20;

// The key is kept beside the font so that eviction, which starts from the list's end, can find the
// matching byKey entry.
struct OpenFont {
    std::string key;
    TTF_Font* font = nullptr;
};

struct State {
    // When set, these folders replace the whole search, the deep one included.
    std::optional<std::vector<fs::path>> searchOverride;
    // File name -> where it was found (empty path: looked for, not there).
    std::unordered_map<std::string, fs::path> located;
    // Families already reported missing, so that each is warned about once.
    std::set<std::string> warnedFamilies;
    bool warnedNoFont = false;
    bool ttfReady = false;
    // Never reset: after a failed start SDL_ttf is not tried again, not even after CloseAll.
    bool ttfFailed = false;
    // Most recently used first.
    std::list<OpenFont> open;
    // Holds iterators into `open`. Moving a list node keeps them valid, but erasing one does not,
    // so the two must change together.
    std::unordered_map<std::string, std::list<OpenFont>::iterator> byKey;
    // Measured widths by font key and text: a layout measures word by word, and the same
    // words and spaces come back in every label.
    std::unordered_map<std::string, float> widths;
    // An explicitly chosen glyph font; when unset, the default file name is searched for.
    std::optional<fs::path> glyphFile;
    TTF_Font* glyphFont = nullptr;
    // The same file opened a second time straight in FreeType, for glyphs of one code point:
    // SDL_ttf loads such a glyph three times (advance, metrics, colour), each load decoding
    // its embedded PNG, where one load gives the same picture.
    FT_Library freeType = nullptr;
    // May be null while glyphFont is open; SDL_ttf then draws the glyphs.
    FT_Face glyphFace = nullptr;
    // Set once an open was tried, so a missing font costs one look-up and one warning.
    bool glyphTried = false;
    // Closing fonts does not repeat the warning; a new setting does.
    bool glyphWarned = false;
    // The glyph font's pictures by glyph text; glyphs it could not draw are remembered apart.
    TextureCache glyphPictures{kMaxGlyphPictures, kMaxGlyphPictureBytes};
    std::set<std::string> undrawableGlyphs;
    // Goes up whenever CloseGlyphFont clears the pictures, so a holder of something made from them
    // can tell it is out of date.
    uint64_t glyphPicturesGeneration = 0;

    ~State() {
        // Fonts are closed while SDL_ttf is still up: the library is never shut down here.
        for (OpenFont& f : open) TTF_CloseFont(f.font);
        if (glyphFont) TTF_CloseFont(glyphFont);
        // The face goes before the library, because FT_Done_FreeType also frees the faces still
        // open in it.
        if (glyphFace) FT_Done_Face(glyphFace);
        if (freeType) FT_Done_FreeType(freeType);
    }

    // Leaves glyphTried alone: callers must reset it, or GlyphFont would go on returning null. The
    // FreeType library stays up for the next face.
    void CloseGlyphFont() {
        if (glyphFont) TTF_CloseFont(glyphFont);
        glyphFont = nullptr;
        if (glyphFace) FT_Done_Face(glyphFace);
        glyphFace = nullptr;
        glyphPictures.Clear();
        undrawableGlyphs.clear();
        ++glyphPicturesGeneration;
    }
};

// Built on first use and kept until the program ends. Nothing locks it, so calls must stay on one
// thread.
State& S() {
    static State state;
    return state;
}

// The order is the priority: the game's own fonts folder is looked in before the system ones.
std::vector<fs::path> SearchFolders() {
    State& s = S();
    if (s.searchOverride) return *s.searchOverride;
    std::vector<fs::path> folders{Assets::Root() / "fonts",
                                  "/usr/share/fonts/truetype/dejavu",
                                  "/usr/share/fonts/truetype/noto",
                                  "/usr/share/fonts/dejavu",
                                  "/usr/share/fonts/TTF",
                                  "/usr/share/fonts/truetype",
                                  "/usr/local/share/fonts"};
    // An unset, empty or relative HOME is ignored; a relative one would make the result depend on
    // the working directory.
    if (const char* home = std::getenv("HOME"); home && *home && fs::path(home).is_absolute()) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    return folders;
}

// The deep search below the system font folders runs only when the direct folders missed.
std::vector<fs::path> DeepFolders() {
    State& s = S();
    if (s.searchOverride) return {};
    return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

// Misses are remembered too, as an empty path, so the slow deep search runs once per name. Only
// SetSearchPaths forgets them, so a font installed meanwhile goes unnoticed until then.
fs::path Locate(const std::string& fileName) {
    State& s = S();
    if (auto it = s.located.find(fileName); it != s.located.end()) return it->second;
    fs::path found;
    // The error-code overloads turn an unreadable path into "not found" instead of an exception.
    std::error_code ec;
    for (const fs::path& folder : SearchFolders()) {
        const fs::path candidate = folder / fileName;
        if (fs::is_regular_file(candidate, ec)) {
            found = candidate;
            break;
        }
    }
    for (const fs::path& root : DeepFolders()) {
        if (!found.empty()) break;
        if (!fs::is_directory(root, ec)) continue;
        // An error ends the walk of this root only, and the next root is still tried.
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == fileName && it->is_regular_file(ec)) {
                found = it->path();
                break;
            }
        }
    }
    s.located.emplace(fileName, found);
    return found;
}

// DejaVu's sans files use these names; FindFamily tries the Italic spelling after them.
const char* StyleSuffix(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return "-Bold";
        case FontStyle::Italic: return "-Oblique";
        case FontStyle::BoldAndItalic: return "-BoldOblique";
        default: return "";
    }
}

// Sets synthetic only when the regular file stands in for a styled one: bold asked for, no -Bold
// file but a regular one there, returns the regular file with synthetic true, and Get then adds
// the style itself.
std::optional<fs::path> FindFamily(const std::string& family, FontStyle style, bool& synthetic) {
    synthetic = false;
    if (style != FontStyle::Normal) {
        fs::path styled = Locate(family + StyleSuffix(style) + ".ttf");
        // Serif families call their slanted faces Italic.
        if (styled.empty() && (style == FontStyle::Italic || style == FontStyle::BoldAndItalic))
            styled = Locate(family + (style == FontStyle::Italic ? "-Italic" : "-BoldItalic") + ".ttf");
        if (!styled.empty()) return styled;
    }
    fs::path regular = Locate(family + ".ttf");
    if (regular.empty()) return std::nullopt;
    synthetic = style != FontStyle::Normal;
    return regular;
}

bool EnsureTtf() {
    State& s = S();
    if (s.ttfReady) return true;
    if (s.ttfFailed) return false;
    // Skips the start when SDL_ttf is already up, so it is not initialised a second time.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        s.ttfFailed = true;
        Log::Error(std::string("Text rendering is not available (SDL_ttf: ") + TTF_GetError() + "); texts are drawn as boxes");
        return false;
    }
    s.ttfReady = true;
    return true;
}

// The glyph font's face in FreeType at its strike size; nullptr when it cannot be opened
// (SDL_ttf then draws every glyph).
FT_Face GlyphFace(const fs::path& file) {
    State& s = S();
    // The file matters only for the first open; the face is then kept until CloseGlyphFont.
    if (s.glyphFace) return s.glyphFace;
    if (!s.freeType && FT_Init_FreeType(&s.freeType) != 0) s.freeType = nullptr;
    if (!s.freeType || FT_New_Face(s.freeType, file.string().c_str(), 0, &s.glyphFace) != 0) {
        s.glyphFace = nullptr;
        return nullptr;
    }
    // Needs a font with embedded bitmap strikes; an outline-only font has none and its face is
    // dropped. Index 0 picks the first strike.
    if (s.glyphFace->num_fixed_sizes < 1 || FT_Select_Size(s.glyphFace, 0) != 0) {
        FT_Done_Face(s.glyphFace);
        s.glyphFace = nullptr;
    }
    return s.glyphFace;
}

// The code point when the text is exactly one (UTF-8), else 0.
uint32_t OnlyCodePoint(const std::string& text) {
    if (text.empty()) return 0;
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(text[i])); };
    const uint32_t lead = byte(0);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    // The text must end with this one sequence, so a glyph joined from several code points, or
    // with a variation selector, gives 0 and goes to SDL_ttf.
    if (length == 0 || text.size() != length) return 0;
    // Keeps the lead's payload bits, then adds six per following byte: E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    uint32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return c;
}

// A glyph of one code point as SDL_ttf would draw it, from one FreeType load: SDL_ttf copies
// a colour bitmap as it is (BGRA, premultiplied, which is ARGB8888 in memory here) into a
// picture as wide as the advance and as high as the font, the bitmap at the top left. Any
// glyph that does not sit exactly so is left to SDL_ttf (nullptr).
SDL_Surface* DecodeSingle(FT_Face face, TTF_Font* font, const std::string& glyph) {
    // BGRA bytes equal ARGB8888 only on a little-endian machine.
    if constexpr (std::endian::native != std::endian::little) return nullptr;
    const uint32_t codePoint = OnlyCodePoint(glyph);
    // Index 0 is the font's missing-glyph entry, so an unknown code point is refused here as well.
    const FT_UInt index = codePoint ? FT_Get_Char_Index(face, codePoint) : 0;
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return nullptr;
    // The slot belongs to the face and the next load overwrites it, which is why the pixels are
    // copied out.
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    // The advance is in 64ths of a pixel, so 8704 >> 6 is 136. The pitch test also turns away
    // bottom-up bitmaps, whose pitch is negative.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || width < 1 || height < 1 ||
        bitmap.pitch < width * 4 || slot->bitmap_left != 0 || slot->bitmap_top != TTF_FontAscent(font) ||
        height != TTF_FontHeight(font) || width != static_cast<int>(slot->advance.x >> 6))
        return nullptr;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return nullptr;
    // Copied row by row because the two pitches may differ.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(picture->pixels) + static_cast<size_t>(y) * picture->pitch,
                    bitmap.buffer + static_cast<size_t>(y) * static_cast<size_t>(bitmap.pitch),
                    static_cast<size_t>(width) * 4);
    // The caller takes ownership of the surface.
    return picture;
}

}  // namespace

// Tries the named family, then the default one; an empty name means the default. synthetic always
// describes the file returned, which may be the fallback's.
std::optional<fs::path> Fonts::Find(std::string_view family, FontStyle style, bool& synthetic) {
    State& s = S();
    const std::string name = family.empty() ? std::string(kDefaultFamily) : std::string(family);
    if (auto file = FindFamily(name, style, synthetic)) return file;
    // When the default itself was asked for, searching again would only repeat the miss.
    if (name != kDefaultFamily) {
        if (s.warnedFamilies.insert(name).second)
            Log::Warning("Font '" + name + "' was not found; texts in it are drawn with " + kDefaultFamily);
        if (auto file = FindFamily(kDefaultFamily, style, synthetic)) return file;
    }
    if (!s.warnedNoFont) {
        s.warnedNoFont = true;
        Log::Warning(std::string("No font file was found (looked for ") + kDefaultFamily +
                     ".ttf in assets/fonts and the system font folders; install fonts-dejavu-core); texts are drawn as boxes");
    }
    return std::nullopt;
}

// True when the default family's file exists and SDL_ttf is up; it opens no font. After the first
// call the file check is a lookup in `located`.
bool Fonts::Available() {
    bool synthetic = false;
    return Find(kDefaultFamily, FontStyle::Normal, synthetic).has_value() && EnsureTtf();
}

float Fonts::Width(std::string_view family, FontStyle style, int pixels, std::string_view text) {
    if (Available()) {
        State& s = S();
        std::string key(family);
        key += '|';
        key += std::to_string(static_cast<int>(style));
        key += '|';
        // Clamped as in Get, so sizes 0 and 1 share one entry.
        key += std::to_string(std::max(1, pixels));
        key += '|';
        key += text;
        // A hit does not go through Get, so it does not move the font up in the order of use.
        if (auto it = s.widths.find(key); it != s.widths.end()) return it->second;
        if (TTF_Font* ttf = Get(family, style, pixels)) {
            int w = 0, h = 0;
            // The copy supplies the ending zero that SDL_ttf needs and a string_view does not
            // promise.
            if (TTF_SizeUTF8(ttf, std::string(text).c_str(), &w, &h) == 0) {
                if (s.widths.size() >= kMaxWidths) s.widths.clear();
                // The width depends only on the key, so it stays good after its font has been
                // evicted.
                s.widths.emplace(std::move(key), static_cast<float>(w));
                return static_cast<float>(w);
            }
        }
    }
    // The estimate is not stored, so a later call can still get a real measure.
    return TextMetrics::LineWidth(text, static_cast<float>(pixels));
}

Fonts::LineBox Fonts::Line(std::string_view family, FontStyle style, int pixels) {
    if (Available()) {
        if (TTF_Font* ttf = Get(family, style, pixels))
            return {static_cast<float>(TTF_FontAscent(ttf)), static_cast<float>(TTF_FontHeight(ttf))};
    }
    // Without a font, ascent and height are both 0.6 of the size: 20 pixels give 12 and 12.
    const float box = static_cast<float>(pixels) * 0.6f;
    return {box, box};
}

// The pointer stays owned by the cache, so callers must neither close it nor keep it past later
// calls that may evict it.
TTF_Font* Fonts::Get(std::string_view family, FontStyle style, int pixels) {
    State& s = S();
    if (pixels < 1) pixels = 1;
    std::string key(family);
    key += '|';
    key += std::to_string(static_cast<int>(style));
    key += '|';
    key += std::to_string(pixels);
    if (auto it = s.byKey.find(key); it != s.byKey.end()) {
        // Marks the font as the most recent; splice moves the node without invalidating the
        // iterator in byKey.
        s.open.splice(s.open.begin(), s.open, it->second);
        return it->second->font;
    }
    bool synthetic = false;
    const std::optional<fs::path> file = Find(family, style, synthetic);
    // A failure is not stored under the key, so the next call tries again.
    if (!file || !EnsureTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file->string().c_str(), pixels);
    if (!font) {
        Log::Error("Font " + file->string() + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    // Only a regular file standing in for a styled one gets this; a real bold face would otherwise
    // be thickened twice.
    if (synthetic) {
        int flags = TTF_STYLE_NORMAL;
        if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) flags |= TTF_STYLE_BOLD;
        if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) flags |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(font, flags);
    }
    s.open.push_front({key, font});
    s.byKey[key] = s.open.begin();
    // The new font is at the front and eviction takes from the back, so the font about to be
    // returned is never closed.
    while (s.open.size() > kMaxOpenFonts) {
        TTF_CloseFont(s.open.back().font);
        // The key lives in the node, so the map entry must go before pop_back.
        s.byKey.erase(s.open.back().key);
        s.open.pop_back();
    }
    return font;
}

// Tries once and remembers the outcome, null included, until CloseAll or SetGlyphFontFile resets
// glyphTried.
TTF_Font* Fonts::GlyphFont() {
    State& s = S();
    if (s.glyphFont || s.glyphTried) return s.glyphFont;
    s.glyphTried = true;
    std::error_code ec;
    // A chosen file that is not there is reported, not replaced by a search for the default.
    const fs::path file = s.glyphFile ? *s.glyphFile : Locate(kGlyphFontFile);
    if (file.empty() || !fs::is_regular_file(file, ec)) {
        // exchange sets the flag and returns its old value, so only the first failure is logged.
        if (std::exchange(s.glyphWarned, true)) return nullptr;
        Log::Warning(std::string("The colour glyph font ") + (file.empty() ? std::string(kGlyphFontFile) : file.string()) +
                     " was not found (install fonts-noto-color-emoji); sprites that name a glyph show their tiles");
        return nullptr;
    }
    if (!EnsureTtf()) return nullptr;
    s.glyphFont = TTF_OpenFont(file.string().c_str(), kGlyphStrikePixels);
    if (!s.glyphFont && !std::exchange(s.glyphWarned, true))
        Log::Error("The colour glyph font " + file.string() + " could not be opened (" + TTF_GetError() +
                   "); sprites that name a glyph show their tiles");
    // The result lands in the state; a null face is no failure.
    if (s.glyphFont) GlyphFace(file);
    return s.glyphFont;
}

SDL_Surface* Fonts::GlyphPicture(const std::string& glyph) {
    State& s = S();
    // Kept pictures are returned before the font is touched.
    if (TextureCache::Entry* kept = s.glyphPictures.Find(glyph)) return kept->surface;
    TTF_Font* font = GlyphFont();
    if (!font || glyph.empty() || s.undrawableGlyphs.count(glyph)) return nullptr;
    SDL_Surface* picture = s.glyphFace ? DecodeSingle(s.glyphFace, font, glyph) : nullptr;
    if (!picture) {
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, glyph.c_str(), SDL_Color{255, 255, 255, 255});
        // Converted so that both paths deliver the same pixel format. The drawn surface is freed
        // whether or not the conversion worked.
        picture = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (drawn) SDL_FreeSurface(drawn);
    }
    if (picture && (picture->w < 1 || picture->h < 1)) {
        SDL_FreeSurface(picture);
        picture = nullptr;
    }
    if (!picture) {
        // Remembered so that a glyph the font cannot draw is not tried again on each request;
        // CloseGlyphFont forgets it.
        s.undrawableGlyphs.insert(glyph);
        return nullptr;
    }
    // The picture is handed over to the cache; nothing here frees it afterwards.
    TextureCache::Entry* kept = s.glyphPictures.PutSurface(glyph, picture);
    return kept ? kept->surface : nullptr;
}

uint64_t Fonts::GlyphPicturesGeneration() { return S().glyphPicturesGeneration; }

// Only records the choice; the font is opened by the next GlyphFont call. An unset file goes back
// to the search.
void Fonts::SetGlyphFontFile(std::optional<fs::path> file) {
    State& s = S();
    s.CloseGlyphFont();
    s.glyphTried = false;
    s.glyphWarned = false;
    s.glyphFile = std::move(file);
}

void Fonts::SetSearchPaths(std::vector<fs::path> folders) {
    State& s = S();
    // Fonts and widths from the old folders must go first, as their keys do not say which folder
    // they came from.
    CloseAll();
    s.located.clear();
    s.warnedFamilies.clear();
    s.warnedNoFont = false;
    s.glyphWarned = false;
    // An empty list restores the default folders and the deep search.
    if (folders.empty()) s.searchOverride.reset();
    else s.searchOverride = std::move(folders);
}

// Every font pointer handed out earlier becomes invalid. File locations, the search setting and
// the warning flags stay, so later requests reopen fonts without searching the disk again.
void Fonts::CloseAll() {
    State& s = S();
    for (OpenFont& f : s.open) TTF_CloseFont(f.font);
    s.open.clear();
    // Its iterators point into the list just cleared, so the two are emptied together.
    s.byKey.clear();
    s.widths.clear();
    s.CloseGlyphFont();
    s.glyphTried = false;
}

}  // namespace Engine
