#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"

namespace Engine {

// A template of objects: a builder that makes a root object (with GameObject::Create),
// adds its children and components and sets their fields, registered under an address.
class Prefab {
public:
    using Builder = std::function<GameObject*()>;

    Prefab() = default;
    const std::string& address() const { return address_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }

private:
    friend struct Prefabs;
    Prefab(std::string address, std::shared_ptr<const Builder> builder) : address_(std::move(address)), builder_(std::move(builder)) {}
    std::string address_;
    std::shared_ptr<const Builder> builder_;
};

struct Prefabs {
    static Prefab Register(const std::string& address, Prefab::Builder builder);
    // The prefab at an address; an empty prefab (and an error line) when there is none.
    static Prefab Get(const std::string& address);
    static bool Contains(const std::string& address);
    static void Clear();

    // Runs a template's builder; nullptr (logged) when it fails, with what it made removed.
    static GameObject* BuildRoot(const Prefab& prefab);
};

namespace detail {
void LogMissingComponent(const std::string& address, const std::type_info& type);
}

// Clones a template. The new root is named after the template's root with "(Clone)", its
// components exist and (when active) have had Awake and OnEnable when the call returns.
// A template that fails to build gives nullptr and an error line.
GameObject* Instantiate(const Prefab& prefab);
GameObject* Instantiate(const Prefab& prefab, Transform* parent);
GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent);

// The same, handing back the template root's component of type T (nullptr, with an error
// line, when the root has none).
template <class T, class... Args>
T* Instantiate(const Prefab& prefab, Args&&... args) {
    GameObject* root = Instantiate(prefab, std::forward<Args>(args)...);
    if (!root) return nullptr;
    T* component = root->GetComponent<T>();
    if (!component) detail::LogMissingComponent(prefab.address(), typeid(T));
    return component;
}

}  // namespace Engine
