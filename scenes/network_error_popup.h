#pragma once

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/button.h"
#include "persistence/connectivity/i_network_error_popup.h"
#include "persistence/connectivity/network_error_retry_lock.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// The blocking popup of the connectivity gate: it stays over everything (the loading screen
// included) while checks fail, and only a successful check hides it. Its retry button asks
// for a new check at once and then stays locked for the check's time-out plus a second, so
// the player cannot stack requests. The back key never closes it.
class NetworkErrorPopup : public UI::BaseView, public Persistence::INetworkErrorPopup {
public:
    static constexpr const char* kPrefab = "Boot/NetworkErrorPopup";
    static constexpr const char* kTitleTerm = "No Internet Connection";
    static constexpr const char* kMessageTerm = "Please check your internet connection and try again.";
    static constexpr const char* kRetryTerm = "Retry";

    // Wires the retry button (the editor reference) to the press lock.
    void BindRetryButton(Engine::Button* button);
    Engine::Button* RetryButton() const { return _retryButton.get(); }

    using BaseView::ShowView;
    // ---- INetworkErrorPopup ----
    bool IsPopupActive() const override { return IsActive(); }
    void ShowView(Persistence::NetworkErrorRetry retry) override;
    void HideView() override { BaseView::HideView(); }
    using BaseView::HideView;

    void OnRetryButtonClick();
    void OnBack() override {}

    bool IsRetryLocked() const { return _retryLock.IsLocked(); }

    // The popup under the parent (a canvas), switched off until shown, with its terms loaded.
    static NetworkErrorPopup* Build(Engine::Transform* parent);

private:
    Engine::Ref<Engine::Button> _retryButton;
    Persistence::NetworkErrorRetryLock _retryLock;
};

}  // namespace Orvyn::CoreGame
