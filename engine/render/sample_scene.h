#pragma once

namespace Engine {

// The scene "Render Sample": a camera over a few world sprites (a star from a PNG, the
// rest placeholder tiles, overlapping by sorting order, one flipped, one turned, one cut
// by a sprite mask) and an overlay canvas with a header, texts (one with a rich-text colour
// tag), a ring (a PNG) filled radially to 0.6, a bar filled to 0.35, a faded panel, a button and a
// scroll list whose rows are clipped by its viewport. Screens and tests render it to check
// the renderer by eye.
inline constexpr const char* kRenderSampleScene = "Render Sample";
void RegisterSampleScene();

}  // namespace Engine
