#pragma once

#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/ui_event.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click or a submit flips it when it is live and interactable. Its
// graphic (a check mark) shows while it is on, at once or with a short fade. In a group, at
// most one toggle is on; turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    // Called with the new state whenever it changes (not for SetIsOnWithoutNotify).
    UIEvent<Toggle, bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition value) { toggleTransition_ = value; }
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* value);

    ToggleGroup* group() const { return group_.get(); }
    // Joins a group (leaves the old one); nullptr leaves any group. A toggle that is on and
    // joins a group turns the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);

    bool isOn_ = false;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace Engine
