#include "engine/render/glyph_art.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/fonts.h"

namespace Engine {

namespace {

const Uint8 kBadge[4] = {34, 30, 40, 225};  // r, g, b, a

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
    for (int y = 0; y < into.h; ++y) {
        const double y0 = y * sy, y1 = (y + 1) * sy;
        Uint32* out = Row(target, into.y + y) + into.x;
        for (int x = 0; x < into.w; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx;
            double a = 0, r = 0, g = 0, b = 0, area = 0;
            for (int py = static_cast<int>(y0); py < std::min<int>(source->h, static_cast<int>(std::ceil(y1))); ++py) {
                const double wy = std::min<double>(py + 1, y1) - std::max<double>(py, y0);
                const Uint32* in = Row(source, py);
                for (int px = static_cast<int>(x0); px < std::min<int>(source->w, static_cast<int>(std::ceil(x1))); ++px) {
                    const double w = wy * (std::min<double>(px + 1, x1) - std::max<double>(px, x0));
                    const Uint32 p = in[px];
                    const double pa = (p >> 24) / 255.0 * w;
                    a += pa;
                    r += ((p >> 16) & 0xFF) * pa;
                    g += ((p >> 8) & 0xFF) * pa;
                    b += (p & 0xFF) * pa;
                    area += w;
                }
            }
            if (a <= 0 || area <= 0) {
                out[x] = 0;
                continue;
            }
            const auto channel = [](double v) { return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)); };
            out[x] = (channel(a / area * 255.0) << 24) | (channel(r / a) << 16) | (channel(g / a) << 8) | channel(b / a);
        }
    }
}

// The badge under the number: a pill, blended over the glyph's corner.
void PaintBadge(SDL_Surface* target, const SDL_Rect& badge) {
    const float radius = badge.h * 0.5f;
    for (int y = std::max(0, badge.y); y < std::min(target->h, badge.y + badge.h); ++y) {
        Uint32* row = Row(target, y);
        const float cy = static_cast<float>(y - badge.y) + 0.5f;
        for (int x = std::max(0, badge.x); x < std::min(target->w, badge.x + badge.w); ++x) {
            const float cx = static_cast<float>(x - badge.x) + 0.5f;
            const float nearest = std::clamp(cx, radius, badge.w - radius);
            const float d = std::hypot(cx - nearest, cy - radius) - radius;
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f) * kBadge[3] / 255.0f;
            if (coverage <= 0.0f) continue;
            const Uint32 p = row[x];
            const float da = (p >> 24) / 255.0f;
            const float oa = coverage + da * (1.0f - coverage);
            const auto mix = [&](int shift, Uint8 over) {
                const float under = static_cast<float>((p >> shift) & 0xFF);
                return static_cast<Uint32>(std::lround((over * coverage + under * da * (1.0f - coverage)) / oa));
            };
            row[x] = (static_cast<Uint32>(std::lround(oa * 255.0f)) << 24) | (mix(16, kBadge[0]) << 16) | (mix(8, kBadge[1]) << 8) |
                     mix(0, kBadge[2]);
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
    PaintBadge(target, badge);
    SDL_Rect at{badge.x + (badge.w - text->w) / 2, badge.y + (badge.h - text->h) / 2, text->w, text->h};
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(text, nullptr, target, &at);
    SDL_FreeSurface(text);
}

}  // namespace

bool GlyphArt::Drawable(const std::string& glyph) {
    TTF_Font* font = Fonts::GlyphFont();
    const uint32_t first = FirstCodePoint(glyph);
    return font && first != 0 && TTF_GlyphIsProvided32(font, first) != 0;
}

SDL_Surface* GlyphArt::Make(const std::string& glyph, int level, int width, int height) {
    if (width < 1 || height < 1 || !Drawable(glyph)) return nullptr;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(Fonts::GlyphFont(), glyph.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) return nullptr;
    SDL_Surface* source = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!source) return nullptr;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture || source->w < 1 || source->h < 1) {
        SDL_FreeSurface(source);
        if (picture) SDL_FreeSurface(picture);
        return nullptr;
    }
    SDL_FillRect(picture, nullptr, 0);
    const float margin = std::min(width, height) * kMargin;
    const float boxW = std::max(1.0f, width - 2 * margin), boxH = std::max(1.0f, height - 2 * margin);
    const float scale = std::min(boxW / source->w, boxH / source->h);
    SDL_Rect into;
    into.w = std::clamp(static_cast<int>(std::lround(source->w * scale)), 1, width);
    into.h = std::clamp(static_cast<int>(std::lround(source->h * scale)), 1, height);
    into.x = (width - into.w) / 2;
    into.y = (height - into.h) / 2;
    SDL_LockSurface(picture);
    SDL_LockSurface(source);
    Resample(source, picture, into);
    SDL_UnlockSurface(source);
    SDL_UnlockSurface(picture);
    SDL_FreeSurface(source);
    if (level > 0) DrawLevel(picture, level);
    return picture;
}

}  // namespace Engine
