#pragma once

#include "engine/core/ref.h"

namespace Engine {

class GameObject;

// Destroys a scene object (with its children and components) or one component. Marked at
// once: every handle tests false and no callback runs after OnDisable and OnDestroy, which
// run inside this call. The memory is freed at the end of the frame, so an object may
// destroy itself inside its own callback. The transform cannot be destroyed alone.
void Destroy(Object* object);
// The same after a delay in seconds of scaled time.
void Destroy(Object* object, float delaySeconds);
template <class T>
void Destroy(const Ref<T>& ref) {
    if (T* p = ref.get()) Destroy(static_cast<Object*>(p));
}

// Keeps a root object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace Engine
