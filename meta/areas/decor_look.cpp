/*
 * Turns the animator's state names into what is drawn. Awake subscribes to state changes, and
 * OnState then switches and scales the look for each state entered.
 */
#include "meta/areas/decor_look.h"

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"

namespace Orvyn::MetaGame {

void DecorLook::Awake() {
    if (!animator) return;
    animator->stateEntered.Add(this, [this](const std::string& state) { OnState(state); });
    // The state it is in already (entered before this listened).
    OnState(animator->GetCurrentAnimatorStateInfo().name);
}

bool DecorLook::IsShown() const { return look && look->gameObject()->activeSelf(); }

void DecorLook::OnState(const std::string& state) {
    if (!look) return;
    Engine::Transform* drawn = look.get();
    // A reveal still growing would go on writing the scale after a later state has set it, so it
    // is stopped first.
    Engine::Tweens::Kill(drawn);
    if (state == revealState) {
        drawn->gameObject()->SetActive(true);
        drawn->SetLocalScale({0.0f, 0.0f, 1.0f});
        // The growth lasts as long as the reveal clip, so the look reaches full size as the clip
        // ends.
        const float length = animator ? animator->GetClipLength(revealState) : 0.0f;
        Engine::Tweens::Scale(drawn, Engine::Vector3(1, 1, 1), length).SetEase(Engine::Ease::OutBack);
    } else if (state == onState || state == idleState) {
        drawn->gameObject()->SetActive(true);
        drawn->SetLocalScale({1.0f, 1.0f, 1.0f});
    } else {
        drawn->gameObject()->SetActive(false);
    }
}

}  // namespace Orvyn::MetaGame
