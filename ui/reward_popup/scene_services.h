#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// A service of the current scene library, for plain components that are not registered
// themselves; none when there is no library (a scene being torn down) or no such service.
template <class T>
T* FindSceneService() {
    if (!KestrunFramework::CustomBehaviour::ml()) return nullptr;
    return KestrunFramework::CustomBehaviour::FindOneInLibrary<T>();
}

}  // namespace Orvyn::UI
