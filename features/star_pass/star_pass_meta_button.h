#pragma once

#include "contracts/tutorial/i_star_pass_tutorial_button.h"
#include "engine/time/date_time.h"
#include "features/star_pass/i_star_pass_meta_button.h"
#include "features/star_pass/star_pass_button.h"

namespace Orvyn::Feature::StarPass {

// The map screen's star pass button: its countdown runs to the end the handler gives it and
// hides the button at that end.
class StarPassMetaButton : public StarPassButton, public IStarPassMetaButton, public CoreGame::IStarPassTutorialButton {
public:
    void ShowButton(const Engine::DateTime& endTime) override;
    void HideButton() override;

    // IStarPassTutorialButton
    Engine::Transform* TutorialTarget() const override;
    void OnTutorialTap() override { OnStarPassViewClick(); }
};

}  // namespace Orvyn::Feature::StarPass
