#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace Engine {

// A callback that does nothing once its owner is destroyed, for completions that arrive
// after a delay (a tween, a download, a routine) and would otherwise reach a dead object.
// The callable is either a member function of the owner, called on it, or any callable,
// called as it is (it may capture the owner's pointer: it only runs while the owner lives).
// A callback that returns a value gives a default one when its owner is gone.
//
// The owner must be an engine object (or an interface of one): nothing else can be told
// dead, so a callback bound to it never runs, and the bind says so in the log.
template <class O, class F>
auto BindTo(O* owner, F callable) {
    static_assert(std::is_base_of_v<Object, O> || std::is_polymorphic_v<O>,
                  "BindTo needs an engine object (or an interface of one) as the owner");
    if constexpr (!std::is_base_of_v<Object, O>) {
        if (owner && !dynamic_cast<const Object*>(owner))
            Log::Error("BindTo: the owner, a " + DemangledName(typeid(*owner)) +
                       ", is no engine object; its callback will never run");
    }
    return [handle = Ref<O>(owner), callable = std::move(callable)](auto&&... args) mutable {
        O* alive = handle.get();
        if constexpr (std::is_member_function_pointer_v<F>) {
            using R = std::invoke_result_t<F&, O*, decltype(args)...>;
            if (!alive) return R();
            return std::invoke(callable, alive, std::forward<decltype(args)>(args)...);
        } else {
            using R = std::invoke_result_t<F&, decltype(args)...>;
            if (!alive) return R();
            return std::invoke(callable, std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace Engine
