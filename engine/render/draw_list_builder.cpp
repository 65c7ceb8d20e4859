/*
 * Turns the main camera, the sprite renderers and the canvases into one flat list of draw commands
 * in picture pixels, where list order alone decides what covers what. Build gathers sprites and
 * camera canvases as items, sorts them together and appends them after the camera's clear, then
 * appends the overlay canvases. World points reach the picture through a ScreenMap, which the quad
 * helpers apply to local corners. The texture helpers only choose what fills a quad and load no
 * pixels. The one thing kept between frames is the path cache inside TextureNamed.
 */
#include "engine/render/draw_list_builder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/sprite_captions.h"
#include "engine/assets/sprites.h"
#include "engine/render/draw_list_internal.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_registry.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "engine/world/sorting_layers.h"
#include "engine/world/sprite_renderer.h"

namespace Engine::detail::render {

// World y 0 is the bottom edge, so it lands on screenHeight and each unit up subtracts one: at
// height 1080 the point (100, 200) maps to (100, 880). With perZ at zero, depth does not move a
// point.
ScreenMap ScreenMap::ForScreen(float screenHeight) {
    ScreenMap map;
    map.origin = Vector2(0.0f, screenHeight);
    map.perX = Vector2(1.0f, 0.0f);
    map.perY = Vector2(0.0f, -1.0f);
    map.perZ = Vector2(0.0f, 0.0f);
    return map;
}

// Samples the camera's conversion at the world origin and one unit along each axis; the
// differences are the columns of the affine map. Four samples describe the view only while it is
// orthographic, since a perspective view needs a divide per point.
ScreenMap ScreenMap::ForCamera(const Camera& camera, float screenHeight) {
    auto at = [&](const Vector3& world) {
        const Vector3 s = camera.WorldToScreenPoint(world);
        // The flip happens inside the sample, so the axis columns already carry it and a mapped
        // point must not be flipped again.
        return Vector2(s.x, screenHeight - s.y);
    };
    ScreenMap map;
    map.origin = at(Vector3(0, 0, 0));
    map.perX = at(Vector3(1, 0, 0)) - map.origin;
    map.perY = at(Vector3(0, 1, 0)) - map.origin;
    map.perZ = at(Vector3(0, 0, 1)) - map.origin;
    return map;
}

// Measures the mapped unit axes by length, so turns and mirrors do not change the result: a scale
// of 2 under a view of 50 pixels per unit gives 100, upright or turned.
Vector2 PixelScale(const ScreenMap& map, const Matrix4x4& localToWorld) {
    const Vector2 o = map.Local(localToWorld, 0.0f, 0.0f);
    return {(map.Local(localToWorld, 1.0f, 0.0f) - o).magnitude(), (map.Local(localToWorld, 0.0f, 1.0f) - o).magnitude()};
}

Rect BoxAround(const Vector2* points, size_t count) {
    if (count == 0) return Rect();
    // Starting from the first point rather than from zero keeps a box far from the corner from
    // stretching back to it.
    Vector2 lo = points[0], hi = points[0];
    for (size_t i = 1; i < count; ++i) {
        lo = Vector2::Min(lo, points[i]);
        hi = Vector2::Max(hi, points[i]);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin()), yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The top edge becomes the new y: on a screen 600 high, a rectangle at y 100 with height 200 moves
// to y 600 - 300 = 300.
Rect FlipScreenRect(const Rect& screen, float screenHeight) {
    return Rect(screen.x, screenHeight - screen.yMax(), screen.width, screen.height);
}

void SetQuad(DrawCommand& command, const ScreenMap& map, const Matrix4x4& localToWorld, const Rect& local) {
    SetQuadCorners(command, map, localToWorld, local.xMin(), local.xMax(), local.yMax(), local.yMin());
}

// The corners follow the picture, not the screen, so a mirrored picture has quad[0] on the right.
// The box is taken from the mapped corners and stays properly ordered whatever the flip or turn.
void SetQuadCorners(DrawCommand& command, const ScreenMap& map, const Matrix4x4& localToWorld, float left, float right,
                    float top, float bottom) {
    command.quad[0] = map.Local(localToWorld, left, top);
    command.quad[1] = map.Local(localToWorld, right, top);
    command.quad[2] = map.Local(localToWorld, right, bottom);
    command.quad[3] = map.Local(localToWorld, left, bottom);
    command.rect = BoxAround(command.quad, 4);
    // Upright (maybe mirrored): the top edge is level and the left edge plumb. Tiny float
    // noise from a composed matrix does not count as a turn.
    constexpr float kTolerance = 0.01f;
    // A quarter turn fails because its top edge is no longer level. A mirrored quad or a half turn
    // passes, so the direction of the picture has to be read from the corners.
    const Vector2* q = command.quad;
    command.axisAligned = std::fabs(q[0].y - q[1].y) < kTolerance && std::fabs(q[3].y - q[2].y) < kTolerance &&
                          std::fabs(q[0].x - q[3].x) < kTolerance && std::fabs(q[1].x - q[2].x) < kTolerance;
}

// A picture file wins over a glyph, and the placeholder is the last resort. The source window
// keeps its default, the whole picture.
DrawTexture TextureOf(const Sprite& sprite) {
    DrawTexture texture;
    texture.name = sprite.name();
    if (sprite.imageFile()) {
        texture.kind = DrawTexture::Kind::Image;
        texture.file = *sprite.imageFile();
    } else if (!sprite.glyph().empty()) {
        texture.kind = DrawTexture::Kind::Glyph;
        texture.glyph = sprite.glyph();
        texture.level = sprite.level();
        texture.caption = SpriteCaptions::Of(sprite.name());
    } else {
        texture.kind = DrawTexture::Kind::Placeholder;
    }
    return texture;
}

DrawTexture TextureNamed(const std::string& name) {
    // Raw images ask every frame; the answer only changes with the assets folder.
    struct Known {
        // The asset root the paths were looked up under; when the number differs, every kept path
        // is void.
        uint64_t generation = 0;
        std::unordered_map<std::string, std::filesystem::path> files;  // empty: no picture
    };
    // Shared by all calls and not locked, so calls must stay on one thread.
    static Known known;
    // Past 4096 names the whole map is dropped and refilled on demand. This comes before the
    // lookup because clearing would invalidate the iterator.
    if (known.generation != Assets::RootGeneration() || known.files.size() > 4096) {
        known.files.clear();
        known.generation = Assets::RootGeneration();
    }
    // A name without a picture is stored with an empty path, so misses are remembered as well as
    // hits.
    auto it = known.files.find(name);
    if (it == known.files.end())
        it = known.files.emplace(name, Sprites::HasImage(name) ? Sprites::ImagePathOf(name) : std::filesystem::path()).first;
    DrawTexture texture;
    texture.name = name;
    texture.kind = it->second.empty() ? DrawTexture::Kind::Placeholder : DrawTexture::Kind::Image;
    texture.file = it->second;
    return texture;
}

}  // namespace Engine::detail::render

namespace Engine {

namespace {

using namespace detail::render;

// One block of the world pass: a sprite or a whole canvas.
struct WorldItem {
    // The layer's place in drawing order, already translated from its id or name.
    int layer = 0;
    int order = 0;
    // Distance along the main camera's forward axis, or the plane distance of a screen-space
    // camera canvas; larger is farther.
    float depth = 0.0f;
    // Exactly one of sprite and canvas is set, and the drawing loop branches on it.
    const SpriteRenderer* sprite = nullptr;
    const Canvas* canvas = nullptr;
    // Set together with canvas; it may be a camera other than the main one.
    const Camera* canvasCamera = nullptr;
};

// Strict comparisons: a box that only touches the edge does not overlap, so a sprite ending at x 0
// is left out of a view that starts there.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMax() > b.xMin() && a.xMin() < b.xMax() && a.yMax() > b.yMin() && a.yMin() < b.yMax();
}

// The picture box around the masks that let a sprite at that sorting show through them;
// nullopt when none does.
std::optional<Rect> SpriteMaskClip(const ScreenMap& map, int layerId, int order) {
    std::optional<Rect> box;
    for (const SpriteMask* mask : SpriteMask::ActiveMasks()) {
        if (!mask->sprite() || !mask->AffectsSorting(layerId, order)) continue;
        const Bounds b = mask->bounds();
        const Vector3 lo = b.min(), hi = b.max();
        // Only the corners on the lo.z plane are mapped; the depth of the bounds plays no part.
        const Vector2 corners[4] = {map(Vector3(lo.x, lo.y, lo.z)), map(Vector3(hi.x, lo.y, lo.z)),
                                    map(Vector3(lo.x, hi.y, lo.z)), map(Vector3(hi.x, hi.y, lo.z))};
        const Rect r = BoxAround(corners, 4);
        if (!box) {
            box = r;
        } else {
            // A clip is a single rectangle, so several masks merge into the box around them: 0..10
            // and 20..30 become 0..30, gap included.
            box = Rect::MinMaxRect(std::min(box->xMin(), r.xMin()), std::min(box->yMin(), r.yMin()),
                                   std::max(box->xMax(), r.xMax()), std::max(box->yMax(), r.yMax()));
        }
    }
    return box;
}

// The renderer must have a sprite, which Build checks while gathering. Nothing is appended when
// the sprite is out of view, masked away or fully transparent.
void AppendSprite(DrawList& list, const SpriteRenderer& renderer, const ScreenMap& map, const WorldItem& item,
                  const Rect& view, const std::optional<Rect>& viewClip) {
    const Sprite* sprite = renderer.sprite();
    // Simple mode takes the sprite's own size; the renderer's size counts only in the other modes.
    const Vector2 size = renderer.drawMode() == SpriteDrawMode::Simple ? sprite->worldSize() : renderer.size();
    const Vector2 pivot = sprite->pivot();
    // The unflipped rectangle; a flip mirrors the picture about the object's origin, so the
    // picture's corners swap sides instead of the rectangle moving.
    const Rect local(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    const Matrix4x4 m = renderer.transform()->localToWorldMatrix();

    DrawCommand command;
    // With pivot x 0.25 and width 4 the local range is -1..3; flipped, left becomes 1 and right
    // -3, so the picture covers -3..1 with its left edge on the right.
    const float left = renderer.flipX() ? -local.xMin() : local.xMin();
    const float right = renderer.flipX() ? -local.xMax() : local.xMax();
    const float top = renderer.flipY() ? -local.yMax() : local.yMax();
    const float bottom = renderer.flipY() ? -local.yMin() : local.yMin();
    SetQuadCorners(command, map, m, left, right, top, bottom);
    if (!Overlaps(command.rect, view)) return;

    std::optional<Rect> clip = viewClip;
    if (renderer.maskInteraction() == SpriteMaskInteraction::VisibleInsideMask) {
        const std::optional<Rect> maskBox = SpriteMaskClip(map, renderer.sortingLayerID(), renderer.sortingOrder());
        // A sprite visible only inside masks has nothing to show when no mask applies to its
        // sorting.
        if (!maskBox) return;
        clip = clip ? Intersect(*clip, *maskBox) : *maskBox;
        if (clip->width <= 0.0f || clip->height <= 0.0f) return;
    }

    command.name = renderer.gameObject()->name();
    command.world = true;
    command.sortingLayer = item.layer;
    command.sortingOrder = item.order;
    // The two colours multiply, so zero alpha in either one drops the command.
    command.color = renderer.color() * renderer.EffectiveColor("_Color");
    if (command.color.a <= 0.0f) return;
    command.texture = TextureOf(*sprite);
    command.clip = clip;
    const Vector4 border = sprite->border();
    // Sliced mode without any border stays a plain stretched quad, the command's default kind.
    const bool hasBorder = border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    if (renderer.drawMode() == SpriteDrawMode::Sliced && hasBorder) {
        const Vector2 scale = PixelScale(map, m);
        const float ppu = sprite->pixelsPerUnit();
        command.kind = DrawCommand::Kind::Sliced;
        // Border pixels over pixels per unit give local units, and the scale turns those into
        // screen pixels: 16 / 100 * 50 = 8. Left and right use the x scale, bottom and top the y
        // scale.
        command.borderPixels = Vector4(border.x / ppu * scale.x, border.y / ppu * scale.y, border.z / ppu * scale.x,
                                       border.w / ppu * scale.y);
        const Vector2 pixels = sprite->rect().size();
        // The same border as a share of the sprite's rectangle: 16 of 64 pixels is 0.25.
        command.borderUv = Vector4(border.x / pixels.x, border.y / pixels.y, border.z / pixels.x, border.w / pixels.y);
    } else if (renderer.drawMode() == SpriteDrawMode::Tiled && command.texture.kind == DrawTexture::Kind::Image) {
        // Only real pictures repeat; a placeholder or glyph in tiled mode stays one stretched
        // quad.
        const Vector2 scale = PixelScale(map, m);
        command.kind = DrawCommand::Kind::Tiled;
        // One tile is the sprite's natural size on screen, so a larger renderer size gives more
        // tiles, not bigger ones.
        command.tileSize = Vector2(sprite->worldSize().x * scale.x, sprite->worldSize().y * scale.y);
    }
    list.commands.push_back(std::move(command));
}

// Build uses this test in both passes with opposite sense, so no canvas is drawn twice.
bool DrawnThroughCamera(const Canvas& canvas) {
    const RenderMode mode = canvas.renderMode();
    if (mode == RenderMode::WorldSpace) return true;
    return mode == RenderMode::ScreenSpaceCamera && canvas.rootCanvas()->worldCamera() != nullptr;
}

}  // namespace

DrawList DrawListBuilder::Build() {
    Canvas::ForceUpdateCanvases();
    GraphicRegistry::EnsureCurrent();

    DrawList list;
    list.width = Screen::width();
    list.height = Screen::height();
    const float height = static_cast<float>(list.height);
    const Rect screen(0.0f, 0.0f, static_cast<float>(list.width), height);

    const Camera* camera = Camera::main();
    const std::vector<Canvas*>& canvases = GraphicRegistry::SortingCanvases();
    // Without a main camera the clear and the whole world pass are skipped, camera canvases
    // included; overlays are still drawn over the list's background.
    if (camera) {
        const ScreenMap map = ScreenMap::ForCamera(*camera, height);
        const Rect view = FlipScreenRect(camera->pixelRect(), height);
        const bool fullView = view == screen;
        // No clip is set when the viewport covers the whole screen.
        const std::optional<Rect> viewClip = fullView ? std::nullopt : std::optional<Rect>(view);

        // The clear is an ordinary quad over the viewport; outside it the list's background stays
        // visible.
        DrawCommand clear;
        clear.name = camera->gameObject()->name();
        clear.world = true;
        clear.rect = view;
        clear.quad[0] = Vector2(view.xMin(), view.yMin());
        clear.quad[1] = Vector2(view.xMax(), view.yMin());
        clear.quad[2] = Vector2(view.xMax(), view.yMax());
        clear.quad[3] = Vector2(view.xMin(), view.yMax());
        // A screenshot has nothing behind it, so the background is always opaque.
        clear.color = camera->backgroundColor();
        clear.color.a = 1.0f;
        list.commands.push_back(clear);

        const Vector3 eye = camera->transform()->position();
        const Vector3 forward = camera->transform()->forward();
        std::vector<WorldItem> items;
        for (const Renderer* renderer : Renderer::ActiveRenderers()) {
            const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
            // Other renderer kinds and renderers without a sprite stop here, which lets
            // AppendSprite use the sprite unchecked.
            if (!sprite || !sprite->sprite()) continue;
            const int layer = sprite->gameObject()->layer();
            // One bit per object layer: layer 5 tests bit value 32. This is the game object's
            // layer, not its sorting layer.
            if ((camera->cullingMask() & (1 << layer)) == 0) continue;
            WorldItem item;
            item.layer = SortingLayers::GetLayerValueFromID(sprite->sortingLayerID());
            item.order = sprite->sortingOrder();
            // A projection, not a straight distance: an object 10 ahead and 3 to the side has
            // depth 10, like one directly ahead.
            item.depth = Vector3::Dot(sprite->transform()->position() - eye, forward);
            item.sprite = sprite;
            items.push_back(item);
        }
        for (const Canvas* canvas : canvases) {
            if (!DrawnThroughCamera(*canvas)) continue;
            const Camera* through = canvas->eventCamera();
            // A canvas whose camera is off is not drawn at all; it does not fall back to the
            // overlays.
            if (!through || !through->isActiveAndEnabled()) continue;
            WorldItem item;
            item.layer = SortingLayers::GetLayerValueFromName(canvas->sortingLayerName());
            item.order = canvas->sortingOrder();
            item.depth = canvas->renderMode() == RenderMode::ScreenSpaceCamera
                             ? canvas->rootCanvas()->planeDistance()
                             : Vector3::Dot(canvas->transform()->position() - eye, forward);
            item.canvas = canvas;
            item.canvasCamera = through;
            items.push_back(item);
        }
        // Stability decides full ties: items keep the order they were gathered in, so sprites come
        // before canvases. Greater depth goes first so that nearer items cover it.
        std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.depth > b.depth;
        });
        for (const WorldItem& item : items) {
            if (item.sprite) {
                AppendSprite(list, *item.sprite, map, item, view, viewClip);
            } else {
                // A canvas seen through another camera needs that camera's map, but the clip
                // passed on is still the main camera's viewport.
                const ScreenMap canvasMap = item.canvasCamera == camera ? map : ScreenMap::ForCamera(*item.canvasCamera, height);
                AppendCanvas(list, *item.canvas, canvasMap, true, item.layer, item.order, viewClip);
            }
        }
    }

    struct Overlay {
        int layer;
        int order;
        const Canvas* canvas;
    };
    std::vector<Overlay> overlays;
    for (const Canvas* canvas : canvases) {
        if (DrawnThroughCamera(*canvas)) continue;
        overlays.push_back({SortingLayers::GetLayerValueFromName(canvas->sortingLayerName()), canvas->sortingOrder(), canvas});
    }
    // Overlays have no depth; equal layer and order keep the order of the registry.
    std::stable_sort(overlays.begin(), overlays.end(), [](const Overlay& a, const Overlay& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    const ScreenMap screenMap = ScreenMap::ForScreen(height);
    // Overlays get no clip, so they may draw outside the camera's viewport.
    for (const Overlay& overlay : overlays)
        AppendCanvas(list, *overlay.canvas, screenMap, false, overlay.layer, overlay.order, std::nullopt);
    return list;
}

}  // namespace Engine
