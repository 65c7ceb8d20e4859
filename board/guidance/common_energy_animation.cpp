/*
 * One endless coroutine drives the icon's scale and alpha through two curves, rests and begins
 * again; a restart stops the running loop first, so two never write to the same icon.
 */
#include "board/guidance/common_energy_animation.h"

#include <algorithm>

#include "engine/loop/time.h"

namespace Orvyn::CoreGame {

void CommonEnergyAnimation::PlayEnergyIdelAnimation() {
    if (pulse_) StopCoroutine(pulse_);
    pulse_ = StartCoroutine(Pulse());
}

Engine::Routine CommonEnergyAnimation::Pulse() {
    // A zero pulse time would never advance.
    const float pulseSeconds = std::max(_animationTime, 1e-3f);
    while (true) {
        if (!_energySprite) co_return;
        // Read anew for each pulse, so the tint is kept and the curve replaces the alpha alone.
        const Engine::Color colour = _energySprite->color();
        for (float t = 0.0f;;) {
            t += Engine::Time::deltaTime() / pulseSeconds;
            if (Engine::SpriteRenderer* icon = _energySprite.get()) {
                icon->transform()->SetLocalScale(
                    Engine::Vector3::Lerp(Engine::Vector3(0, 0, 0), Engine::Vector3(1, 1, 1), _scaleCurve.Evaluate(t)));
                Engine::Color faded = colour;
                faded.a = _alphaCurve.Evaluate(t);
                icon->SetColor(faded);
            }
            // Tested after drawing, so the step that reaches the end of the curves is still shown.
            if (t >= 1.0f) break;
            co_await Engine::NextFrame();
        }
        co_await Engine::WaitForSeconds(_delay);
        co_await Engine::NextFrame();
    }
}

}  // namespace Orvyn::CoreGame
