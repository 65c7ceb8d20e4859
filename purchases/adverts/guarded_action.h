#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/core/log.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// Runs a caller's action of an advert request; one that throws is logged under the advert's
// name, and the advert's own steps (closing it, clearing the request) go on.
inline void RunGuarded(const char* advert, const std::function<void()>& action, const char* what) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(advert) + ": the " + what + " failed: " + e.what());
    } catch (...) {
        Engine::Log::Error(std::string(advert) + ": the " + what + " failed");
    }
}

}  // namespace Orvyn::CoreGame::Plugin::Ad
