#pragma once

#include <string_view>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace Engine {

// Position, rotation and scale of an object relative to its parent, and the hierarchy
// operations. The hierarchy itself (who owns whom) lives in GameObject; the transform is
// its public face, as in the engine the game was written for.
class Transform : public Component {
public:
    Transform() = default;

    // Local values.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value);

    // World values.
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as the product of the scales up the chain (rotation skew ignored).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void Translate(const Vector3& delta);  // in world space
    void Rotate(const Vector3& eulerDegrees);  // in local space

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const;
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    Vector3 TransformVector(const Vector3& localVector) const;
    Vector3 InverseTransformVector(const Vector3& worldVector) const;

    // Hierarchy.
    Transform* parent() const;
    // Moves the object under a new parent (nullptr: a root of its scene). With
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // Path of child names below this transform, "Viewport/Content/Item"; inactive children
    // included. nullptr when a step is missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

protected:
    // Hooks for subclasses that keep derived layout current.
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};
};

}  // namespace Engine
