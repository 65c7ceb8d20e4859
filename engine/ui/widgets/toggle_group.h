#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on (the radio buttons of a settings page). Without
// allowSwitchOff exactly one stays on: a click on the one that is on does nothing, and when
// the group starts with none on, its first toggle is turned on.
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Turns every other toggle of the group off (with or without their callbacks).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // With none on and switching off not allowed, turns the first on.
    void EnsureValidState();

    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns all toggles off, even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);
    // Registered toggles in the order they joined.
    std::vector<Toggle*> toggles() const;

    void Start() override;
    void OnEnable() override;

private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace Engine
