#pragma once

#include <functional>

#include "engine/input/event_handlers.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::SlotMachine {

// Hands the spin button's presses and releases to the machine screen: a press spins once and
// starts the hold ring, a release stops the ring.
class SlotMachineSpinButton : public KestrunFramework::CustomBehaviour,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;

    void OnPointerDown(Engine::PointerEventData&) override {
        if (onDown) onDown();
    }
    void OnPointerUp(Engine::PointerEventData&) override {
        if (onUp) onUp();
    }
};

}  // namespace Orvyn::Feature::SlotMachine
