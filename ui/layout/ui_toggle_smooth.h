#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// A plain on/off switch showing one object per state (music, sound effects, notifications).
class UIToggleSmooth : public KestrunFramework::CustomBehaviour {
public:
    bool isOn = false;
    Engine::Ref<Engine::GameObject> toggleOnGO;
    Engine::Ref<Engine::GameObject> toggleOffGO;

    // Sets the state silently.
    void Init(bool state);
    void UpdateUI();
    // Flips the state with the button-click sound.
    void Toggle();
};

}  // namespace Orvyn::CoreGame
