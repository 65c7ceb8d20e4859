#pragma once

// Drawing straight into an offscreen ARGB8888 picture: the rectangles that make up nearly
// every frame (pictures, tiles, text lines, fills). They are collected into a batch and
// drawn by several threads at once, each owning a band of rows, which is what keeps a full
// phone screen inside the frame budget (a software renderer's blitters alone need more
// than twice that). Turned and fanned shapes still go through the SDL renderer between
// batches. Not for game code.

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace Engine::detail::render {

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

struct BlitTarget {
    uint32_t* pixels = nullptr;
    int stride = 0;  // in pixels
    int width = 0;
    int height = 0;
};

struct Modulation {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool identity() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// One rectangle: a window of an ARGB8888 surface drawn into a rectangle of the target
// (edges rounded to whole pixels), sampled at the nearest pixel, mirrored on request,
// tinted and blended over what is there; or, without a source, one colour. Inside the clip.
struct BlitOp {
    const SDL_Surface* source = nullptr;
    PixelRect window;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    Modulation tint;
    bool flipX = false;
    bool flipY = false;
    PixelRect clip;
};

void Draw(const BlitTarget& target, const BlitOp& op, int bandTop, int bandBottom);

// Rectangles in drawing order. The sources must live until Run returns.
class BlitBatch {
public:
    void Add(const BlitOp& op) { ops_.push_back(op); }
    bool empty() const { return ops_.empty(); }
    // Draws every rectangle, in order within each band of rows, bands in parallel; then
    // the batch is empty.
    void Run(const BlitTarget& target);

private:
    std::vector<BlitOp> ops_;
};

}  // namespace Engine::detail::render
