#pragma once

// Shared between the world and canvas halves of the draw-list builder; not for game code.

#include <optional>

#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/draw_list.h"

namespace Engine {
class Camera;
class Canvas;
class Sprite;
}  // namespace Engine

namespace Engine::detail::render {

// World points to picture pixels (top-left origin, y down). Every view here is
// orthographic, so the map is affine: sampled once per camera from the camera's own
// conversion, then applied with a few multiplications per point.
struct ScreenMap {
    Vector2 origin;
    Vector2 perX, perY, perZ;

    // Overlay canvases: world space is the screen in pixels with y up.
    static ScreenMap ForScreen(float screenHeight);
    static ScreenMap ForCamera(const Camera& camera, float screenHeight);

    Vector2 operator()(const Vector3& world) const {
        return {origin.x + perX.x * world.x + perY.x * world.y + perZ.x * world.z,
                origin.y + perX.y * world.x + perY.y * world.y + perZ.y * world.z};
    }
    Vector2 Local(const Matrix4x4& localToWorld, float x, float y) const {
        return (*this)(localToWorld.MultiplyPoint3x4(Vector3(x, y, 0.0f)));
    }
};

// Picture pixels per local unit along the local x and y axes.
Vector2 PixelScale(const ScreenMap& map, const Matrix4x4& localToWorld);

// The four corners of a local rectangle as a command's quad (picture top-left, top-right,
// bottom-right, bottom-left; local y up becomes picture y down), its box and whether it is
// upright.
void SetQuad(DrawCommand& command, const ScreenMap& map, const Matrix4x4& localToWorld, const Rect& local);
// The same from the local positions of the picture's edges (a flipped picture has its left
// edge on the right).
void SetQuadCorners(DrawCommand& command, const ScreenMap& map, const Matrix4x4& localToWorld, float left, float right,
                    float top, float bottom);
// The box around points.
Rect BoxAround(const Vector2* points, size_t count);
Rect Intersect(const Rect& a, const Rect& b);
// An engine screen rectangle (bottom-left origin) as a picture rectangle.
Rect FlipScreenRect(const Rect& screen, float screenHeight);

// A sprite's picture: its PNG, or its placeholder tile.
DrawTexture TextureOf(const Sprite& sprite);
// A texture by name (raw images): the sprite PNG of that id when there is one, else a tile.
DrawTexture TextureNamed(const std::string& name);

// Appends the graphics a sorting canvas draws.
void AppendCanvas(DrawList& list, const Canvas& canvas, const ScreenMap& map, bool world, int sortingLayer,
                  int sortingOrder, const std::optional<Rect>& clip);

}  // namespace Engine::detail::render
