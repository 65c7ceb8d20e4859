#include "gameflow/login/login_fail_popup.h"

#include <utility>

namespace Orvyn::CoreGame {

void LoginFailPopUp::SetView(std::function<void()> onRetryLogin) {
    _onRetryLogin = std::move(onRetryLogin);
    if (!IsActive()) ShowView();
}

void LoginFailPopUp::OnRetryClick() {
    // A copy: the retry may hand this popup a new action before it returns.
    std::function<void()> retry = _onRetryLogin;
    if (retry) retry();
}

}  // namespace Orvyn::CoreGame
