/*
 * Keeps a flag and shows the object that matches it; code that writes isOn directly must call
 * UpdateUI itself.
 */
#include "ui/layout/ui_toggle_smooth.h"

#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

void UIToggleSmooth::Init(bool state) {
    isOn = state;
    UpdateUI();
}

void UIToggleSmooth::UpdateUI() {
    if (toggleOnGO) toggleOnGO->SetActive(isOn);
    if (toggleOffGO) toggleOffGO->SetActive(!isOn);
}

void UIToggleSmooth::Toggle() {
    isOn = !isOn;
    UpdateUI();
    // The state has already changed by now, so a missing sound handler only costs the click.
    if (ml())
        if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
}

}  // namespace Orvyn::CoreGame
