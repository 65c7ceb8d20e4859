#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/color.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class Graphic;
class Image;

// The tints a colour-tint transition fades the target graphic to, per state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }
};

// The sprites a sprite-swap transition shows on the target image, per state (none: the
// image's own sprite).
struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
};

// The base of the interactive widgets: an interactable switch, a state (normal,
// highlighted under the pointer, pressed, selected, disabled) and a transition that shows
// the state on a target graphic. A widget is interactable when its switch is on and no
// enabled canvas group above it (up to one that ignores its parents) says otherwise; the
// state follows canvas group changes at once.
//
// Pressing an interactable widget makes it the event system's selected object (unless its
// navigation is off); switching a selected widget to non-interactable deselects it.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    // Only whether a press selects the widget; there is no keyboard navigation between widgets.
    enum class NavigationMode { None, Automatic };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // The switch and the canvas groups above.
    virtual bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition value);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& value);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& value);
    NavigationMode navigationMode() const { return navigation_; }
    void SetNavigationMode(NavigationMode value) { navigation_ = value; }

    // The graphic the transition acts on; a widget made without one takes the graphic on its
    // own object when it wakes.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* image() const;

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    // Makes the widget the event system's selected object.
    virtual void Select();

    // Enabled widgets, in the order they were switched on.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override;

protected:
    // Shows a state on the target graphic; at once, or fading over the colour block's time.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState(bool instant = false);
    // Forgets the pointer and the selection and shows the normal state at once.
    void InstantClearState();

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    NavigationMode navigation_ = NavigationMode::Automatic;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    bool listed_ = false;
};

}  // namespace Engine
