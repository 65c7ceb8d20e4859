#pragma once

#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/ref.h"

namespace Orvyn::KestrunFramework {

class ILibrary;
class RootLibrary;

// The framework's process-wide state, in one place so tests can reset it: the current
// library every look-up goes to, the root library and the libraries kept across scene loads
// (by scene id), and the missing collaborators already reported (by caller and missing type).
// Handles, not pointers: a destroyed library reads as none.
struct FrameworkState {
    Engine::Ref<ILibrary> currentLibrary;
    Engine::Ref<RootLibrary> rootLibrary;
    std::map<std::string, Engine::Ref<ILibrary>> keptLibraries;
    std::set<std::pair<std::string, const std::type_info*>> reportedMissing;

    static FrameworkState& Get();
    static void Reset();
};

}  // namespace Orvyn::KestrunFramework
