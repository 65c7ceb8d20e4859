#pragma once

#include "features/star_pass/i_star_pass_core_button.h"
#include "features/star_pass/star_pass_button.h"

namespace Orvyn::Feature::StarPass {

// The merge board's star pass button: its countdown has no end action, so after the end time
// it stays and a tap runs the queued end flow instead of opening the window.
class StarPassCoreButton : public StarPassButton, public IStarPassCoreButton {
public:
    void ShowButton();
    void HideButton() override;
    void OnStarPassViewClick() override;

protected:
    void OnBecameActive() override;
};

}  // namespace Orvyn::Feature::StarPass
