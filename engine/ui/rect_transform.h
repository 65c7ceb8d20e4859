#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"

namespace Engine {

// The transform of a UI object: a rectangle placed inside its parent's rectangle by anchors
// (fractions of the parent rectangle), a pivot (the fraction of its own rectangle that sits
// at its position), an anchored position (the pivot relative to the anchors' reference
// point) and a size delta (the size beyond the span of the anchors).
//
// The rect values are the source of truth; the local position follows from them whenever
// they or the parent's rectangle change, and setting the local or world position rewrites the
// anchored position. Under a parent that is not a rect transform (or at the root) the parent
// rectangle is a point at the parent's origin: the size is the size delta.
//
// SetParent keeps the world position when the local position was rewritten (world position
// stays) and the anchored position otherwise, as Instantiate under a parent does. An object
// made with CreateWith under a parent takes its place from its anchors the first time any
// rect value is read or written (or when its parent's rectangle changes).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    const Vector2& pivot() const { return pivot_; }
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    // The lower-left and upper-right corners relative to the lower-left and upper-right
    // anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The rectangle in local space: its position is the lower-left corner relative to the
    // pivot.
    Rect rect() const;
    // Corners in local and world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, then sits `inset` from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors, anchored position and size delta in one step (layout groups place children
    // with it); the pivot stays.
    void SetRectValues(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& anchoredPosition,
                       const Vector2& sizeDelta);
    // Brings the local position in line with the rect values now (normally automatic).
    void ForceUpdateRectTransforms();

    // The size of the parent's rectangle (zero under a parent that is not a rect transform).
    Vector2 parentSize() const;

    // World matrices cached until any rect transform changes; the hit tests of a pointer
    // over many graphics read these. A chain with a plain transform above it is not cached
    // (plain transforms do not report their moves) and costs a full walk.
    const Matrix4x4& cachedLocalToWorld() const;
    const Matrix4x4& cachedWorldToLocal() const;
    // The box around the world corners in the world's x and y (for an overlay canvas, the
    // screen); cached with the matrices.
    const Rect& cachedWorldBox() const;

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    Vector2 ReferencePoint(const Rect& parentRect) const;
    void Sync() const;
    void AdoptParent(Transform* parent);
    void Apply();
    void NotifyDimensionsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};

    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    Vector3 lastLocal_{0.0f, 0.0f, 0.0f};
    const Transform* syncedParent_ = nullptr;  // compared, never followed
    Ref<Transform> syncedParentRef_;
    bool synced_ = false;
    bool applying_ = false;

    struct MatrixCache {
        uint64_t epoch = 0;  // 0: not valid
        bool pure = false;
        bool hasInverse = false;
        bool hasBox = false;
        Rect box;
        Matrix4x4 localToWorld;
        Matrix4x4 worldToLocal;
    };
    mutable MatrixCache cache_;
};

}  // namespace Engine
