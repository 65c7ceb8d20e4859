#pragma once

#include "engine/core/ref.h"
#include "engine/ui/widgets/toggle.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame {

// The button that shows or hides the decor icons of the shown area while area edit mode
// shows its icons. The toggle on means the icons are hidden; every change of its value, also
// one made by ShowIcon or HideIcon, shows or hides the icons.
class DecoreIconToggle : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Toggle> _toggleIcons;

    void Awake() override;

    // Off (icons visible), and the toggle shown.
    void ShowIcon();
    // On (icons hidden), and the toggle hidden.
    void HideIcon();
    // The toggle's value-change handler.
    void ToggleIcon();
};

}  // namespace Orvyn::MetaGame
