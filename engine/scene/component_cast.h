#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Engine {

namespace detail {

// Whether objects of a class are a T, by the class's type_info (each class is of the one
// executable, so its type_info's address names it; a second copy would only be asked once more).
// Never destroyed: components are still looked at from exit handlers. Main thread only, as the
// scene is.
template <class T>
std::unordered_map<const std::type_info*, bool>& ComponentKinds() {
    static auto& kinds = *new std::unordered_map<const std::type_info*, bool>();
    return kinds;
}

template <class T>
T* CastOnceAClass(Component* component) {
    if (!component) return nullptr;
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        auto& kinds = ComponentKinds<T>();
        const std::type_info* type = &typeid(*component);
        auto known = kinds.find(type);
        if (known == kinds.end()) known = kinds.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
        if (!known->second) return nullptr;
        if constexpr (requires(Component* c) { static_cast<T*>(c); }) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);
        }
    }
}

}  // namespace detail

// The component as a T, or nullptr: what dynamic_cast<T*> answers, asked once per class. A
// dynamic_cast that fails walks the class's bases comparing their names as strings, and a
// look-up passes many components that are not what it looks for (a layout pass asks every object
// up the tree for its groups, a destroyed board passes every component it held), so each class's
// answer is kept. A T that derives from Component is then reached by a static cast (the component
// is the one Component of its object); an interface by the cast itself, as only classes that are
// one get that far. Const in, const out.
template <class T, class C>
    requires std::is_base_of_v<Component, std::remove_cv_t<C>>
auto ComponentAs(C* component) {
    using U = std::remove_cv_t<T>;
    using Out = std::conditional_t<std::is_const_v<C> || std::is_const_v<T>, const U, U>;
    Component* base = const_cast<Component*>(static_cast<const Component*>(component));
    return static_cast<Out*>(detail::CastOnceAClass<U>(base));
}

// The object's first live T, as GetComponent<T> finds it, through ComponentAs: for what runs every
// frame (a root canvas finding its scaler, the scaler its canvas).
template <class T>
T* FindComponentAs(const GameObject& object) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        if (!c->IsAlive()) continue;
        if (T* t = ComponentAs<T>(c)) return t;
    }
    return nullptr;
}

}  // namespace Engine
