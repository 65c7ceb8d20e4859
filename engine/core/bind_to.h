#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace Engine {

// A callback that does nothing once its owner is destroyed, for completions that arrive
// after a delay (a tween, a download, a routine) and would otherwise reach a dead object.
// The callable is either a member function of the owner, called on it, or any callable,
// called as it is (it may capture the owner's pointer: it only runs while the owner lives).
// A callback that returns a value gives a default one when its owner is gone.
template <class O, class F>
auto BindTo(O* owner, F callable) {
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
