/*
 * Switches the element's game object on and off and plays animator states by name. A missing
 * animator is logged and the request dropped, so callers can ask for a state without checking
 * first.
 */
#include "ui/xp/top_view_element.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

void TopViewElement::ShowElement() { gameObject()->SetActive(true); }

void TopViewElement::HideElement() { gameObject()->SetActive(false); }

void TopViewElement::PlayWobbleAnimation() { PlayState(wobbleAnimationID); }

void TopViewElement::PlayState(const std::string& state) {
    Engine::Animator* a = animator.get();
    if (!a) {
        Engine::Log::Warning("TopViewElement: " + gameObject()->name() + " has no animator for \"" + state + "\"");
        return;
    }
    a->Play(state);
}

}  // namespace Orvyn::UI
