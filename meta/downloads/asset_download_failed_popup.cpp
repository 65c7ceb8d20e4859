#include "meta/downloads/asset_download_failed_popup.h"

#include <utility>

namespace Orvyn::AssetManagement {

void AssetDownloadFailedPopup::ShowPopup(Action redownloadBtnAction) {
    _redownloadBtnAction = std::move(redownloadBtnAction);
    ShowView();
}

void AssetDownloadFailedPopup::RedownloadButtonClick() {
    // Taken first: a second tap while the popup hides must not start a second try.
    Action action = std::exchange(_redownloadBtnAction, nullptr);
    HideView();
    if (action) action();
}

}  // namespace Orvyn::AssetManagement
