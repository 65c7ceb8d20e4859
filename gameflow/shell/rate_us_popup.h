#pragma once

#include <cstdint>
#include <string>

#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

class IPopUpAnalyticsHandler;
class RateUsPopupManager;

// Asks for a rating: five stars opens the store page and stops the prompt for good, the
// complaint opens a mail to support, the close button only closes. The close action given
// by the manager runs once, after the hide has completed.
class RateUsPopup : public UI::BaseView {
public:
    static constexpr const char* kDefaultStoreUrl = "market://details?id=com.orvyn.mergezelkin";
    static constexpr const char* kDefaultSupportAddress = "support@orvyn.games";

    // Editor data: the app's store page and the support mailbox.
    std::string storeUrl = kDefaultStoreUrl;
    std::string supportAddress = kDefaultSupportAddress;

    using BaseView::ShowView;
    void ShowView() override;
    void AfterHideFxComplete() override;

    void RegisterPopupCloseAction(Action popupCloseAction) { _popupCloseAction = std::move(popupCloseAction); }
    bool HasPopupCloseAction() const { return static_cast<bool>(_popupCloseAction); }

    void OnFiveStarButtonClick();
    void OnComplainbuttonClick();
    void OnCloseButtonClick() override;

    const std::string& GetURL() const { return storeUrl; }
    // The complaint's mail link: the support address with the version and the player's id in
    // its subject.
    std::string ComplaintLink() const;

private:
    std::int32_t CurrentLevel() const;
    IPopUpAnalyticsHandler* Analytics() const;
    void PlayClickSound() const;

    Action _popupCloseAction;
};

}  // namespace Orvyn::CoreGame
