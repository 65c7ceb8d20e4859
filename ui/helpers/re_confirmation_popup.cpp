/*
 * Keeps the caller's action until a button is pressed; giving up runs it, if set, before hiding
 * the view.
 */
#include "ui/helpers/re_confirmation_popup.h"

namespace Orvyn::UI {

void ReConfirmationPopup::ShowPopup(const std::string& Message, Action onGiveUp) {
    _onGiveUp = std::move(onGiveUp);
    if (messageText) messageText->SetTerm(Message);
    ShowView();
}

void ReConfirmationPopup::OnGiveUPClick() {
    if (_onGiveUp) _onGiveUp();
    HideView();
}

void ReConfirmationPopup::OnRethinkClick() { HideView(); }

}  // namespace Orvyn::UI
