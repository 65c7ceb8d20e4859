#pragma once

#include <type_traits>

#include "engine/core/ref.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {

// Base of a manager component of which one instance lives: class TaskEngine : public
// Manager<TaskEngine>. The first one to wake registers as Instance; a later one, while the
// first lives, destroys its own scene object at once. Instance goes back to none when the
// registered component is destroyed, and only then: destroying a rejected duplicate leaves
// the registered one alone.
//
// A subclass that overrides Awake or OnDestroy calls the base first; after the base Awake,
// IsRegisteredInstance() tells whether this component is the one kept.
template <class T>
class Manager : public KestrunFramework::CustomBehaviour {
public:
    // The registered instance, or nullptr.
    static T* Instance() { return InstanceRef().get(); }  // Static: for code with no component (a task record).

    void Awake() override {
        static_assert(std::is_base_of_v<Manager<T>, T>, "Manager<T> is the base of T itself");
        gameObject()->SetActive(true);
        if (T* live = Instance(); live != nullptr && live != this) {
            Engine::Destroy(gameObject());
            return;
        }
        InstanceRef() = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (InstanceRef().Names(this)) InstanceRef().reset();
    }

protected:
    bool IsRegisteredInstance() const { return InstanceRef().Names(this); }

private:
    // A handle, so a registered instance destroyed without its OnDestroy (an engine reset)
    // reads as none as well.
    static Engine::Ref<T>& InstanceRef() {
        static Engine::Ref<T> instance;
        return instance;
    }
};

}  // namespace Orvyn::Foundation
