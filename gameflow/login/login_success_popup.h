#pragma once

#include "persistence/login/i_login_popups.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// Confirms that the account is linked and the progress is saved to it.
class LoginSuccessPopUp : public UI::BaseView, public Persistence::ILoginSuccessPopUp {
public:
    using BaseView::ShowView;

    void ShowView() override { BaseView::ShowView(); }
    void OnContinueClick() { HideView(); }
};

}  // namespace Orvyn::CoreGame
