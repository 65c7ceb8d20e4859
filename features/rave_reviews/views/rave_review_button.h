#pragma once

#include <string>

#include "contracts/tutorial/i_rave_reviews_tutorial_button.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/bars/base_tool_tip_ui.h"

namespace Orvyn::Feature::RaveReviews {

// The rave reviews' button on the merge-board bar: the round's "collected/required" over a bar,
// a calm smiley while the round fills and an excited one (with the "!" mark and the sparkle)
// once it is complete, and the progress tooltip. A tap opens the round popup. The first time
// it shows in a run it queues the intro tutorial; the first time the round is complete, the
// claim tutorial. `_button` is the face that shows and hides; the holder stays active so the
// handler finds it.
class RaveReviewButton : public KestrunFramework::CustomBehaviour, public CoreGame::IRaveReviewsTutorialButton {
public:
    static constexpr float kTutorialDelaySeconds = 0.5f;

    Engine::Ref<Engine::GameObject> _button;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::GameObject> _normalSmiley;
    Engine::Ref<Engine::GameObject> _excitedSmiley;
    Engine::Ref<Engine::GameObject> _exclamationMark;
    Engine::Ref<Engine::GameObject> _particleSystemEffect;
    Engine::Ref<UI::TextToolTipUi> _progressToolTipUI;
    // Where served smileys fly to.
    Engine::Ref<Engine::Transform> _smileyTarget;

    void ShowButton();
    void HideButton();
    void SetProgress();
    // The tooltip shows the term until the next tap.
    void ShowProgressToolTip(const std::string& text);
    void OnClick_RaveReviewButton();
    // The tutorial's tap target: opens the popup without the report.
    void OnClick_RaveReviewButtonTutorial();

    bool IsShown() const;
    Engine::Transform* SmileyTarget() const;
    // IRaveReviewsTutorialButton
    Engine::Transform* TutorialTarget() const override { return SmileyTarget(); }
    void OnTutorialTap() override { OnClick_RaveReviewButtonTutorial(); }

    bool IsIntroTutorialCalled() const { return _isIntroTutorialCalled; }
    bool IsRewardClaimTutorialCalled() const { return _isRewardClaimTutorialCalled; }

private:
    void CheckForIntroTutorial();
    void CheckForRewardClaimTutorial();
    // Blocks touches, and after the delay queues the popup with the tutorial.
    void QueueTutorial(std::int32_t type);
    void OnTutorialDelay(std::int32_t type);

    bool _isIntroTutorialCalled = false;
    bool _isRewardClaimTutorialCalled = false;
};

}  // namespace Orvyn::Feature::RaveReviews
