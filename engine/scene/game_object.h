/*
 * Owns the components and children of a scene object and finds components by type. CreateWith
 * makes the object, gives it its transform and hands it to a parent or a scene; AddComponent then
 * builds a component, links it to the object and reports it to the life-cycle code. Searches go
 * through the lists in order and skip components that are no longer alive but still listed. The
 * Component look-ups at the end forward to the owning object.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

class Scene;

namespace detail {
void OnComponentAdded(Component* component);
// Tells at compile time whether T updates. The type of &T::Update names the class that declares
// it, so an inherited one gives a Behaviour member pointer, while an override in T or in a class
// between gives another type.
template <class T>
constexpr bool OverridesUpdate() {
    // False when the member's address cannot be taken, as with a non-public or overloaded Update;
    // such a class counts as updating.
    if constexpr (requires { &T::Update; }) {
        return !std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>;
    } else {
        return true;
    }
}
template <class T>
constexpr bool OverridesLateUpdate() {
    if constexpr (requires { &T::LateUpdate; }) {
        return !std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>;
    } else {
        return true;
    }
}
void PrepareBehaviour(Behaviour* behaviour, const std::type_info& type, bool updates, bool lateUpdates);
}  // namespace detail

// A scene object: owns its components (the first is always its Transform) and its child
// objects. Made with Create (into the scene being built, else the active scene), destroyed
// with Engine::Destroy.
class GameObject final : public Object {
public:
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // The same with a Transform subclass as the object's transform (RectTransform for UI).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // This object's own switch combined with its parent's activeInHierarchy, stored rather than
    // worked out on each call.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    int layer() const { return layer_; }
    // Layers are 0..31; anything else is refused with an error line.
    void SetLayer(int layer);

    void SetName(std::string name) override;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        // A miss overwrites out with null.
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then children depth-first; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Counts destroyed components that are still listed, so a loop over GetComponentAt must check
    // IsAlive. GetComponentAt does not check its index.
    size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(size_t index) const { return components_[index].get(); }

    // Visits this object and every descendant, inactive ones included, depth-first, parents
    // before children, in sibling order.
    void ForEachInSubtree(const std::function<void(GameObject&)>& visit);

private:
    friend class Transform;
    friend class Scene;
    friend struct GameObjectAccess;
    friend struct ComponentAccess;

    explicit GameObject(std::string name);
    void AttachTransform(std::unique_ptr<Transform> transform);
    void AddToScene(Transform* parent);
    template <class T>
    void FindInChildren(bool includeInactive, bool firstOnly, std::vector<T*>& out) const;

    // In order of adding, with the transform first; GetComponent answers with the earliest match.
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform* transform_ = nullptr;
    // Null for a root object, whose owner is then the root list of scene_.
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
};

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    // A raw pointer until AddToScene takes ownership. The transform goes in first, so the object
    // does not enter the tree without one.
    auto* object = new GameObject(std::move(name));
    object->AttachTransform(std::make_unique<TTransform>());
    object->AddToScene(parent);
    return object;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object's transform is chosen at creation: use CreateWith");
    // T's constructor runs before gameObject_ is set, so gameObject() is null inside it and the
    // component look-ups must not be used there.
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* component = owned.get();
    component->gameObject_ = this;
    component->SetOwnName(name());
    components_.push_back(std::move(owned));
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        detail::PrepareBehaviour(component, typeid(T), detail::OverridesUpdate<T>(), detail::OverridesLateUpdate<T>());
    }
    // Called last, when the component is stored, named and linked, so code it runs can already
    // find it with GetComponent.
    detail::OnComponentAdded(component);
    return component;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (!c->IsAlive()) continue;
        // dynamic_cast lets T be a base class or an interface as well as the exact type.
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (!c->IsAlive()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

// Appends matches to out, own components before children. With firstOnly, out must come in empty,
// since the check after each child takes any entry for a match.
template <class T>
void GameObject::FindInChildren(bool includeInactive, bool firstOnly, std::vector<T*>& out) const {
    // Leaving at an inactive object skips its whole subtree, whose objects are inactive in the
    // hierarchy too.
    if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return;
    for (const auto& c : components_) {
        if (!c->IsAlive()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->FindInChildren(includeInactive, firstOnly, out);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    FindInChildren(includeInactive, true, out);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    FindInChildren(includeInactive, false, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        // Goes on upwards instead of stopping: an object switched off under an active parent is
        // passed over, but its parent can still answer.
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

// The nearest object's matches come first.
template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        auto found = o->GetComponents<T>();
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

// This and the look-ups below follow gameObject_ unchecked, and are defined here because they need
// the complete GameObject.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
