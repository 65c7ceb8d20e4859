/*
 * Closes the popup from either of its two buttons, with the click sound played before it hides.
 */
#include "meta/tasks/views/new_area_coming_soon_popup.h"

#include "ui/sound/click_sound.h"

namespace Orvyn::MetaGame::TaskSystem {

void NewAreaComingSoonPopup::OnCloseClick() {
    UI::PlayClickSound(*this);
    HideView();
}

void NewAreaComingSoonPopup::OnContinueClick() {
    UI::PlayClickSound(*this);
    HideView();
}

}  // namespace Orvyn::MetaGame::TaskSystem
