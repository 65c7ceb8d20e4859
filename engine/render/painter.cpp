/*
 * Turns a draw list into pixels, command by command in list order, so later shapes cover earlier
 * ones. For each command the clip is set, a cached picture or text layout is found or made, and
 * the shape ends up as a rectangle copy, a fill or a triangle fan. Copies and fills go into a
 * batch that writes straight to the target surface when there is one, while fans go through the
 * SDL renderer. Two queues can thus hold undrawn work, and each is flushed before the other
 * receives any, which keeps the painting order. Pictures that fail to load fall back to
 * placeholder tiles.
 */
#include "engine/render/painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/fonts.h"
#include "engine/render/glyph_art.h"
#include "engine/render/placeholder.h"
#include "engine/render/software_blit.h"

namespace Engine {

namespace {

// Bounds the layout list; past it, the least recently used layout is dropped.
constexpr size_t kMaxLayouts = 2048;
// In pixels, for the longer side of a made tile or glyph picture.
constexpr int kMaxTileSide = 1024;

// Both this and ToModulation go through Color32, so the renderer and the direct path get the same
// bytes for one colour.
SDL_Color ToSdl(const Color& color) {
    const Color32 c(color);
    return SDL_Color{c.r, c.g, c.b, c.a};
}

SDL_FRect ToFRect(const Rect& r) { return SDL_FRect{r.x, r.y, r.width, r.height}; }

detail::render::Modulation ToModulation(const Color& color) {
    const Color32 c(color);
    return {c.r, c.g, c.b, c.a};
}

// A tile is made at the size it is drawn, rounded to whole pixels, so a still screen
// blits its tiles unscaled; huge ones are capped and stretched.
void TileSize(const Rect& rect, int& width, int& height) {
    // The first floor of 4 keeps an empty or negative rect from giving a surface without pixels.
    float w = std::max(rect.width, 4.0f), h = std::max(rect.height, 4.0f);
    const float longest = std::max(w, h);
    if (longest > kMaxTileSide) {
        w *= kMaxTileSide / longest;
        h *= kMaxTileSide / longest;
    }
    // The floor is applied again because the cap can shrink a thin side below it: 4096 x 8 scales
    // to 1024 x 2 and ends as 1024 x 4, while 2048 x 512 becomes 1024 x 256.
    width = std::max(4, static_cast<int>(std::lround(w)));
    height = std::max(4, static_cast<int>(std::lround(h)));
}

// Packs straight (not premultiplied) alpha in the top byte: (1, 0.5, 0, 1) gives 0xFFFF8000. The
// clamp matters because the sheen can lift a channel above 1, which would spill into the
// neighbouring byte.
Uint32 PackArgb(float r, float g, float b, float a) {
    auto byte = [](float v) { return static_cast<Uint32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

// Signed distance from a pixel centre to the rounded rectangle's edge (negative inside).
float RoundedDistance(float px, float py, float width, float height, float radius) {
    // The point is folded into one quadrant, and qx, qy measure how far it lies beyond the corner
    // circle's centre. For 100 x 100 with radius 10, the middle of the top edge gives q = (-40,
    // 10) and distance 0, the centre gives -50, and the very corner gives about 4.1, outside the
    // curve.
    const float cx = width * 0.5f, cy = height * 0.5f;
    const float qx = std::fabs(px - cx) - (cx - radius), qy = std::fabs(py - cy) - (cy - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

// Direct drawing writes 32-bit ARGB values into the target, so a surface in another format is
// ignored and everything goes through the renderer instead.
Painter::Painter(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer),
      target_(target && target->format->format == SDL_PIXELFORMAT_ARGB8888 ? target : nullptr) {}

// The cached textures belong to the renderer, so they are released here while it still exists.
Painter::~Painter() { textures_.Clear(); }

// Works pixel by pixel: the distance to the rounded edge decides the alpha, then how deep the
// pixel lies decides between ring and body colour. The label goes on last, and a missing font or a
// failed text render just leaves the tile without one.
SDL_Surface* Painter::MakePlaceholderSurface(const std::string& name, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const Color base = Placeholder::ColorFor(name);
    const Color edge = base * 0.72f;
    const float shortest = static_cast<float>(std::min(width, height));
    const float radius = std::clamp(shortest * 0.18f, 2.0f, 28.0f);
    const float ring = std::max(1.0f, shortest / 32.0f);
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may include padding at the row's end, so the row is found
        // through a byte pointer before it is read as pixels.
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        // A light sheen from the top keeps flat tiles from looking like holes.
        const float sheen = 1.08f - 0.16f * static_cast<float>(y) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float d = RoundedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                            static_cast<float>(width), static_cast<float>(height), radius);
            // Makes a one-pixel soft edge: a centre half a pixel inside is fully covered, one on
            // the edge is half covered, and one half a pixel outside is empty.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0.0f) {
                row[x] = 0;
                continue;
            }
            const float inner = std::clamp(-d - ring + 0.5f, 0.0f, 1.0f);  // 0 on the ring, 1 inside it
            const Color c = Color::Lerp(edge, base * sheen, inner);
            row[x] = PackArgb(c.r, c.g, c.b, coverage);
        }
    }
    SDL_UnlockSurface(surface);

    const std::string label = Placeholder::LabelFor(name);
    // The label starts at 42% of the height, is measured, and shrinks in proportion if wider than
    // 80% of the tile. On a 100 x 100 tile, a label 120 wide at 42 pixels is redone at 42 * 80 /
    // 120 = 28.
    float pixels = static_cast<float>(height) * 0.42f;
    if (TTF_Font* probe = Fonts::Get(Fonts::kDefaultFamily, FontStyle::Bold, std::max(1, static_cast<int>(pixels)))) {
        int w = 0, h = 0;
        TTF_SizeUTF8(probe, label.c_str(), &w, &h);
        if (w > 0 && w > width * 0.8f) pixels *= width * 0.8f / static_cast<float>(w);
    }
    // Labels that would come out smaller than 6 pixels are left off.
    if (pixels >= 6.0f) {
        if (TTF_Font* font = Fonts::Get(Fonts::kDefaultFamily, FontStyle::Bold, static_cast<int>(pixels))) {
            if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, label.c_str(), ToSdl(Placeholder::LabelColorOn(base)))) {
                SDL_Rect at{(width - text->w) / 2, (height - text->h) / 2, text->w, text->h};
                SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(text, nullptr, surface, &at);
                SDL_FreeSurface(text);
            }
        }
    }
    return surface;
}


