/*
 * Yes asks the phone service to quit and leaves the popup showing, while No plays the click and
 * hides the popup.
 */
#include "gameflow/settings/quit_game_popup.h"

#include "platform/phone/phone_services.h"
#include "platform/services.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

void QuitGamePopup::OnYesClick() {
    if (auto phone = Platform::Services::Phone()) phone->Quit();
}

void QuitGamePopup::OnNoClick() {
    if (UI::SoundHandler* sound = GetSoundHandler()) sound->PlaySound(UI::SoundType::ButtonClick);
    HideView();
}

}  // namespace Orvyn::CoreGame
