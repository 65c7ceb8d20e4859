#pragma once

#include "engine/anim/particle_system.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

namespace Orvyn::UI::TokenFxParts {

// The progress a second of a step of that length makes; a step of no length ends at once.
inline float RateOf(float seconds) { return seconds > 0 ? 1.0f / seconds : Engine::Mathf::Infinity; }

// What the two token flights share: the token placed and hidden at scale 0 (its own scale
// kept as the one it returns to), the backdrop made transparent (its own colour kept as the
// faded-in one), and the landing burst.
struct Prepared {
    Engine::Vector3 endScale{1, 1, 1};
    Engine::Color startColor;
    Engine::Color endColor;
};

inline Prepared Prepare(Engine::Image* token, Engine::Image* backdrop, const Engine::Vector3& at) {
    Prepared prepared;
    if (token) {
        Engine::Transform* t = token->transform();
        t->SetPosition(at);
        prepared.endScale = t->localScale();
        t->SetLocalScale(Engine::Vector3(0, 0, 0));
        t->gameObject()->SetActive(false);
    }
    if (backdrop) {
        prepared.endColor = backdrop->color();
        prepared.startColor = prepared.endColor;
        prepared.startColor.a = 0;
        backdrop->SetColor(prepared.startColor);
        backdrop->gameObject()->SetActive(true);
    }
    return prepared;
}

// The backdrop's own colour at a fraction of its alpha.
inline void Fade(Engine::Image* backdrop, const Engine::Color& endColor, float alphaFraction) {
    if (!backdrop) return;
    Engine::Color color = endColor;
    color.a = endColor.a * alphaFraction;
    backdrop->SetColor(color);
}

inline void Burst(Engine::Transform* place, Engine::ParticleSystem* burst, const Engine::Vector3& position) {
    if (place) place->SetPosition(position);
    if (!burst) return;
    burst->gameObject()->SetActive(true);
    burst->Play();
}

}  // namespace Orvyn::UI::TokenFxParts
