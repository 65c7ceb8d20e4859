#pragma once

#include <type_traits>

#include "engine/core/class_cast.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Engine {

namespace detail {

template <class T>
T* CastOnceAClass(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        return ClassCast<T>(component);
    }
}

}  // namespace detail

// The component as a T, or nullptr: what dynamic_cast<T*> answers, asked once per class. A
// dynamic_cast that fails walks the class's bases comparing their names as strings, and a
// look-up passes many components that are not what it looks for (a layout pass asks every object
// up the tree for its groups, a destroyed board passes every component it held), so each class's
// answer is kept (ClassCast). Const in, const out.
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
