/*
 * Moves two objects from one curve factor, so they start and arrive together.
 */
#include "ui/animations/pop_up_character_animation.h"

namespace Orvyn::UI {

// Both resting positions are taken before an effect moves the objects, since Apply overwrites
// them.
void PopUpCharacterAnimation::Awake() {
    if (Engine::GameObject* view = ViewObject.get()) endPos = view->transform()->localPosition();
    if (Engine::GameObject* character = characterObject.get())
        endposCharacter = character->transform()->localPosition();
}

// At factor 0.25, a view resting at y 0 stands at -697.5 and a character resting at x 0 stands at
// -645 with the default starts.
void PopUpCharacterAnimation::Apply(bool /*show*/, float /*progress*/, float factor) {
    if (Engine::GameObject* view = ViewObject.get())
        view->transform()->SetLocalPosition({0.0f, Lerp(startPos.y, endPos.y, factor), 0.0f});
    if (Engine::GameObject* character = characterObject.get())
        character->transform()->SetLocalPosition(
            {Lerp(startposCharacter.x, endposCharacter.x, factor), endposCharacter.y, 0.0f});
}

}  // namespace Orvyn::UI
