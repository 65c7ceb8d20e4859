/*
 * Runs a note from activation to removal. Enabling it draws its speed and phase, reads the sky's
 * size from the owner and starts a coroutine that calls Move once a frame until Move returns
 * false. The note ends there or at a press, and either way the owner, if it still exists, is told
 * before the object is destroyed. Owner and random source must be set before activation, because
 * OnEnable reads them.
 */
#include "features/dice_roll/views/dice_roll_cash_rain_note.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/curves/smooth_noise.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/scene/destroy.h"
#include "engine/ui/rect_transform.h"
#include "features/dice_roll/views/dice_roll_cash_rain_view.h"

namespace Orvyn::Feature::DiceRollEvent {

Engine::RandomSource& DiceRollCashRainNote::Random() const { return random ? *random : Engine::Random::Source(); }

void DiceRollCashRainNote::OnEnable() {
    // The offset shifts both sway and noise, so notes released close together do not move in step.
    timeOffset_ = Random().Range(0.0f, 100.0f);
    currentSpeed_ = baseSpeed + Random().Range(-speedVariation, speedVariation);
    t_ = 0;
    if (const DiceRollCashRainView* view = owner.get()) screenBounds_ = view->SkyBounds();
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(transform())) {
        const Engine::Vector3 scale = transform()->localScale();
        noteWidth_ = rect->rect().width * scale.x / 2;
        noteHeight_ = rect->rect().height * scale.y / 2;
    }
    // With a half height of 960 and a factor of 0.5 the limit is -960 - 480 = -1440, which is 480
    // below the edge.
    bottomDespawnY_ = -screenBounds_.y - screenBounds_.y * extraDespawnScreenFactor;
    if (!fall_.IsRunning()) fall_ = StartCoroutine(Fall());
}

void DiceRollCashRainNote::OnDisable() {
    if (fall_.IsRunning()) StopCoroutine(fall_);
}

bool DiceRollCashRainNote::Move(float dt) {
    t_ += dt;
    const float sway = swayAmplitude * std::sin((timeOffset_ + t_) * swayFrequency);
    const float noiseX = (Engine::PerlinNoise(timeOffset_, turbulenceFrequency * t_) - 0.5f) * turbulenceStrength;
    const float noiseY = (Engine::PerlinNoise(timeOffset_ + 100, turbulenceFrequency * t_) - 0.5f) * turbulenceStrength;
    const Engine::Vector3 velocity{(sway + noiseX * horizontalSpeed) * kUnit, (noiseY - currentSpeed_) * kUnit, 0};
    Engine::Vector3 at = transform()->localPosition() + velocity * dt;
    // Never out at the sides; out only below the bottom.
    const float side = std::max(0.0f, screenBounds_.x - noteWidth_);
    // A note wider than the sky gets a side of 0 and stays on the centre line.
    at.x = std::clamp(at.x, -side, side);
    // Clamping lands the note exactly on the limit, which makes the comparison at the end turn
    // false. The inner max keeps the upper bound from dropping under the lower one, as std::clamp
    // requires.
    at.y = std::clamp(at.y, bottomDespawnY_, std::max(bottomDespawnY_, screenBounds_.y - noteHeight_));
    transform()->SetLocalPosition(at);
    transform()->SetLocalEulerAngles({0, 0, rotationSpeed * std::sin((t_ + timeOffset_) * swayFrequency)});
    return at.y > bottomDespawnY_;
}

Engine::Routine DiceRollCashRainNote::Fall() {
    while (true) {
        co_await Engine::NextFrame{};
        if (!Move(Engine::Time::deltaTime())) break;
    }
    if (DiceRollCashRainView* view = owner.get()) view->RemoveSpawnedNote(this);
    Engine::Destroy(gameObject());
}

void DiceRollCashRainNote::OnPointerDown(Engine::PointerEventData&) { OnTap(); }

void DiceRollCashRainNote::OnTap() {
    if (DiceRollCashRainView* view = owner.get())
        view->AddNotes(this);
    else
        Engine::Log::Warning("DiceRollCashRainNote: no cash rain holds this note; its press counts nothing");
    Engine::Destroy(gameObject());
}

}  // namespace Orvyn::Feature::DiceRollEvent
