#pragma once

#include <list>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/software_blit.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture_cache.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

// Draws draw lists through one SDL renderer: the list's screen fills the renderer's output
// (scaled to fit, letterboxed, when the sizes differ). Pictures, placeholder tiles and text
// lines are made once and kept in the texture cache; text layouts are kept too, so a frame
// that shows what the last one showed only copies pixels. Text lines are made in white and
// tinted when drawn, so a fading or recoloured label is not made again.
//
// Given the surface a software renderer draws into, the painter draws rectangles (nearly
// everything) straight into its pixels and leaves only turned and fanned shapes to the
// renderer. The painter must be destroyed before its renderer.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void Draw(const DrawList& list);

    TextureCache& textures() { return textures_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // How a picture of width x height fills an output of another size: scaled to fit and
    // centred (letterboxed), rounded as SDL's renderer places its logical size. An output
    // pixel x shows picture pixel (x - offsetX) / scale.
    struct Fit {
        float scale = 1.0f;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
    };
    static Fit FitInto(int outputWidth, int outputHeight, int width, int height);

    // A placeholder tile in its own pixels (ARGB8888): the rounded tile in the name's
    // colour with its label. The caller frees the surface.
    static SDL_Surface* MakePlaceholderSurface(const std::string& name, int width, int height);

private:
    using Entry = TextureCache::Entry;

    // `picture` tells a loaded PNG from a tile (placeholders are never sliced or tiled).
    Entry* TextureFor(const DrawTexture& texture, const Rect& rect, bool& picture);
    Entry* PlaceholderTexture(const std::string& name, const Rect& rect);
    // The glyph's picture at the size drawn, else (font or glyph missing) the name's tile.
    Entry* GlyphTexture(const DrawTexture& texture, const Rect& rect);
    Entry* TextTexture(const TextSegment& segment, const std::string& font);
    // Keeps new pixels as this painter draws them: a surface when drawing straight into the
    // target, else a texture (the surface is freed).
    Entry* Store(std::string key, SDL_Surface* surface);
    SDL_Texture* EnsureTexture(Entry& entry);
    const std::vector<TextSegment>& LayoutFor(const DrawCommand& command);

    // The two ways every rectangle is drawn.
    void Copy(Entry& entry, const SDL_Rect& source, const SDL_FRect& destination, const Color& tint, bool flipX, bool flipY);
    void Fill(const SDL_FRect& destination, const Color& color);
    // Before straight drawing: shapes the renderer holds land first. Before the renderer
    // draws (or the cache may free pixels): the batch lands first.
    void FlushRenderer();
    void FlushBatch();

    void SetClip(const DrawCommand& command);
    void FillQuad(const DrawCommand& command);
    void DrawQuad(const DrawCommand& command, Entry& texture);
    void DrawGeometry(const DrawCommand& command, Entry* texture, const Vector2* positions, const Vector2* uvs, size_t count);
    void DrawGeometry(const Color& color, const Rect& source, Entry* texture, const Vector2* positions, const Vector2* uvs,
                      size_t count);
    void DrawSliced(const DrawCommand& command, Entry& texture);
    void DrawTiled(const DrawCommand& command, Entry& texture);
    void DrawText(const DrawCommand& command);
    // A text whose glyphs were moved: each glyph's picture stretched over its quad.
    void DrawGlyphs(const DrawCommand& command);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    TextureCache textures_;
    // Straight drawing: list pixels to target pixels, the clip in target pixels, and
    // whether the renderer holds shapes not yet drawn.
    float scale_ = 1.0f;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
    detail::render::PixelRect clip_;
    detail::render::BlitBatch batch_;
    bool rendererPending_ = false;
    std::set<std::string> failedImages_;
    // SDL_image and the codecs it binds (PNG, JPEG, TIFF, WebP and theirs) are opened at the
    // first picture file drawn: a frame of glyphs and tiles never pays their loading.
    bool imagesTried_ = false;
    std::set<std::string> failedGlyphs_;

    struct LayoutNode {
        std::string key;
        std::vector<TextSegment> segments;
    };
    std::list<LayoutNode> layouts_;  // most recently used first
    std::unordered_map<std::string, std::list<LayoutNode>::iterator> layoutIndex_;
};

}  // namespace Engine
