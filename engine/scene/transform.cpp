/*
 * Stores only local position, rotation and scale, and works out world values on demand by walking
 * up the parents, so a parent's change shows in the next read of its children. World setters
 * convert the value into the parent's space and pass it to the local setters, which call
 * OnTransformChanged. SetParent and SetSiblingIndex move the owning pointer between or within
 * object lists, then call the hierarchy listener before the subclass hooks.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/behaviour_access.h"
#include "engine/scene/game_object.h"
#include "engine/scene/hierarchy_notice.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace Engine {

using GA = GameObjectAccess;

namespace detail {
namespace {
// There is one slot for the whole program: setting a listener replaces the previous one, and
// nullptr means none.
HierarchyListener& Listener() {
    static HierarchyListener listener = nullptr;
    return listener;
}
}  // namespace

void SetHierarchyListener(HierarchyListener listener) { Listener() = listener; }

void HierarchyMoved() {
    if (HierarchyListener listener = Listener()) listener();
}
}  // namespace detail

namespace {
// A zero divisor leaves the numerator as it is, so a parent flattened on one axis gives no
// infinity: 3 / 0 answers 3.
float SafeDivide(float a, float b) { return b == 0.0f ? a : a / b; }
}  // namespace

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition_ = value;
    OnTransformChanged();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    localRotation_ = value;
    OnTransformChanged();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    OnTransformChanged();
}

Transform* Transform::parent() const {
    GameObject* p = GA::parent(*gameObject());
    return p ? p->transform() : nullptr;
}

// The local matrix stands on the right, so a point goes through this object's scale, rotation and
// offset first and through the parents' afterwards.
Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

// Uses the parent's matrix only: an object's own rotation and scale do not move its origin.
Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& value) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->worldToLocalMatrix().MultiplyPoint3x4(value) : value);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

// Multiplying by the inverse on the left cancels the parent in rotation(), since parent *
// (inverse(parent) * value) gives value again.
void Transform::SetRotation(const Quaternion& value) {
    const Transform* p = parent();
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * value : value);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
    return s;
}

// The two steps do not affect each other, but each goes through a local setter, so
// OnTransformChanged runs twice.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(const Vector3& delta) { SetPosition(position() + delta); }

// The new turn is the right-hand factor, so it is about the object's already rotated axes.
void Transform::Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
// Directions use the rotation alone, so neither position nor scale changes them.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (!self->IsAlive()) return;
    // A parent that is no longer alive counts as no parent, and the object becomes a root.
    if (newParent && !newParent->IsAlive()) newParent = nullptr;
    if (newParent == parent()) return;
    // IsChildOf also answers true for the transform itself, so this refuses self-parenting as well
    // as cycles, which would make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot make '" + self->name() + "' a child of its own descendant '" + newParent->gameObject()->name() + "'");
        return;
    }
    // Read before Detach, because these values depend on the old parent chain.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned = GA::Detach(*self);
    if (!owned) return;
    if (newParent) {
        GameObject* parentObject = newParent->gameObject();
        if (parentObject->scene() != self->scene()) GA::SetSceneRecursive(*self, parentObject->scene());
        // Detach cleared the parent link; set the new one before handing ownership over.
        GA::children(*parentObject).push_back(std::move(owned));
        self->parent_ = parentObject;
    } else {
        // An object that has no scene at this point goes to the one TargetScene() picks.
        Scene* scene = self->scene() ? self->scene() : detail::TargetScene();
        GA::SetSceneRecursive(*self, scene);
        SceneAccess::roots(*scene).push_back(std::move(owned));
    }

    // Runs after relinking, so parent() is the new one. With an unrotated parent at x = 10 and
    // scale 2, an object at world x = 14 with scale 1 gets local x = 2 and local scale 0.5. The
    // fields are written directly so that the hooks below run once, with all values final.
    if (worldPositionStays) {
        const Transform* p = parent();
        localRotation_ = p ? Quaternion::Inverse(p->rotation()) * worldRotation : worldRotation;
        if (p) {
            const Vector3 ps = p->lossyScale();
            localScale_ = Vector3(SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y), SafeDivide(worldScale.z, ps.z));
            localPosition_ = p->worldToLocalMatrix().MultiplyPoint3x4(worldPosition);
        } else {
            localScale_ = worldScale;
            localPosition_ = worldPosition;
        }
    }
    detail::HierarchyMoved();
    OnParentChanged();
    OnTransformChanged();
    detail::RefreshHierarchyActive(*self);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (const Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const { return static_cast<int>(GA::children(*gameObject()).size()); }

Transform* Transform::GetChild(int index) const {
    auto& children = GA::children(*gameObject());
    if (index < 0 || index >= static_cast<int>(children.size())) {
        Log::Error("Transform child out of bounds: index " + std::to_string(index) + " of " + std::to_string(children.size()) +
                   " under '" + gameObject()->name() + "'");
        return nullptr;
    }
    return children[index]->transform();
}

// An empty path answers this transform, and empty steps are skipped, so "A//B" finds the same as
// "A/B".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty()) continue;
        const Transform* next = nullptr;
        // The first living child with the name is taken for good: if a later step fails below it,
        // a sibling of the same name is not tried.
        for (auto& child : GA::children(*current->gameObject())) {
            if (child->IsAlive() && child->name() == step) {
                next = child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
    if (!other) return false;
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    auto& container = GA::Container(*gameObject());
    for (size_t i = 0; i < container.size(); ++i)
        if (container[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& container = GA::Container(*gameObject());
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(container.size()) - 1;
    // An index outside the list goes to the nearest end: in a list of 4, -1 becomes 0 and 99
    // becomes 3. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    const int to = std::clamp(index, 0, std::max(last, 0));
    if (from == to) return;
    std::unique_ptr<GameObject> owned = std::move(container[from]);
    container.erase(container.begin() + from);
    // The target counts positions after the removal. Moving A from 0 to 2 in A B C D leaves B C D,
    // then gives B C A D, with A at index 2.
    container.insert(container.begin() + to, std::move(owned));
    detail::HierarchyMoved();
    OnParentChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(GA::Container(*gameObject()).size()) - 1); }

void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

}  // namespace Engine
