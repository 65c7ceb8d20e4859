#include "engine/render/glyph_art.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/texture_cache.h"

namespace Engine {

namespace {

const Uint8 kBadge[4] = {34, 30, 40, 225};  // r, g, b, a
const Uint8 kCaptionPanel[4] = {26, 23, 40, 235};
// The caption's panel corners, as a share of its height.
constexpr float kPanelRadius = 0.3f;
// A board's glyphs at a few sizes each, with room to spare.
constexpr size_t kMaxScaledGlyphs = 512;
constexpr size_t kMaxScaledGlyphBytes = size_t(32) << 20;

uint32_t FirstCodePoint(const std::string& text) {
    if (text.empty()) return 0;
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<uint32_t>(static_cast<unsigned char>(text[i])) : 0u; };
    const uint32_t c = byte(0);
    if (c < 0x80) return c;
    if ((c >> 5) == 0x6) return ((c & 0x1F) << 6) | (byte(1) & 0x3F);
    if ((c >> 4) == 0xE) return ((c & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    return ((c & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
}

Uint32* Row(SDL_Surface* surface, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch); }

// A shrunk glyph averages every source pixel under each target pixel, weighted by alpha, so
// its thin strokes and edges neither vanish nor darken; growing uses the library's linear
// stretch.
void Resample(SDL_Surface* source, SDL_Surface* target, const SDL_Rect& into) {
    if (into.w >= source->w || into.h >= source->h) {
        SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, into.w, into.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!stretched) return;
        // Rows are copied by hand: both surfaces are locked here, and a blit refuses those.
        if (SDL_SoftStretchLinear(source, nullptr, stretched, nullptr) == 0)
            for (int y = 0; y < into.h; ++y) std::copy_n(Row(stretched, y), into.w, Row(target, into.y + y) + into.x);
        SDL_FreeSurface(stretched);
        return;
    }
    const double sx = static_cast<double>(source->w) / into.w, sy = static_cast<double>(source->h) / into.h;
    // What each target column covers of the source columns, worked out once, not per row;
    // the sums below add the same terms in the same order as a pixel-by-pixel walk would.
    struct Span {
        int first = 0;
        int count = 0;
        size_t weights = 0;  // into columnWeights
    };
    std::vector<Span> columns(static_cast<size_t>(into.w));
    std::vector<double> columnWeights;
    for (int x = 0; x < into.w; ++x) {
        const double x0 = x * sx, x1 = (x + 1) * sx;
        Span& span = columns[static_cast<size_t>(x)];
        span.first = static_cast<int>(x0);
        span.weights = columnWeights.size();
        for (int px = span.first; px < std::min<int>(source->w, static_cast<int>(std::ceil(x1))); ++px)
            columnWeights.push_back(std::min<double>(px + 1, x1) - std::max<double>(px, x0));
        span.count = static_cast<int>(columnWeights.size() - span.weights);
    }
    static const std::array<double, 256> kUnit = [] {
        std::array<double, 256> unit{};
        for (size_t i = 0; i < unit.size(); ++i) unit[i] = static_cast<double>(i) / 255.0;
        return unit;
    }();
    for (int y = 0; y < into.h; ++y) {
        const double y0 = y * sy, y1 = (y + 1) * sy;
        Uint32* out = Row(target, into.y + y) + into.x;
        for (int x = 0; x < into.w; ++x) {
            const Span& span = columns[static_cast<size_t>(x)];
            const double* weights = columnWeights.data() + span.weights;
            double a = 0, r = 0, g = 0, b = 0, area = 0;
            for (int py = static_cast<int>(y0); py < std::min<int>(source->h, static_cast<int>(std::ceil(y1))); ++py) {
                const double wy = std::min<double>(py + 1, y1) - std::max<double>(py, y0);
                const Uint32* in = Row(source, py) + span.first;
                for (int k = 0; k < span.count; ++k) {
                    const double w = wy * weights[k];
                    area += w;
                    const Uint32 p = in[k];
                    // A clear pixel adds zeros (its weight is 0), which leaves every sum as it
                    // was: no branch to mispredict along a glyph's edges.
                    const double pa = kUnit[p >> 24] * w;
                    a += pa;
                    r += ((p >> 16) & 0xFF) * pa;
                    g += ((p >> 8) & 0xFF) * pa;
                    b += (p & 0xFF) * pa;
                }
            }
            if (a <= 0 || area <= 0) {
                out[x] = 0;
                continue;
            }
            // std::lround's answer for every value that is not clamped away, without its
            // library call (four a pixel): the sums are never negative, so truncating and
            // adding the half is exact.
            const auto channel = [](double v) {
                if (!(v > 0.0)) return Uint32{0};
                if (v >= 255.0) return Uint32{255};
                const auto whole = static_cast<Uint32>(v);
                return whole + (v - static_cast<double>(whole) >= 0.5 ? 1u : 0u);
            };
            out[x] = (channel(a / area * 255.0) << 24) | (channel(r / a) << 16) | (channel(g / a) << 8) | channel(b / a);
        }
    }
}

// The glyphs at the sizes drawn, apart from their badges and captions: a glyph drawn at one
// size with several levels or captions, or again by another painter, is scaled once. They are
// dropped with the glyph font's pictures they were scaled from.
struct ScaledGlyphs {
    uint64_t generation = 0;
    TextureCache pictures{kMaxScaledGlyphs, kMaxScaledGlyphBytes};
};

ScaledGlyphs& Scaled() {
    static ScaledGlyphs scaled;
    return scaled;
}

// The glyph's picture `source` scaled to width x height (ARGB8888, owned by the cache);
// nullptr when no surface could be made.
SDL_Surface* ScaledGlyph(const std::string& glyph, SDL_Surface* source, int width, int height) {
    ScaledGlyphs& scaled = Scaled();
    if (const uint64_t generation = Fonts::GlyphPicturesGeneration(); generation != scaled.generation) {
        scaled.pictures.Clear();
        scaled.generation = generation;
    }
    std::string key = glyph;
    key += '|';
    key += std::to_string(width);
    key += 'x';
    key += std::to_string(height);
    if (TextureCache::Entry* kept = scaled.pictures.Find(key)) return kept->surface;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return nullptr;
    SDL_LockSurface(source);
    SDL_LockSurface(picture);
    Resample(source, picture, SDL_Rect{0, 0, width, height});
    SDL_UnlockSurface(picture);
    SDL_UnlockSurface(source);
    TextureCache::Entry* kept = scaled.pictures.PutSurface(std::move(key), picture);
    return kept ? kept->surface : nullptr;
}

// A rounded rectangle of the colour, blended over what is there (the badge under the level's
// number is a pill: its radius is half its height).
void PaintRounded(SDL_Surface* target, const SDL_Rect& badge, const Uint8 (&colour)[4], float radius) {
    for (int y = std::max(0, badge.y); y < std::min(target->h, badge.y + badge.h); ++y) {
        Uint32* row = Row(target, y);
        const float cy = static_cast<float>(y - badge.y) + 0.5f;
        for (int x = std::max(0, badge.x); x < std::min(target->w, badge.x + badge.w); ++x) {
            const float cx = static_cast<float>(x - badge.x) + 0.5f;
            const float nearest = std::clamp(cx, radius, badge.w - radius);
            const float d = std::hypot(cx - nearest, cy - radius) - radius;
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f) * colour[3] / 255.0f;
            if (coverage <= 0.0f) continue;
            const Uint32 p = row[x];
            const float da = (p >> 24) / 255.0f;
            const float oa = coverage + da * (1.0f - coverage);
            const auto mix = [&](int shift, Uint8 over) {
                const float under = static_cast<float>((p >> shift) & 0xFF);
                return static_cast<Uint32>(std::lround((over * coverage + under * da * (1.0f - coverage)) / oa));
            };
            row[x] = (static_cast<Uint32>(std::lround(oa * 255.0f)) << 24) | (mix(16, colour[0]) << 16) |
                     (mix(8, colour[1]) << 8) | mix(0, colour[2]);
        }
    }
}

void DrawLevel(SDL_Surface* target, int level) {
    const std::string number = std::to_string(level);
    const int pixels = std::max(8, static_cast<int>(std::lround(std::min(target->w, target->h) * 0.28f)));
    TTF_Font* font = Fonts::Get(Fonts::kDefaultFamily, FontStyle::Bold, pixels);
    if (!font) return;  // no text font: the glyph alone still reads
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, number.c_str(), SDL_Color{255, 255, 255, 255});
    if (!text) return;
    const int height = std::min(target->h, TTF_FontHeight(font));
    const int width = std::min(target->w, std::max(height, text->w + height / 2));
    const SDL_Rect badge{target->w - width, target->h - height, width, height};
    PaintRounded(target, badge, kBadge, badge.h * 0.5f);
    SDL_Rect at{badge.x + (badge.w - text->w) / 2, badge.y + (badge.h - text->h) / 2, text->w, text->h};
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(text, nullptr, target, &at);
    SDL_FreeSurface(text);
}

// The glyph scaled to fit the box less its margin, centred in it; false when it cannot be
// drawn.
bool PaintGlyph(SDL_Surface* picture, const std::string& glyph, const SDL_Rect& box) {
    // Drawing a colour glyph (decoding its bitmap) costs far more than scaling it: every
    // size, level and caption of a glyph scales the one picture Fonts keeps.
    SDL_Surface* source = Fonts::GlyphPicture(glyph);
    if (!source) return false;
    const float margin = std::min(box.w, box.h) * GlyphArt::kMargin;
    const float boxW = std::max(1.0f, box.w - 2 * margin), boxH = std::max(1.0f, box.h - 2 * margin);
    const float scale = std::min(boxW / source->w, boxH / source->h);
    SDL_Rect into;
    into.w = std::clamp(static_cast<int>(std::lround(source->w * scale)), 1, box.w);
    into.h = std::clamp(static_cast<int>(std::lround(source->h * scale)), 1, box.h);
    into.x = box.x + (box.w - into.w) / 2;
    into.y = box.y + (box.h - into.h) / 2;
    // The scaled glyph replaces what is under it, clear pixels included, as scaling straight
    // into the picture did.
    SDL_Surface* scaled = ScaledGlyph(glyph, source, into.w, into.h);
    if (!scaled) return false;
    SDL_LockSurface(picture);
    for (int y = 0; y < into.h; ++y) std::copy_n(Row(scaled, y), into.w, Row(picture, into.y + y) + into.x);
    SDL_UnlockSurface(picture);
    return true;
}

// The caption in white, as large as fits the box (down to a small floor), centred in it.
void PaintCaption(SDL_Surface* picture, const std::string& caption, const SDL_Rect& box) {
    if (box.w < 1 || box.h < 1) return;
    constexpr int kSmallest = 8;
    for (int pixels = std::max(kSmallest, static_cast<int>(box.h * 0.45f)); pixels >= kSmallest; pixels -= 2) {
        TTF_Font* font = Fonts::Get(Fonts::kDefaultFamily, FontStyle::Bold, pixels);
        if (!font) return;  // no text font: the glyph on its panel still shows
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, caption.c_str(), &w, &h) != 0) return;
        if (w > box.w && pixels - 2 >= kSmallest) continue;
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, caption.c_str(), SDL_Color{255, 255, 255, 255});
        if (!text) return;
        SDL_Rect at{box.x + std::max(0, (box.w - text->w) / 2), box.y + (box.h - text->h) / 2, text->w, text->h};
        SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
        SDL_Rect clip{0, 0, std::min(text->w, box.w), text->h};
        SDL_BlitSurface(text, &clip, picture, &at);
        SDL_FreeSurface(text);
        return;
    }
}

}  // namespace

