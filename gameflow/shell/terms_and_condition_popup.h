#pragma once

#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// The consent popup. Only agreeing closes it: the back key does nothing, and the two links
// leave it open.
class TermsAndConditionPopup : public UI::BaseView {
public:
    void RegisterOnAccept(Action action) { onAcceptClick = std::move(action); }
    void RegisterOnPrivacyPolicy(Action action) { onPrivacyClick = std::move(action); }
    void RegisterOnTermsAndService(Action action) { onTermsClick = std::move(action); }

    void OnAgreeButtonClick();
    void OnTermsClick();
    void OnPrivacyButtonClick();
    void OnBack() override {}

private:
    void PlayClickSound() const;

    Action onAcceptClick;
    Action onTermsClick;
    Action onPrivacyClick;
};

}  // namespace Orvyn::CoreGame
