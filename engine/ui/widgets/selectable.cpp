#include "engine/ui/widgets/selectable.h"

#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace Engine {

namespace {

std::vector<Selectable*>& Listed() {
    static std::vector<Selectable*> list;
    return list;
}

}  // namespace

const std::vector<Selectable*>& Selectable::AllSelectables() { return Listed(); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!interactable_) {
        EventSystem* system = EventSystem::current();
        if (system && system->currentSelectedGameObject() == gameObject() && !system->alreadySelecting())
            system->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::IsInteractable(gameObject()); }

void Selectable::SetTransition(Transition value) {
    if (transition_ == value) return;
    // The old transition's look must not linger under the new one.
    DoStateTransition(SelectionState::Normal, true);
    transition_ = value;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::SetColors(const ColorBlock& value) {
    colors_ = value;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::SetSpriteState(const SpriteState& value) {
    spriteState_ = value;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    EvaluateAndTransitionToSelectionState(true);
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable() && navigation_ != NavigationMode::None) {
        if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject(), eventData);
    }
    pointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    if (!listed_) {
        Listed().push_back(this);
        listed_ = true;
    }
    EventSystem* system = EventSystem::current();
    hasSelection_ = system && system->currentSelectedGameObject() == gameObject();
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
    if (listed_) {
        std::erase(Listed(), this);
        listed_ = false;
    }
    InstantClearState();
}

void Selectable::OnDestroy() {
    // OnDisable has run when the object was live; this covers one that never was.
    if (listed_) {
        std::erase(Listed(), this);
        listed_ = false;
    }
}

void Selectable::OnCanvasGroupChanged() { EvaluateAndTransitionToSelectionState(); }

void Selectable::OnTransformParentChanged() { EvaluateAndTransitionToSelectionState(); }

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::InstantClearState() {
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition_) {
        case Transition::None:
            return;
        case Transition::ColorTint: {
            Graphic* graphic = targetGraphic_.get();
            if (!graphic) return;
            Color tint = colors_.normalColor;
            switch (state) {
                case SelectionState::Normal: tint = colors_.normalColor; break;
                case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
                case SelectionState::Pressed: tint = colors_.pressedColor; break;
                case SelectionState::Selected: tint = colors_.selectedColor; break;
                case SelectionState::Disabled: tint = colors_.disabledColor; break;
            }
            graphic->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
            return;
        }
        case Transition::SpriteSwap: {
            Image* target = image();
            if (!target) return;
            Sprite* sprite = nullptr;
            switch (state) {
                case SelectionState::Normal: break;
                case SelectionState::Highlighted: sprite = spriteState_.highlightedSprite.get(); break;
                case SelectionState::Pressed: sprite = spriteState_.pressedSprite.get(); break;
                case SelectionState::Selected: sprite = spriteState_.selectedSprite.get(); break;
                case SelectionState::Disabled: sprite = spriteState_.disabledSprite.get(); break;
            }
            target->SetOverrideSprite(sprite);
            return;
        }
    }
}

}  // namespace Engine
