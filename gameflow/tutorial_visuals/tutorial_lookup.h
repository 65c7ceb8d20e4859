#pragma once

#include "foundation/component/custom_behaviour.h"
#include "foundation/component/i_library.h"

namespace Orvyn::CoreGame {

// A service of the current scene library, or nullptr when there is no library or no such
// service: the tutorial's presentation degrades to doing nothing rather than failing.
template <class T>
T* TutorialLookup() {
    KestrunFramework::ILibrary* library = KestrunFramework::CustomBehaviour::ml();
    return library ? library->GetBehaviourFromLibrary<T>() : nullptr;
}

}  // namespace Orvyn::CoreGame