// Takes ownership of the surface on every path: it goes to the cache, or is freed once converted
// or uploaded. A null surface returns nullptr and records nothing, so callers can pass the result
// of a load or render without checking it first.
Painter::Entry* Painter::Store(std::string key, SDL_Surface* surface) {
    if (!surface) return nullptr;
    // A new entry may push out pixels the batch still reads; only then does the batch land
    // first. A first frame makes hundreds of entries, and landing the batch for each one
    // woke every drawing thread each time for a few rectangles.
    if (textures_.WouldFree(
            key, static_cast<size_t>(std::max(surface->w, 0)) * static_cast<size_t>(std::max(surface->h, 0)) * 4u))
        FlushBatch();
    // Loaded pictures and rendered text can arrive in other pixel layouts, while cached surfaces
    // are kept in ARGB8888. The source is freed before the result is tested, so a failed
    // conversion leaves nothing behind.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
        if (!surface) return nullptr;
    }
    if (target_) return textures_.PutSurface(std::move(key), surface);
    // Without a target, a temporary entry lets EnsureTexture create the texture and set its blend
    // and scale modes in one place. The upload copies the pixels, so the surface can be freed
    // right after.
    Entry entry;
    entry.surface = surface;
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_Texture* texture = EnsureTexture(entry);
    SDL_FreeSurface(surface);
    return texture ? textures_.Put(std::move(key), texture, entry.width, entry.height) : nullptr;
}

SDL_Texture* Painter::EnsureTexture(Entry& entry) {
    // When drawing straight into the target, entries start as surfaces only; the texture is made
    // the first time a turned or fanned shape needs it and then stays with the entry. A failed
    // creation leaves it null, so the next use tries again.
    if (entry.texture || !entry.surface) return entry.texture;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, entry.surface);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    return entry.texture;
}

