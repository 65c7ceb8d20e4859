#pragma once

#include <functional>

#include "ui/views/base_view.h"

namespace Orvyn::AssetManagement {

// Says that downloadable content could not be fetched; its one button hides it and runs the
// caller's action (a new try). The back key does nothing, so the player answers it.
class AssetDownloadFailedPopup : public UI::BaseView {
public:
    using Action = std::function<void()>;

    using UI::BaseView::ShowView;
    void ShowPopup(Action redownloadBtnAction);
    void RedownloadButtonClick();
    void OnBack() override {}

private:
    Action _redownloadBtnAction;
};

}  // namespace Orvyn::AssetManagement
