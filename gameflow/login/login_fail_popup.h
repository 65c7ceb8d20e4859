#pragma once

#include <functional>

#include "persistence/login/i_login_popups.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// Tells the player that linking the account failed and offers a retry. The popup stays
// through retries until a later success hides it.
class LoginFailPopUp : public UI::BaseView, public Persistence::ILoginFailPopUp {
public:
    using BaseView::HideView;

    void SetView(std::function<void()> onRetryLogin) override;
    void HideView() override { BaseView::HideView(); }
    bool IsPopupShown() const override { return IsActive(); }
    void OnRetryClick();

private:
    std::function<void()> _onRetryLogin;
};

}  // namespace Orvyn::CoreGame
