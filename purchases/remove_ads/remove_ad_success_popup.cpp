#include "purchases/remove_ads/remove_ad_success_popup.h"

#include <utility>

namespace Orvyn::CoreGame::IAP {

void RemoveAdSuccessPopup::Open(Action okAction) {
    _okAction = std::move(okAction);
    ShowView();
}

void RemoveAdSuccessPopup::OnOkButtonClick() {
    // Taken before it runs: the restart replaces the scene this popup lives in, and a second
    // tap must not restart twice.
    Action action = std::exchange(_okAction, nullptr);
    if (action) action();
    HideView();
}

}  // namespace Orvyn::CoreGame::IAP