bool GlyphArt::Drawable(const std::string& glyph) {
    TTF_Font* font = Fonts::GlyphFont();
    const uint32_t first = FirstCodePoint(glyph);
    return font && first != 0 && TTF_GlyphIsProvided32(font, first) != 0;
}

SDL_Surface* GlyphArt::Make(const std::string& glyph, int level, int width, int height, const std::string& caption) {
    if (width < 1 || height < 1 || !Drawable(glyph)) return nullptr;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return nullptr;
    SDL_FillRect(picture, nullptr, 0);
    SDL_Rect glyphBox{0, 0, width, height};
    if (!caption.empty()) {
        PaintRounded(picture, SDL_Rect{0, 0, width, height}, kCaptionPanel, height * kPanelRadius);
        // The glyph in a square at the left, a little inside the panel's edge.
        const int inset = height / 8;
        const int side = std::min(width, height) - 2 * inset;
        glyphBox = SDL_Rect{inset, inset, std::max(1, side), std::max(1, side)};
    }
    if (!PaintGlyph(picture, glyph, glyphBox)) {
        SDL_FreeSurface(picture);
        return nullptr;
    }
    if (!caption.empty()) {
        const int left = glyphBox.x + glyphBox.w + height / 8;
        PaintCaption(picture, caption, SDL_Rect{left, 0, width - left - height / 4, height});
    }
    if (level > 0) DrawLevel(picture, level);
    return picture;
}

}  // namespace Engine
