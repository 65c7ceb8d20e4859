#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class GameObject;
class Transform;

// Sits on exactly one GameObject, which owns it. Components are made only through
// GameObject::AddComponent.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // A component's name is its object's name: renaming either renames both.
    void SetName(std::string name) override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend struct ComponentAccess;
    GameObject* gameObject_ = nullptr;
    bool destroying_ = false;
};

}  // namespace Engine
