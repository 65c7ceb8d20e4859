/*
 * Keeps a rectangle, its anchors and its local position in agreement. Setters and parent changes
 * lead to Apply, which derives the rectangle and the position and passes a changed rectangle down
 * to the children; a position written from outside goes the other way, through OnTransformChanged,
 * into the anchored position. Sync adopts a new parent lazily, so it has to run before rect values
 * are used. The applying_ flag and lastLocal_ tell the class's own position writes from outside
 * ones, and a shared epoch dates the cached world matrices.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_internal.h"

namespace Engine {

namespace {

// Exact on purpose: even a tiny rewrite of the local position counts as a move.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

RectTransform* AsRect(Transform* t) { return ComponentAs<RectTransform>(t); }

}  // namespace

// --- placement -------------------------------------------------------------------------

Rect RectTransform::ParentRect() const {
    // Calls rect() rather than reading rect_, so the parent is synced first.
    if (const RectTransform* p = AsRect(parent())) return p->rect();
    return Rect();
}

Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
    const Vector2 refMin = parentRect.min() + Vector2::Scale(anchorMin_, parentRect.size());
    const Vector2 refMax = parentRect.min() + Vector2::Scale(anchorMax_, parentRect.size());
    return refMin + Vector2::Scale(refMax - refMin, pivot_);
}

void RectTransform::Sync() const {
    if (synced_ && parent() == syncedParent_) return;
    const_cast<RectTransform*>(this)->AdoptParent(parent());
}

void RectTransform::AdoptParent(Transform* newParent) {
    // The parent's Sync can place this child as part of its own Apply, so it has to finish before
    // the local position is compared with lastLocal_.
    if (RectTransform* p = AsRect(newParent)) p->Sync();
    // A rewritten local position means the world position was meant to stay.
    const bool localMoved = !Same(localPosition(), lastLocal_);
    syncedParent_ = newParent;
    syncedParentRef_ = newParent;
    // Set before Apply, so that Sync calls made by handlers during it return at once instead of
    // adopting again.
    synced_ = true;
    if (localMoved) anchoredPosition_ = Vector2(localPosition()) - ReferencePoint(ParentRect());
    Apply();
}

// Derives everything from anchors, pivot, anchored position and size delta. In a parent spanning
// -100..100 with anchors 0 and 1, size delta -20, pivot 0.5 and anchored position 0, the width is
// 180, the rectangle starts at -90 and the local x is 0.
void RectTransform::Apply() {
    const Rect parentRect = ParentRect();
    const Vector2 refMin = parentRect.min() + Vector2::Scale(anchorMin_, parentRect.size());
    const Vector2 refMax = parentRect.min() + Vector2::Scale(anchorMax_, parentRect.size());
    const Vector2 size = (refMax - refMin) + sizeDelta_;
    const Rect newRect(Vector2(-pivot_.x * size.x, -pivot_.y * size.y), size);
    const Vector2 at = refMin + Vector2::Scale(refMax - refMin, pivot_) + anchoredPosition_;
    const Vector3 local(at.x, at.y, localPosition().z);
    if (!Same(local, localPosition())) {
        // Marks the write as our own; otherwise OnTransformChanged would turn it back into an
        // anchored position.
        applying_ = true;
        SetLocalPosition(local);
        applying_ = false;
    }
    lastLocal_ = localPosition();
    const bool sizeChanged = newRect.width != rect_.width || newRect.height != rect_.height;
    const bool rectChanged = newRect != rect_;
    rect_ = newRect;
    // Needed even when the position stayed the same, because the cached world box also depends on
    // rect_.
    detail::ui::TransformChanged();
    // Children are placed relative to this rectangle in local space, so a pure move does not
    // concern them.
    if (!rectChanged || !gameObject()) return;
    for (int i = 0; i < childCount(); ++i) {
        if (RectTransform* child = AsRect(GetChild(i))) {
            // A child that has not yet adopted this parent goes through Sync, so that a position
            // written to it beforehand is kept.
            if (child->synced_ && child->syncedParent_ == this)
                child->Apply();
            else
                child->Sync();
        }
    }
    // Sent after the children are placed, and only for a new size: a pivot change shifts the
    // rectangle and re-places the children without it.
    if (sizeChanged) NotifyDimensionsChanged();
}

void RectTransform::NotifyDimensionsChanged() {
    if (GameObject* o = gameObject()) detail::ui::Send(*o, &UIBehaviour::OnRectTransformDimensionsChange);
}

void RectTransform::OnTransformChanged() {
    detail::ui::TransformChanged();
    if (applying_ || !gameObject()) return;
    // If this adopts a new parent, lastLocal_ is refreshed and the test below finds nothing left
    // to do.
    Sync();
    if (!Same(localPosition(), lastLocal_)) {
        anchoredPosition_ = Vector2(localPosition()) - ReferencePoint(ParentRect());
        lastLocal_ = localPosition();
    }
}

void RectTransform::OnParentChanged() {
    detail::ui::TransformChanged();
    detail::ui::HierarchyChanged();
    GameObject* self = gameObject();
    if (!self) return;
    Transform* now = parent();
    if (synced_ && now == syncedParent_) {
        // Only the sibling order changed.
        if (now) detail::ui::Send(*now->gameObject(), &UIBehaviour::OnTransformChildrenChanged);
        return;
    }
    // Must be fetched before AdoptParent overwrites the reference. syncedParent_ cannot serve
    // here, as it is only fit for comparing.
    Transform* old = syncedParentRef_.get();
    AdoptParent(now);
    if (old) detail::ui::Send(*old->gameObject(), &UIBehaviour::OnTransformChildrenChanged);
    if (now) detail::ui::Send(*now->gameObject(), &UIBehaviour::OnTransformChildrenChanged);
    detail::ui::SendInSubtree(*self, &UIBehaviour::OnTransformParentChanged);
}

// --- values ----------------------------------------------------------------------------

void RectTransform::SetAnchorMin(const Vector2& value) {
    // Sync comes first in the setters: adopting a parent may compute the anchored position from
    // the old anchors and pivot, and done later it could overwrite the new value.
    Sync();
    anchorMin_ = value;
    Apply();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    Sync();
    anchorMax_ = value;
    Apply();
}

void RectTransform::SetPivot(const Vector2& value) {
    Sync();
    pivot_ = value;
    Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Sync();
    anchoredPosition_ = value;
    Apply();
}

Vector3 RectTransform::anchoredPosition3D() const {
    Sync();
    return Vector3(anchoredPosition_.x, anchoredPosition_.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    Sync();
    anchoredPosition_ = Vector2(value.x, value.y);
    const Vector3 local = localPosition();
    // Apply keeps whatever z the local position has, so z is written here.
    if (local.z != value.z) {
        applying_ = true;
        SetLocalPosition(Vector3(local.x, local.y, value.z));
        applying_ = false;
    }
    Apply();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    Sync();
    sizeDelta_ = value;
    Apply();
}

Vector2 RectTransform::offsetMin() const {
    Sync();
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

// Moves the lower-left corner and leaves the upper-right one. With pivot 0.5, size delta 100 and
// anchored position 10 the offsets are -40 and 60; setting the minimum to -20 gives size delta 80
// and anchored position 20, and the maximum stays 60.
void RectTransform::SetOffsetMin(const Vector2& value) {
    Sync();
    const Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    Apply();
}

Vector2 RectTransform::offsetMax() const {
    Sync();
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Sync();
    const Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Apply();
}

Rect RectTransform::rect() const {
    Sync();
    return rect_;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& m = cachedLocalToWorld();
    for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

Vector2 RectTransform::parentSize() const { return ParentRect().size(); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    const int i = static_cast<int>(axis);
    // Apply adds the anchor span to the size delta, so it is subtracted here: size 150 in a parent
    // of 200 with anchors half apart gives 50.
    sizeDelta_[i] = size - parentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // Goes from the edge to the pivot. For the right edge with inset 10, size 40 and pivot 0.5
    // this is -30, which puts the right side at -10.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Apply();
}

void RectTransform::SetRectValues(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& anchoredPosition,
                                  const Vector2& sizeDelta) {
    // A single Apply for all four values spares the children and the size handlers the states in
    // between.
    Sync();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Apply();
}

void RectTransform::ForceUpdateRectTransforms() {
    Sync();
    Apply();
}

// --- cached matrices -------------------------------------------------------------------

const Matrix4x4& RectTransform::cachedLocalToWorld() const {
    // Valid cache first: any change of parent since it was made would have moved the epoch.
    if (cache_.epoch == detail::ui::TransformEpoch()) return cache_.localToWorld;
    Sync();
    // Read after Sync, which may itself move the epoch, and before the walk up: if that moves it,
    // the stamp is merely old and the next call rebuilds.
    const uint64_t epoch = detail::ui::TransformEpoch();
    const Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation(), localScale());
    bool pure = true;
    Transform* p = parent();
    if (!p) {
        cache_.localToWorld = local;
    } else if (const RectTransform* rp = AsRect(p)) {
        cache_.localToWorld = rp->cachedLocalToWorld() * local;
        pure = rp->cache_.pure;
    } else {
        cache_.localToWorld = p->localToWorldMatrix() * local;
        pure = false;
    }
    cache_.pure = pure;
    cache_.hasInverse = false;
    cache_.hasBox = false;
    // One plain transform anywhere above makes the whole chain below it impure, and stamp 0 forces
    // a rebuild on the next call.
    cache_.epoch = pure ? epoch : 0;
    // The reference points into the cache, so a later call can change the matrix behind it.
    return cache_.localToWorld;
}

const Matrix4x4& RectTransform::cachedWorldToLocal() const {
    const Matrix4x4& forward = cachedLocalToWorld();
    if (!cache_.hasInverse || cache_.epoch == 0) {
        cache_.worldToLocal = forward.inverse();
        cache_.hasInverse = true;
    }
    return cache_.worldToLocal;
}

const Rect& RectTransform::cachedWorldBox() const {
    const Matrix4x4& m = cachedLocalToWorld();
    if (!cache_.hasBox || cache_.epoch == 0) {
        const Rect& r = rect_;
        const Vector3 corners[4] = {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
                                    Vector3(r.xMax(), r.yMin())};
        Vector2 lo, hi;
        for (int i = 0; i < 4; ++i) {
            const Vector2 p(m.MultiplyPoint3x4(corners[i]));
            lo = i == 0 ? p : Vector2::Min(lo, p);
            hi = i == 0 ? p : Vector2::Max(hi, p);
        }
        cache_.box = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
        cache_.hasBox = true;
    }
    return cache_.box;
}

}  // namespace Engine
