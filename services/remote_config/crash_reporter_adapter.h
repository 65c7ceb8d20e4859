#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::RemoteConfig {

// The crash reporter's operations for developer controls; nothing in the game's own flow
// calls them.
class CrashReporterAdapter final : public KestrunFramework::CustomBehaviour {
public:
    // The crash reporter's user is the game's per-install identifier.
    void Init();
    // Raises an invalid-operation error and lets it go (the frame loop logs what escapes).
    [[noreturn]] void ThrowUncaughtException();
    // Raises one, catches it and reports it as non-fatal.
    void LogCaughtException();
    void LogCaughtException(const std::exception& exception);
    void WriteCustomLog(std::string_view text);
    void DebugLog(std::string_view) {}
};

}  // namespace Orvyn::RemoteConfig
