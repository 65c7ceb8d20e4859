/*
 * Passes one blocking state to both the back handler and the event system; each is optional, and a
 * missing one does not stop the other from being switched.
 */
#include "ui/guards/touch_blocker.h"

#include <string>

#include "engine/core/log.h"
#include "ui/guards/back_handler.h"

namespace Orvyn::UI {

void TouchBlocker::SetBlockerActive(bool isActive) {
    Engine::Log::Info(std::string("Set ---- BlockerActive: ") + (isActive ? "True" : "False"));
    if (BackHandler* backHandler = FindOneInLibrary<BackHandler>())
        backHandler->SetCanBackBlockedByTouchBlocker(isActive);
    // Inverted, since blocking means a disabled event system.
    if (Engine::EventSystem* system = eventSystem.get())
        system->SetEnabled(!isActive);
    else
        Engine::Log::Warning("TouchBlocker: no event system to switch");
}

}  // namespace Orvyn::UI
