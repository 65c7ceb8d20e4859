#include "meta/areas/decore_icon_toggle.h"

#include "meta/areas/area_seams.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::MetaGame {

void DecoreIconToggle::Awake() {
    if (_toggleIcons) _toggleIcons->onValueChanged.AddListener(this, [this](bool) { ToggleIcon(); });
}

void DecoreIconToggle::ShowIcon() {
    // Active first: a toggle that has never been shown hears its change only once awake.
    gameObject()->SetActive(true);
    if (_toggleIcons) _toggleIcons->SetIsOn(false);
}

void DecoreIconToggle::HideIcon() {
    if (_toggleIcons) _toggleIcons->SetIsOn(true);
    gameObject()->SetActive(false);
}

void DecoreIconToggle::ToggleIcon() {
    UI::PlayClickSound(*this);
    IAreaDecorManager* decorManager = AreaDecorManager();
    if (!decorManager) return;
    if (_toggleIcons && _toggleIcons->isOn())
        decorManager->RaiseHideIconsAction();
    else
        decorManager->RaiseShowIconsAction();
}

}  // namespace Orvyn::MetaGame
