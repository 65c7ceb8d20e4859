#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Analytics {

// A component of the current scene library, or null. Snapshot texts and reward texts are also
// built where no scene library is current (the loading scene, a shutdown); a missing library
// then reads as a missing component instead of stopping the caller.
template <class T>
T* FindInCurrentLibrary() {
    if (KestrunFramework::CustomBehaviour::ml() == nullptr) return nullptr;
    return KestrunFramework::CustomBehaviour::FindOneInLibrary<T>();
}

}  // namespace Orvyn::Analytics