Painter::Entry* Painter::PlaceholderTexture(const std::string& name, const Rect& rect) {
    int width = 0, height = 0;
    TileSize(rect, width, height);
    // The key holds the rounded size, so rects of 63.6 x 64.2 and 64 x 64 share one tile, while a
    // sprite that is growing makes a new tile for each whole-pixel size.
    std::string key = "tile|" + name + "|" + std::to_string(width) + "x" + std::to_string(height);
    if (Entry* entry = textures_.Find(key)) return entry;
    return Store(std::move(key), MakePlaceholderSurface(name, width, height));
}

Painter::Entry* Painter::GlyphTexture(const DrawTexture& texture, const Rect& rect) {
    int width = 0, height = 0;
    TileSize(rect, width, height);
    // Level and caption are drawn into the picture itself, so a change in either needs its own
    // entry.
    std::string key = "glyph|" + texture.glyph + "|" + std::to_string(texture.level) + "|" + texture.caption + "|" +
                      std::to_string(width) + "x" + std::to_string(height);
    if (Entry* entry = textures_.Find(key)) return entry;
    // Failure is remembered per glyph, not per size or level, so one lacking glyph is not tried
    // again whenever its rect changes.
    if (!failedGlyphs_.count(texture.glyph)) {
        if (Entry* made =
                Store(std::move(key), GlyphArt::Make(texture.glyph, texture.level, width, height, texture.caption)))
            return made;
        // A missing font was told once already (and may be set later); a glyph the font
        // lacks is a data mistake, told once.
        if (Fonts::GlyphFont()) {
            failedGlyphs_.insert(texture.glyph);
            Log::Warning("The colour glyph font has no glyph '" + texture.glyph + "' (sprite '" + texture.name +
                         "'); it shows its tile");
        }
    }
    return PlaceholderTexture(texture.name, rect);
}

Painter::Entry* Painter::TextureFor(const DrawTexture& texture, const Rect& rect, bool& picture) {
    // Stays false unless a loaded image is returned, so tiles and glyphs take the plain quad path
    // in Draw even for sliced or tiled commands.
    picture = false;
    switch (texture.kind) {
        case DrawTexture::Kind::None: return nullptr;
        case DrawTexture::Kind::Placeholder: return PlaceholderTexture(texture.name, rect);
        case DrawTexture::Kind::Glyph: return GlyphTexture(texture, rect);
        case DrawTexture::Kind::Image: break;
    }
    // The key is the path alone: a loaded picture is kept once at its own size and scaled as it is
    // drawn, unlike tiles and glyphs.
    const std::string file = texture.file.string();
    std::string key = "img|" + file;
    if (Entry* entry = textures_.Find(key)) {
        picture = true;
        return entry;
    }
    // A file that failed is not read from disk again by this painter, even if it appears later;
    // its sprites keep their tiles.
    if (failedImages_.count(file)) return PlaceholderTexture(texture.name, rect);
    if (!imagesTried_) {
        imagesTried_ = true;
        // A failed PNG setup only logs. The load below is still attempted, and its own failure
        // leads to the placeholder.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            Log::Warning(std::string("PNG loading is not available (SDL_image: ") + IMG_GetError() +
                         "); sprites show placeholders");
    }
    Entry* made = Store(std::move(key), IMG_Load(file.c_str()));
    if (!made) {
        failedImages_.insert(file);
        Log::Warning("Picture " + file + " could not be loaded (" + IMG_GetError() + "); sprite '" + texture.name +
                     "' shows a placeholder");
        return PlaceholderTexture(texture.name, rect);
    }
    picture = true;
    return made;
}

Painter::Entry* Painter::TextTexture(const TextSegment& segment, const std::string& font) {
    // Colour is left out of the key because the text is rendered white and multiplied by the tint
    // in Copy. When the font is missing, nothing is remembered, so a font that becomes available
    // later is picked up.
    std::string key = "text|" + font + "|" + std::to_string(static_cast<int>(segment.style)) + "|" +
                      std::to_string(segment.pixels) + "|" + segment.text;
    if (Entry* entry = textures_.Find(key)) return entry;
    TTF_Font* ttf = Fonts::Get(font, segment.style, segment.pixels);
    if (!ttf) return nullptr;
    return Store(std::move(key), TTF_RenderUTF8_Blended(ttf, segment.text.c_str(), SDL_Color{255, 255, 255, 255}));
}

