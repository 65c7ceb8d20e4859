#include "engine/ui/widgets/toggle.h"

#include "engine/input/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets/toggle_group.h"

namespace Engine {

namespace {
constexpr float kFadeSeconds = 0.1f;
}

void Toggle::SetGraphic(Graphic* value) {
    graphic_ = value;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && IsActive()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
    PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* group = group_.get();
    if (group && group->isActiveAndEnabled() && IsActive()) {
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic_.get();
    if (!g) return;
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : kFadeSeconds, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.get(); group && IsActive()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // A switched-off toggle leaves its group's count but remembers the group.
    if (ToggleGroup* group = group_.get()) group->UnregisterToggle(this);
    Selectable::OnDisable();
}

}  // namespace Engine
