#pragma once

#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/routine/routine.h"
#include "engine/ui/widgets/dropdown.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// On a click that opens its dropdown, scrolls the list to the selected option a frame
// later (the list is built in between) and selects that option's toggle.
class FocusedDropdown : public KestrunFramework::CustomBehaviour, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::Dropdown> dropdown;
    void Awake() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    Engine::Routine FocusNextFrame();
};

// On a dropdown's list: when it opens, scrolls so the selected option is in view.
class CustomDropDownScrollToSelected : public KestrunFramework::CustomBehaviour {
public:
    void OnEnable() override;
};

}  // namespace Orvyn::UI
