#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/text.h"
#include "features/balloon_rise/i_balloon_rise_views.h"
#include "features/balloon_rise/views/balloon_rise_character.h"
#include "features/balloon_rise/views/i_balloon_rise_view_source.h"
#include "features/balloon_rise/views/mile_stone_view.h"
#include "features/event_kit/views/event_info_popup.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/layout/scroll_rect_ensure_visible.h"
#include "ui/views/base_view.h"

namespace Orvyn::Events::BalloonRise {

// The event's popup: the milestone road as a scroll list of rows (the highest milestone at the
// top), the character that rides the score up the road, the time left and a speech bubble.
// Every opening animates the points collected since the last one up the road, row by row, and
// then pays the milestones they reached through the manager and the common reward popup. It is
// also where the end of the event is shown. While the road animates, close, back, info and go
// are ignored, so the payment that follows the animation always runs.
class BalloonRisePopup : public UI::BaseView, public IBalloonRisePopup {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // The fill animation's speed, in fill units a second.
    static constexpr float kFillSpeed = 0.5f;
    static constexpr float kScrollSeconds = 1.0f;
    static constexpr float kBubbleGrowSeconds = 0.5f;
    static constexpr float kBubbleShrinkSeconds = 0.25f;
    static constexpr float kBubbleHoldSeconds = 4.0f;
    // The common reward popup's title.
    static constexpr const char* kRewardTitleTerm = "Balloon Flight";
    static constexpr const char* kUseEnergyTerm = "Use Energy to get Balloons!";
    static constexpr const char* kMadeItTerm = "Yay! We made it to top!";
    static constexpr const char* kTryHarderTerm = "We will try harder next time!";
    static constexpr const char* kEndedClockTerm = "00:00:00";

    // Editor-set.
    Engine::Ref<Engine::LocalisedText> _dialogText;
    Engine::Ref<Engine::GameObject> _dialogParent;
    Engine::Ref<Engine::Transform> scoreTextParent;
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    std::vector<Engine::Ref<MileStoneView>> _mileStoneViewList;
    Engine::Ref<MetaGame::EventKit::EventInfoPopup> _balloonRiseEventInfoPopup;
    Engine::Ref<Engine::Transform> animalObjectParent;
    Engine::Ref<BalloonRiseCharacter> animalObject;
    std::string idleSitting = "idleSitting";
    std::string idleFlying = "idleFlying";
    std::string flying = "flying";
    Engine::Ref<UI::ScrollRectEnsureVisible> scrollRectEnsureVisible;
    Engine::AnimationCurve _animationCurve;
    Engine::Ref<Engine::GameObject> _goButton;

    UI::BaseView* AsBaseView() override { return this; }
    void SetView() override;
    void ShowView() override;
    void ShowEventEndPopup() override;
    void ResetView() override;
    bool IsShowing() const override { return gameObject()->activeSelf(); }

    void OnBack() override;
    void OnCloseButtonClick() override;
    void OnInfoButtonClick();
    void OnGoButtonClick();
    void AfterHideFxComplete() override;
    void OnDisable() override;

    MileStoneView* GetMileStoneViewByMileStoneLevel(std::int32_t mileStoneLevel) const;
    // Animates the pending points up the road, then runs the completion.
    void StartRewardAnimation(std::function<void()> onAnimationComplete);

    // Queues the popup's end state among the automatic popups (reported as an automatic popup
    // view first), as the countdowns of the widget and the button do at the window's end.
    static void QueueEventEndPopup(const KestrunFramework::CustomBehaviour& from);
    // Opens the popup from a button (reported as a manual popup view when asked).
    static void OpenFrom(const KestrunFramework::CustomBehaviour& from, bool reportManualView);

    bool IsAnimationRunning() const { return isAnimationRunning; }
    bool IsEndViewSet() const { return isEndViewSet; }
    bool CanAnimalSit() const { return canAnimalSit; }
    bool IsBubbleLooping() const;

private:
    // Registered for the end of the show effect by ShowView.
    void RunOpeningSequence(std::int32_t newPoints, std::int32_t nextLevel);
    void Pay(std::int32_t newPoints, std::int32_t nextLevel);
    void SetDialog();
    void StartBubbleLoop();
    void StopBubbleLoop();
    void PlayIdle();
    // The score label into a row's fill bar, at its origin; the character follows its height.
    void MoveScoreInto(MileStoneView& row);
    void FollowScore();
    void SetScoreText(std::int32_t points, std::int32_t value);

    Engine::Routine ScrollStep();
    Engine::Routine RewardAnimation(std::int32_t newPoints, std::function<void()> onComplete);
    Engine::Routine FillAnimation(MileStoneView* row, float end, std::int32_t lastPoints, std::int32_t target);

    bool canAnimalSit = true;
    bool isEndViewSet = false;
    bool isAnimationRunning = false;
    bool hideForGo_ = false;
    Engine::SequenceHandle sequence;
};

}  // namespace Orvyn::Events::BalloonRise
