#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class RandomSource;
}

namespace Orvyn::Feature::DiceRollEvent {

class DiceRollCashRainView;

// A banknote of the cash rain: it falls at its own speed, swaying and tumbling with a little
// noise, kept inside the screen's sides, and leaves below the bottom edge; a press on it
// collects its value. Positions are in its view's units, the origin at the view's centre.
class DiceRollCashRainNote : public KestrunFramework::CustomBehaviour, public Engine::IPointerDownHandler {
public:
    // Speeds and amplitudes are in screen units of this many view pixels.
    static constexpr float kUnit = 100.0f;

    int noteValue = 1;
    float baseSpeed = 2;
    float speedVariation = 1;
    float horizontalSpeed = 1;
    float swayFrequency = 1;
    float swayAmplitude = 1;
    float rotationSpeed = 30;
    float turbulenceStrength = 0.5f;
    float turbulenceFrequency = 2;
    float extraDespawnScreenFactor = 0.5f;

    // Set by the view that made it.
    Engine::Ref<DiceRollCashRainView> owner;
    Engine::RandomSource* random = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnTap();

    float CurrentSpeed() const { return currentSpeed_; }
    float BottomDespawnY() const { return bottomDespawnY_; }
    // One frame of the fall; false once the note has left below the bottom.
    bool Move(float dt);

private:
    Engine::Routine Fall();
    Engine::RandomSource& Random() const;

    float currentSpeed_ = 0;
    float timeOffset_ = 0;
    float t_ = 0;
    Engine::Vector2 screenBounds_;
    float noteWidth_ = 0;
    float noteHeight_ = 0;
    float bottomDespawnY_ = 0;
    Engine::Coroutine fall_;
};

}  // namespace Orvyn::Feature::DiceRollEvent