// The returned reference points into the cached node, so use it before the next call, which may
// drop that node.
const std::vector<TextSegment>& Painter::LayoutFor(const DrawCommand& command) {
    const bool glyphs = Fonts::Available();
    std::string key;
    key.reserve(command.text.size() + 96);
    // Measurements depend on whether real fonts are available, so the two cases are kept apart.
    key += glyphs ? 'g' : 'b';
    key += command.font;
    key += '|';
    // Sizes are compared in eighths of a pixel: widths 100 and 100.04 both give 800 and share a
    // layout, while 100.1 gives 801 and is laid out anew.
    for (float v : {command.rect.width, command.rect.height, command.fontPixels, command.lineSpacing}) {
        key += std::to_string(std::lround(v * 8.0f));
        key += ',';
    }
    key += std::to_string(static_cast<int>(command.alignment) * 8 + static_cast<int>(command.fontStyle) * 2 +
                          (command.wrap ? 1 : 0) + (command.truncate ? 64 : 0));
    for (const RichTextRun& run : command.runs) {
        key += '|';
        // Packs the run's size and flags into one number: size 20 gives 80 plain, 81 bold, 82
        // italic and 83 for both.
        key += std::to_string((run.bold ? 1 : 0) + (run.italic ? 2 : 0) + run.size * 4);
        key += ':';
        key += run.text;
    }
    // On a hit the node is spliced to the front; splicing moves no data, so the iterators kept in
    // the index stay valid.
    if (auto it = layoutIndex_.find(key); it != layoutIndex_.end()) {
        // Colours are not part of the key: a colour change reuses the places.
        layouts_.splice(layouts_.begin(), layouts_, it->second);
        return it->second->segments;
    }
    layouts_.push_front({key, TextLayout::Layout(command.runs, TextLayout::BoxOf(command), TextLayout::FontMeasure(command.font))});
    layoutIndex_[key] = layouts_.begin();
    // Each node carries its own key so that its index entry can be erased before the node goes.
    // The new layout sits at the front and is never the one dropped here.
    while (layouts_.size() > kMaxLayouts) {
        layoutIndex_.erase(layouts_.back().key);
        layouts_.pop_back();
    }
    return layouts_.front().segments;
}

void Painter::FlushRenderer() {
    // The flag makes this cheap enough to call before each direct copy or fill; SDL is asked to
    // flush only when shapes went to the renderer since the last flush.
    if (!rendererPending_) return;
    SDL_RenderFlush(renderer_);
    rendererPending_ = false;
}

void Painter::FlushBatch() {
    if (!target_ || batch_.empty()) return;
    // The batch addresses the target in pixels, so the pitch in bytes is divided by 4.
    batch_.Run({static_cast<uint32_t*>(target_->pixels), target_->pitch / 4, target_->w, target_->h});
}

