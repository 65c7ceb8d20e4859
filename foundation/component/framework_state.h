#pragma once

#include <map>
#include <string>

#include "engine/core/ref.h"

namespace Orvyn::KestrunFramework {

class ILibrary;
class RootLibrary;

// The framework's process-wide state, in one place so tests can reset it: the current
// library every look-up goes to, the root library and the libraries kept across scene loads
// (by scene id). Handles, not pointers: a destroyed library reads as none.
struct FrameworkState {
    Engine::Ref<ILibrary> currentLibrary;
    Engine::Ref<RootLibrary> rootLibrary;
    std::map<std::string, Engine::Ref<ILibrary>> keptLibraries;

    static FrameworkState& Get();
    static void Reset();
};

}  // namespace Orvyn::KestrunFramework
