#pragma once

#include "engine/render/draw_list.h"

namespace Engine {

// Turns the live scene into a frame's draw list, without touching SDL, so what is drawn
// can be checked without pixels.
//
// The order: the main camera clears its viewport with its background colour; then the
// world pass draws, sorted by sorting layer, then order, then distance from the camera
// (farther first), then the order they became live: sprite renderers, world-space canvases
// and canvases seen through a camera (screen-space camera), each canvas as one block at
// its own sorting layer and order, as the engine the game was written for sorts them. Then
// the overlay canvases (and camera canvases without a camera) by sorting layer and order,
// on top of everything. Inside a canvas, graphics go in hierarchy order.
class DrawListBuilder {
public:
    // The frame as the scene stands now, for the current Screen size (the canvases are
    // brought up to date first).
    static DrawList Build();
};

}  // namespace Engine
