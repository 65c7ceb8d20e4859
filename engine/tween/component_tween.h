#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tweens.h"
#include "engine/tween/vibration.h"

// The building blocks of the shortcuts on engine objects (transform, UI and world tweens).
namespace Engine {

namespace TweenDetail {

// Shared by the shortcuts of every module: a value tween on `target` between an accessor
// pair of a component, which must not be touched once the component is gone.
template <class V, class C, class Get, class Set>
TweenerHandle<V> ComponentTween(C* component, const char* what, Get get, Set set, const V& endValue, float duration) {
    if (!component) {
        Log::Warning(std::string("Tweens.") + what + ": no target to tween");
        return {};
    }
    Ref<C> ref(component);
    auto handle = Tweens::To<V>([ref, get] { return get(*ref); }, [ref, set](const V& v) { set(*ref, v); }, endValue,
                                duration);
    return handle.SetTarget(component);
}

// A tween through offsets from the start value (punch, shake) of a component's value.
template <class V, class C, class Get, class Set>
TweenerHandle<V> VibrationTween(C* component, const char* what, Get get, Set set, std::vector<Vector3> offsets,
                                float duration, bool snapping) {
    auto handle = ComponentTween<V>(component, what, get, set, V{}, duration);
    if (auto* t = handle.get()) {
        t->SetShape([offsets = std::move(offsets)](const V& start, const V&, float progress) {
            const Vector3 o = AlongOffsets(offsets, progress);
            if constexpr (std::is_same_v<V, Vector2>)
                return start + Vector2(o.x, o.y);
            else
                return start + o;
        });
        // The shape is all offsets: the end value means nothing, so keep it at the start.
        t->SetStartupHook([](V& start, V& end) { end = start; });
        t->SetEase(Ease::Linear);
        t->SetSnapping(snapping);
    }
    return handle;
}

}  // namespace TweenDetail

}  // namespace Engine
