/*
 * Holds the settings of a sprite-drawing graphic and turns them into the sizes layout asks for and
 * the polygon to fill. Setters ignore unchanged or refuse invalid values, then mark the layout too
 * if the preferred size may change, or just the looks if not. FillPolygon starts from drawingRect,
 * builds the shape in 0 to 1 coordinates, with MakePie and PiePolygon for the radial methods, and
 * maps it onto that rectangle.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Image::SetSprite(Sprite* value) {
    if (sprite_.get() == value) return;
    sprite_ = value;
    SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* value) {
    if (overrideSprite_.get() == value) return;
    overrideSprite_ = value;
    SetAllDirty();
}

Sprite* Image::activeSprite() const {
    if (Sprite* s = overrideSprite_.get()) return s;
    return sprite_.get();
}

void Image::SetType(Type value) {
    if (type_ == value) return;
    type_ = value;
    SetAllDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (preserveAspect_ == value) return;
    preserveAspect_ = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (fillCenter_ == value) return;
    fillCenter_ = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    if (fillMethod_ == value) return;
    fillMethod_ = value;
    // The old origin may be out of range for the new method: 3 is valid for a radial fill but not
    // for a horizontal one.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // std::clamp lets NaN through, and NaN never equals the stored amount, so it has to be stopped
    // first.
    if (std::isnan(value)) {
        Log::Error("Image fill amount refused: not a number");
        return;
    }
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (fillAmount_ == clamped) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (fillClockwise_ == value) return;
    fillClockwise_ = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    // MakePie indexes four-entry tables with the origin, so this range check also keeps those
    // reads in bounds.
    const int limit = fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical ? 1 : 3;
    if (value < 0 || value > limit) {
        Log::Error("Image fill origin " + std::to_string(value) + " refused: this fill method takes 0 to " + std::to_string(limit));
        return;
    }
    if (fillOrigin_ == value) return;
    fillOrigin_ = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // Written as a negated comparison so that NaN is refused as well; the value ends up in a
    // divisor.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Error("Image pixels per unit multiplier refused: it must be a positive number");
        return;
    }
    pixelsPerUnitMultiplier_ = value;
    SetAllDirty();
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 gives 2, so 128
// pixels become 64 units. Without a sprite or a canvas, 100 stands in for its part.
float Image::pixelsPerUnit() const {
    const Sprite* s = activeSprite();
    const float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / reference * pixelsPerUnitMultiplier_;
}

bool Image::hasBorder() const {
    const Sprite* s = activeSprite();
    if (!s) return false;
    const Vector4& b = s->border();
    return b.x != 0.0f || b.y != 0.0f || b.z != 0.0f || b.w != 0.0f;
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // The anchors are brought together first, because the size delta is the full size only when
    // they coincide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(s->rect().width / ppu, s->rect().height / ppu));
    SetAllDirty();
}

float Image::preferredWidth() const {
    const Sprite* s = activeSprite();
    if (!s) return 0.0f;
    // Sliced and tiled images ask only for their left and right borders, as the middle can take
    // any width.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = activeSprite();
    if (!s) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

// Accepts every point, so neither the fill amount nor the aspect-fitted rectangle narrows the hit
// area here.
bool Image::IsRaycastLocationValid(const Vector2&, const Camera*) const { return true; }

Rect Image::drawingRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return Rect();
    Rect r = rt->rect();
    const Sprite* s = activeSprite();
    if (!preserveAspect_ || !s || (type_ != Type::Simple && type_ != Type::Filled)) return r;
    const Vector2 size = s->rect().size();
    if (size.x <= 0.0f || size.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    const float spriteRatio = size.x / size.y;
    const float rectRatio = r.width / r.height;
    // A 200 by 100 sprite in a 100 by 100 rectangle keeps the width and drops to height 50. The
    // pivot shares out the freed space: at 0.5 the image moves up by 25, at 0 it stays at the
    // bottom.
    if (spriteRatio > rectRatio) {
        const float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * rt->pivot().y;
    } else {
        const float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * rt->pivot().x;
    }
    return r;
}

namespace {

constexpr float kPi = 3.14159265358979323846f;

// A pie in a space where every quadrant around the centre is a unit square: `lo`/`hi` bound
// that box (the centre is the origin), angles in degrees.
struct Pie {
    Vector2 centre;  // in normalised rectangle coordinates
    Vector2 scale;   // normalised coordinates to pie space
    Vector2 lo, hi;
    float start = 0.0f;
    float sweep = 0.0f;  // signed: negative is clockwise
};

// Follows a ray from the pie's centre to the nearest side of the box: in a box from -1 to 1, 45
// degrees reaches (1, 1) and 30 degrees about (1, 0.577).
Vector2 BoundaryPoint(const Pie& pie, float degrees) {
    const float radians = degrees * kPi / 180.0f;
    float dx = std::cos(radians), dy = std::sin(radians);
    // The float cosine of 90 degrees is slightly negative, not zero. For a pie centred on the left
    // side, where lo.x is 0, that would give t = 0 and collapse the point onto the centre.
    if (std::fabs(dx) < 1e-6f) dx = 0.0f;
    if (std::fabs(dy) < 1e-6f) dy = 0.0f;
    float t = 1e30f;
    if (dx > 0.0f) t = std::min(t, pie.hi.x / dx);
    if (dx < 0.0f) t = std::min(t, pie.lo.x / dx);
    if (dy > 0.0f) t = std::min(t, pie.hi.y / dy);
    if (dy < 0.0f) t = std::min(t, pie.lo.y / dy);
    if (t >= 1e30f) t = 0.0f;
    return Vector2(dx * t, dy * t);
}

// Lists the centre, the point where the sweep starts, the box corners it passes and the point
// where it ends, in sweep order.
std::vector<Vector2> PiePolygon(const Pie& pie) {
    std::vector<Vector2> points{Vector2::zero(), BoundaryPoint(pie, pie.start)};
    const float direction = pie.sweep < 0.0f ? -1.0f : 1.0f;
    const float extent = std::fabs(pie.sweep);
    std::vector<std::pair<float, Vector2>> corners;
    for (const Vector2& c : {Vector2(pie.lo.x, pie.lo.y), Vector2(pie.hi.x, pie.lo.y), Vector2(pie.hi.x, pie.hi.y), Vector2(pie.lo.x, pie.hi.y)}) {
        // A corner that is the pie's own centre has no direction and is already the first point.
        if (std::fabs(c.x) < 1e-6f && std::fabs(c.y) < 1e-6f) continue;
        const float angle = std::atan2(c.y, c.x) * 180.0f / kPi;
        // Degrees from the start to the corner, measured in the direction of the sweep and wrapped
        // to 0 to 360. Corners at either end are left out because BoundaryPoint already supplies
        // them.
        float along = std::fmod(direction * (angle - pie.start), 360.0f);
        if (along < 0.0f) along += 360.0f;
        if (along > 1e-4f && along < extent - 1e-4f) corners.emplace_back(along, c);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [along, c] : corners) points.push_back(c);
    points.push_back(BoundaryPoint(pie, pie.start + pie.sweep));
    // Back to normalised rectangle coordinates.
    for (Vector2& p : points) p = Vector2(p.x / pie.scale.x + pie.centre.x, p.y / pie.scale.y + pie.centre.y);
    return points;
}

Pie MakePie(Image::FillMethod method, int origin, bool clockwise, float fill) {
    Pie pie;
    float cwStart = 0.0f, extent = 0.0f;
    switch (method) {
        case Image::FillMethod::Radial90: {
            static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            pie.centre = corners[origin];
            pie.scale = Vector2(1, 1);
            extent = 90.0f;
            cwStart = 90.0f - 90.0f * static_cast<float>(origin);
            break;
        }
        case Image::FillMethod::Radial180: {
            static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            pie.centre = edges[origin];
            // Only the direction along the edge is doubled, since the centre halves the rectangle
            // that way alone.
            pie.scale = origin % 2 == 0 ? Vector2(2, 1) : Vector2(1, 2);
            extent = 180.0f;
            cwStart = 180.0f - 90.0f * static_cast<float>(origin);
            break;
        }
        default:
            pie.centre = Vector2(0.5f, 0.5f);
            pie.scale = Vector2(2, 2);
            extent = 360.0f;
            cwStart = -90.0f + 90.0f * static_cast<float>(origin);
            break;
    }
    pie.lo = Vector2(-pie.centre.x * pie.scale.x, -pie.centre.y * pie.scale.y);
    pie.hi = Vector2((1.0f - pie.centre.x) * pie.scale.x, (1.0f - pie.centre.y) * pie.scale.y);
    // A pie from a corner or an edge starts counter-clockwise fills from the far side; a
    // full circle starts both ways at its origin.
    const bool full = method == Image::FillMethod::Radial360;
    // Counter-clockwise, the same Radial90 starts at 0 and rises towards 90, so both directions
    // cover the same quadrant at full fill.
    pie.start = clockwise || full ? cwStart : cwStart - extent;
    pie.sweep = (clockwise ? -extent : extent) * fill;
    return pie;
}

}  // namespace

std::vector<Vector2> Image::FillPolygon() const {
    const Rect r = drawingRect();
    auto toLocal = [&r](const Vector2& n) { return Vector2(r.x + n.x * r.width, r.y + n.y * r.height); };
    std::vector<Vector2> normalised;
    // Types other than Filled ignore the fill amount and give the whole rectangle; a full radial
    // fill still goes through the pie code.
    if (type_ != Type::Filled ||
        (fillAmount_ >= 1.0f && (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical))) {
        normalised = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    } else if (fillAmount_ <= 0.0f) {
        return {};
    } else if (fillMethod_ == FillMethod::Horizontal) {
        // Origin 1 fills from the far side: an amount of 0.25 covers 0.75 to 1.
        const float a = fillOrigin_ == 1 ? 1.0f - fillAmount_ : 0.0f, b = fillOrigin_ == 1 ? 1.0f : fillAmount_;
        normalised = {{a, 0}, {b, 0}, {b, 1}, {a, 1}};
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float a = fillOrigin_ == 1 ? 1.0f - fillAmount_ : 0.0f, b = fillOrigin_ == 1 ? 1.0f : fillAmount_;
        normalised = {{0, a}, {1, a}, {1, b}, {0, b}};
    } else {
        normalised = PiePolygon(MakePie(fillMethod_, fillOrigin_, fillClockwise_, fillAmount_));
    }
    std::vector<Vector2> points;
    points.reserve(normalised.size());
    for (const Vector2& n : normalised) points.push_back(toLocal(n));
    return points;
}

}  // namespace Engine
