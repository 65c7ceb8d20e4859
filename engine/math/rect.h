#pragma once

#include <ostream>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine {

// An axis-aligned rectangle from its minimum corner (x, y) and its size. Edges are read
// with xMin() .. yMax(); SetXMin and the other edge setters move one edge and keep the
// opposite one where it was, changing the size. Contains is half-open: the minimum edges
// are inside, the maximum edges are not. Equality is exact.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr void SetXMin(float value) {
        float oldMax = xMax();
        x = value;
        width = oldMax - x;
    }
    constexpr void SetYMin(float value) {
        float oldMax = yMax();
        y = value;
        height = oldMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr void SetPosition(const Vector2& value) {
        x = value.x;
        y = value.y;
    }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void SetSize(const Vector2& value) {
        width = value.x;
        height = value.y;
    }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the rectangle so its centre is there; the size stays.
    constexpr void SetCenter(const Vector2& value) {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr void SetMin(const Vector2& value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr void SetMax(const Vector2& value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }

    constexpr bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // z is ignored. With allowInverse a rectangle of negative width or height still
    // contains the points between its edges.
    constexpr bool Contains(const Vector3& point, bool allowInverse = false) const {
        if (!allowInverse) return Contains(Vector2(point.x, point.y));
        bool insideX = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                       (width >= 0.0f && point.x >= xMin() && point.x < xMax());
        bool insideY = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                       (height >= 0.0f && point.y >= yMin() && point.y < yMax());
        return insideX && insideY;
    }
    // True when the interiors meet; rectangles that only touch along an edge do not.
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    constexpr bool Overlaps(const Rect& other, bool allowInverse) const {
        if (!allowInverse) return Overlaps(other);
        return Ordered(*this).Overlaps(Ordered(other));
    }

    // A point from coordinates normalised to the rectangle ((0,0) the minimum corner,
    // (1,1) the maximum), clamped to it; and back.
    static constexpr Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized) {
        return {Mathf::Lerp(rect.x, rect.xMax(), normalized.x), Mathf::Lerp(rect.y, rect.yMax(), normalized.y)};
    }
    static constexpr Vector2 PointToNormalized(const Rect& rect, const Vector2& point) {
        return {Mathf::InverseLerp(rect.x, rect.xMax(), point.x), Mathf::InverseLerp(rect.y, rect.yMax(), point.y)};
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

private:
    static constexpr Rect Ordered(Rect rect) {
        if (rect.width < 0.0f) {
            rect.x += rect.width;
            rect.width = -rect.width;
        }
        if (rect.height < 0.0f) {
            rect.y += rect.height;
            rect.height = -rect.height;
        }
        return rect;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Rect& rect) {
    os << "Rect";
    MathDetail::WriteTuple(os, rect.x, rect.y, rect.width, rect.height);
    return os;
}

}  // namespace Engine