// Keeps two clips in step, since either path may draw the command: one in target pixels for the
// batch, one in list pixels for the renderer, whose logical size does its own scaling.
void Painter::SetClip(const DrawCommand& command) {
    if (target_) {
        if (!command.clip) {
            clip_ = {0, 0, target_->w, target_->h};
        } else {
            const Rect& c = *command.clip;
            // Edges are rounded rather than the width, so two clips that meet share the same pixel
            // edge. With scale 2 and offset 10, a clip from 5 to 15 becomes 20 to 40.
            clip_ = {static_cast<int>(std::lround(c.xMin() * scale_ + offsetX_)),
                     static_cast<int>(std::lround(c.yMin() * scale_ + offsetY_)),
                     static_cast<int>(std::lround(c.xMax() * scale_ + offsetX_)),
                     static_cast<int>(std::lround(c.yMax() * scale_ + offsetY_))};
        }
    }
    if (!command.clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = *command.clip;
    const int x0 = static_cast<int>(std::lround(c.xMin())), y0 = static_cast<int>(std::lround(c.yMin()));
    const int x1 = static_cast<int>(std::lround(c.xMax())), y1 = static_cast<int>(std::lround(c.yMax()));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::Copy(Entry& entry, const SDL_Rect& source, const SDL_FRect& destination, const Color& tint, bool flipX,
                   bool flipY) {
    // The direct path only queues the copy. The entry's surface must stay alive until the batch
    // runs, which is why Store flushes before the cache frees pixels.
    if (target_ && entry.surface) {
        FlushRenderer();
        detail::render::BlitOp op;
        op.source = entry.surface;
        // The window is given by its edges, not its size: a source at (8, 4) of 16 x 12 becomes 8,
        // 4, 24, 16.
        op.window = {source.x, source.y, source.x + source.w, source.y + source.h};
        op.x = destination.x * scale_ + offsetX_;
        op.y = destination.y * scale_ + offsetY_;
        op.width = destination.w * scale_;
        op.height = destination.h * scale_;
        op.tint = ToModulation(tint);
        op.flipX = flipX;
        op.flipY = flipY;
        op.clip = clip_;
        batch_.Add(op);
        return;
    }
    FlushBatch();
    SDL_Texture* texture = EnsureTexture(entry);
    if (!texture) return;
    const SDL_Color c = ToSdl(tint);
    // Colour and alpha modulation stick to the texture, which many commands may share, so both are
    // set before each copy.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const bool whole = source.x == 0 && source.y == 0 && source.w == entry.width && source.h == entry.height;
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY) flip |= SDL_FLIP_VERTICAL;
    if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, texture, whole ? nullptr : &source, &destination);
    else SDL_RenderCopyExF(renderer_, texture, whole ? nullptr : &source, &destination, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    rendererPending_ = true;
}

void Painter::Fill(const SDL_FRect& destination, const Color& color) {
    if (target_) {
        FlushRenderer();
        // No source picture is set: the rectangle is painted in the tint alone.
        detail::render::BlitOp op;
        op.x = destination.x * scale_ + offsetX_;
        op.y = destination.y * scale_ + offsetY_;
        op.width = destination.w * scale_;
        op.height = destination.h * scale_;
        op.tint = ToModulation(color);
        op.clip = clip_;
        batch_.Add(op);
        return;
    }
    const SDL_Color c = ToSdl(color);
    // An opaque colour replaces what is below it, so blending is switched off for it.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &destination);
    rendererPending_ = true;
}

void Painter::FillQuad(const DrawCommand& command) {
    if (!command.axisAligned) {
        // The corners run round the quad from the texture's (0, 0), so the fan in DrawGeometry
        // splits it into two triangles.
        static const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        DrawGeometry(command, nullptr, command.quad, uvs, 4);
        return;
    }
    Fill(ToFRect(command.rect), command.color);
}

void Painter::DrawGeometry(const DrawCommand& command, Entry* texture, const Vector2* positions, const Vector2* uvs,
                           size_t count) {
    DrawGeometry(command.color, command.texture.source, texture, positions, uvs, count);
}

void Painter::DrawGeometry(const Color& color, const Rect& s, Entry* texture, const Vector2* positions, const Vector2* uvs,
                           size_t count) {
    // Fewer than three points make no triangle; returning here also keeps the unsigned count - 2
    // below from wrapping round.
    if (count < 3) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices(count);
    for (size_t i = 0; i < count; ++i) {
        vertices[i].position = SDL_FPoint{positions[i].x, positions[i].y};
        vertices[i].color = c;
        // Texture coordinates are relative to the source window: with x 0.25 and width 0.5, a u of
        // 1 lands at 0.75.
        vertices[i].tex_coord = SDL_FPoint{s.x + uvs[i].x * s.width, s.y + uvs[i].y * s.height};
    }
    std::vector<int> indices;
    indices.reserve((count - 2) * 3);
    // Fans out from the first point, which suits convex outlines: four points give the triangles 0
    // 1 2 and 0 2 3.
    for (size_t i = 1; i + 1 < count; ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    FlushBatch();
    SDL_Texture* t = texture ? EnsureTexture(*texture) : nullptr;
    // The colour is already in the vertices, so any tint left on the texture by Copy is reset to
    // white or it would be applied twice. If no texture could be made, the shape is drawn in plain
    // colour.
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    } else {
        // Untextured geometry uses the renderer's draw blend mode, which an opaque fill or the
        // clear may have left at none.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, t, vertices.data(), static_cast<int>(count), indices.data(), static_cast<int>(indices.size()));
    rendererPending_ = true;
}

void Painter::DrawQuad(const DrawCommand& command, Entry& texture) {
    if (!command.axisAligned) {
        static const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        DrawGeometry(command, &texture, command.quad, uvs, 4);
        return;
    }
    const Rect& s = command.texture.source;
    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    const bool inside = s.xMin() >= 0.0f && s.yMin() >= 0.0f && s.xMax() <= 1.0f && s.yMax() <= 1.0f;
    if (inside) {
        // At least one source pixel is taken on each axis, so a very thin window still shows
        // something. A window at x 0.25 with width 0.5 on a 64-pixel picture reads 32 pixels from
        // 16.
        const SDL_Rect src{static_cast<int>(std::lround(s.x * tw)), static_cast<int>(std::lround(s.y * th)),
                           std::max(1, static_cast<int>(std::lround(s.width * tw))),
                           std::max(1, static_cast<int>(std::lround(s.height * th)))};
        // The rect does not say whether the shape is mirrored, so this is read from the corners:
        // corner 0 right of corner 1 flips sideways, corner 0 below corner 3 flips top to bottom.
        const bool flipX = command.quad[0].x > command.quad[1].x;
        const bool flipY = command.quad[0].y > command.quad[3].y;
        Copy(texture, src, ToFRect(command.rect), command.color, flipX, flipY);
        return;
    }
    // A texture window outside the picture repeats it (scrolling raw images): one copy per
    // cell of the repeat the window crosses.
    const Rect& d = command.rect;
    // The cell sizes below are divided by the window's extent, so an empty window draws nothing.
    if (s.width == 0.0f || s.height == 0.0f) return;
    const float x0 = std::min(s.xMin(), s.xMax()), x1 = std::max(s.xMin(), s.xMax());
    const float y0 = std::min(s.yMin(), s.yMax()), y1 = std::max(s.yMin(), s.yMax());
    // Each whole number starts a new repeat. A window from 0.5 to 2.5 over 200 pixels crosses
    // cells 0, 1 and 2, which take 50, 100 and 50 pixels and read the right half, the whole and
    // the left half of the picture.
    for (float cy = std::floor(y0); cy < y1; cy += 1.0f) {
        for (float cx = std::floor(x0); cx < x1; cx += 1.0f) {
            const float u0 = std::max(x0, cx), u1 = std::min(x1, cx + 1.0f);
            const float v0 = std::max(y0, cy), v1 = std::min(y1, cy + 1.0f);
            if (u1 <= u0 || v1 <= v0) continue;
            const SDL_Rect src{static_cast<int>((u0 - cx) * tw), static_cast<int>((v0 - cy) * th),
                               std::max(1, static_cast<int>((u1 - u0) * tw)), std::max(1, static_cast<int>((v1 - v0) * th))};
            const SDL_FRect dst{d.x + (u0 - x0) / (x1 - x0) * d.width, d.y + (v0 - y0) / (y1 - y0) * d.height,
                                (u1 - u0) / (x1 - x0) * d.width, (v1 - v0) / (y1 - y0) * d.height};
            Copy(texture, src, dst, command.color, false, false);
        }
    }
}

void Painter::DrawSliced(const DrawCommand& command, Entry& texture) {
    const Rect& d = command.rect;
    const Vector4& bp = command.borderPixels;  // left, bottom, right, top
    const Vector4& bu = command.borderUv;
    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    // Four cut lines per axis make the nine cells. Borders keep their pixel size on screen and
    // only the middle stretches: a 200-pixel rect with 16-pixel borders is cut at 0, 16, 184 and
    // 200, while a 64-pixel picture with borders of 0.25 is cut at 0, 16, 48 and 64.
    const float dx[4] = {d.xMin(), d.xMin() + bp.x, d.xMax() - bp.z, d.xMax()};
    // The y axis points down, so the top border (w) comes first and the bottom border (y) second.
    const float dy[4] = {d.yMin(), d.yMin() + bp.w, d.yMax() - bp.y, d.yMax()};
    const int sx[4] = {0, static_cast<int>(std::lround(bu.x * tw)), static_cast<int>(std::lround((1.0f - bu.z) * tw)),
                       texture.width};
    const int sy[4] = {0, static_cast<int>(std::lround(bu.w * th)), static_cast<int>(std::lround((1.0f - bu.y) * th)),
                       texture.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !command.fillCenter) continue;
            const SDL_Rect src{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            const SDL_FRect dst{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            // Drops the cells of a zero border, and the middle when the rect is too small to leave
            // room between its borders.
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0.0f || dst.h <= 0.0f) continue;
            Copy(texture, src, dst, command.color, false, false);
        }
    }
}

void Painter::DrawTiled(const DrawCommand& command, Entry& texture) {
    const Rect& d = command.rect;
    const float tw = command.tileSize.x, th = command.tileSize.y;
    // Tiles start at the bottom-left corner, as the engine lays them; the last row and
    // column are cut.
    for (float top = d.yMax() - th, bottomEdge = d.yMax(); bottomEdge > d.yMin(); bottomEdge = top, top -= th) {
        const float y0 = std::max(top, d.yMin());
        // A cut row keeps the lower part of the picture. In a rect 100 high with tiles of 40, rows
        // end at 100, 60 and 20; the last has fraction 0.5 and reads from half the picture's
        // height down.
        const float rowFraction = (bottomEdge - y0) / th;
        for (float x0 = d.xMin(); x0 < d.xMax(); x0 += tw) {
            const float x1 = std::min(x0 + tw, d.xMax());
            // A cut column keeps the left part of the picture, since columns start at the left
            // edge.
            const float columnFraction = (x1 - x0) / tw;
            const SDL_Rect src{0, static_cast<int>(std::lround((1.0f - rowFraction) * texture.height)),
                               std::max(1, static_cast<int>(std::lround(columnFraction * texture.width))),
                               std::max(1, static_cast<int>(std::lround(rowFraction * texture.height)))};
            Copy(texture, src, SDL_FRect{x0, y0, x1 - x0, bottomEdge - y0}, command.color, false, false);
        }
    }
}

void Painter::DrawGlyphs(const DrawCommand& command) {
    static const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    static const Rect whole(0.0f, 0.0f, 1.0f, 1.0f);
    const bool glyphs = Fonts::Available();
    for (const DrawCommand::Glyph& glyph : command.glyphs) {
        // A glyph whose run index is out of range takes the command's own colour.
        const Color color = glyph.run < command.runs.size() ? command.runs[glyph.run].color : command.color;
        // Without fonts, each glyph is shown as a faint block over its quad, at 55% of its alpha.
        if (!glyphs) {
            DrawGeometry(Color(color.r, color.g, color.b, color.a * 0.55f), whole, nullptr, glyph.quad, uvs, 4);
            continue;
        }
        TextSegment segment;
        segment.text = glyph.text;
        segment.style = glyph.style;
        segment.pixels = glyph.pixels;
        Entry* texture = TextTexture(segment, command.font);
        if (!texture) continue;
        const Vector2* q = glyph.quad;
        // Exact comparison is meant: a quad that is turned, skewed, mirrored or empty fails it and
        // is drawn as geometry, which follows its corners.
        const bool upright = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x &&
                             q[1].x > q[0].x && q[3].y > q[0].y;
        if (upright) {
            // Unmoved glyphs land on whole pixels, as the laid-out lines do.
            Copy(*texture, SDL_Rect{0, 0, texture->width, texture->height},
                 SDL_FRect{std::round(q[0].x), std::round(q[0].y), q[1].x - q[0].x, q[3].y - q[0].y}, color, false, false);
        } else {
            DrawGeometry(color, whole, texture, q, uvs, 4);
        }
    }
}

void Painter::DrawText(const DrawCommand& command) {
    if (command.drawGlyphs) {
        DrawGlyphs(command);
        return;
    }
    const std::vector<TextSegment>& segments = LayoutFor(command);
    const bool glyphs = Fonts::Available();
    for (const TextSegment& segment : segments) {
        // A cached layout keeps the colours of the frame it was made in; today's are the runs'.
        const Color color = segment.run < command.runs.size() ? command.runs[segment.run].color : segment.color;
        const float x = command.rect.x + segment.x;
        const float baseline = command.rect.y + segment.baseline;
        // Without fonts, each segment becomes a faint bar standing on the baseline, 0.6 of the
        // font size high: 12 pixels for size 20.
        if (!glyphs) {
            const float h = static_cast<float>(segment.pixels) * 0.6f;
            Fill(SDL_FRect{x, baseline - h, segment.width, h}, Color(color.r, color.g, color.b, color.a * 0.55f));
            continue;
        }
        Entry* texture = TextTexture(segment, command.font);
        TTF_Font* font = Fonts::Get(command.font, segment.style, segment.pixels);
        if (!texture || !font) continue;
        // The layout gives the baseline but a picture is placed by its top, so the font's ascent
        // is taken off: baseline 50 with ascent 18 puts the top at 32. Rounding to whole pixels
        // keeps unscaled text from being blurred.
        const SDL_FRect dst{std::round(x), std::round(baseline - static_cast<float>(TTF_FontAscent(font))),
                            static_cast<float>(texture->width), static_cast<float>(texture->height)};
        Copy(*texture, SDL_Rect{0, 0, texture->width, texture->height}, dst, color, false, false);
    }
}

Painter::Fit Painter::FitInto(int outputWidth, int outputHeight, int width, int height) {
    Fit fit;
    // An empty output or picture gives the identity fit (scale 1, no offset) instead of dividing
    // by zero.
    if (outputWidth <= 0 || outputHeight <= 0 || width <= 0 || height <= 0) return fit;
    const float sx = static_cast<float>(outputWidth) / static_cast<float>(width);
    const float sy = static_cast<float>(outputHeight) / static_cast<float>(height);
    // The smaller ratio lets both sides fit: a 400 x 200 picture in a 1000 x 600 output gets scale
    // 2.5, fills 1000 x 500 and sits 50 pixels down.
    fit.scale = std::min(sx, sy);
    fit.offsetX = std::floor((static_cast<float>(outputWidth) - std::floor(width * fit.scale)) / 2.0f);
    fit.offsetY = std::floor((static_cast<float>(outputHeight) - std::floor(height * fit.scale)) / 2.0f);
    return fit;
}

void Painter::Draw(const DrawList& list) {
    if (!renderer_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // The fit is worked out afresh for each list, as the output or the list may have changed size
    // since the last one.
    scale_ = 1.0f;
    offsetX_ = offsetY_ = 0.0f;
    if (list.width > 0 && list.height > 0 && (outputWidth != list.width || outputHeight != list.height)) {
        SDL_RenderSetLogicalSize(renderer_, list.width, list.height);
        // The same fit the renderer's logical size makes, for what is drawn straight.
        const Fit fit = FitInto(outputWidth, outputHeight, list.width, list.height);
        scale_ = fit.scale;
        offsetX_ = fit.offsetX;
        offsetY_ = fit.offsetY;
    } else {
        // Switches off a logical size that an earlier list may have set.
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
    }

    const SDL_Color background = ToSdl(list.background);
    if (target_) {
        // A command without a clip opens the clip to the whole target, so the background reaches
        // the letterbox bars too.
        DrawCommand clear;
        SetClip(clear);
        // Undoes the fit that Fill applies, so the rectangle covers the target exactly: with scale
        // 2, offset 10 and a target 220 wide, it starts at -5 and is 110 wide, which maps to 0 to
        // 220. The background's own alpha is ignored here, as in the clear below.
        Fill(SDL_FRect{-offsetX_ / scale_, -offsetY_ / scale_, target_->w / scale_, target_->h / scale_},
             Color(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, 1.0f));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer_);
    }

    for (const DrawCommand& command : list.commands) {
        SetClip(command);
        if (command.kind == DrawCommand::Kind::Text) {
            DrawText(command);
            continue;
        }
        bool picture = false;
        Entry* texture = TextureFor(command.texture, command.rect, picture);
        // Polygons are drawn even without a texture, in plain colour, so this comes before the
        // check for null.
        if (command.kind == DrawCommand::Kind::Polygon) {
            std::vector<Vector2> positions, uvs;
            positions.reserve(command.vertices.size());
            uvs.reserve(command.vertices.size());
            for (const DrawCommand::Vertex& v : command.vertices) {
                positions.push_back(v.position);
                uvs.push_back(v.uv);
            }
            DrawGeometry(command, texture, positions.data(), uvs.data(), positions.size());
            continue;
        }
        if (!texture) {
            FillQuad(command);
            continue;
        }
        // The sliced and tiled paths use the whole picture; only DrawQuad applies the command's
        // source window.
        if (command.kind == DrawCommand::Kind::Sliced && picture) DrawSliced(command, *texture);
        else if (command.kind == DrawCommand::Kind::Tiled && picture) DrawTiled(command, *texture);
        else DrawQuad(command, *texture);
    }
    // Whatever is still queued on either side lands before returning, so the target holds the
    // finished frame.
    FlushBatch();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
    rendererPending_ = false;
}

}  // namespace Engine
