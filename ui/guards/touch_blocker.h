#pragma once

#include "engine/core/ref.h"
#include "engine/input/event_system.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Switches all UI input off, and the back key with it, while an animation must not be
// interrupted. All UI input reaches the game through one event system: disabling it stops
// every button and drag.
class TouchBlocker : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::EventSystem> eventSystem;

    // Logged: "Set ---- BlockerActive: True" / "... False". Does not touch the back
    // handler's own switch (SetCanBack), only its touch-blocker flag.
    void SetBlockerActive(bool isActive);
    void BlockInput() { SetBlockerActive(true); }
    void UnblockInput() { SetBlockerActive(false); }
};

}  // namespace Orvyn::UI
