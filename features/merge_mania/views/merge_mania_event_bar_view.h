#pragma once

#include <cstdint>
#include <functional>

#include "contracts/seams/tutorial_target_seams.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/merge_mania/i_merge_mania_event_bar.h"
#include "features/merge_mania/views/i_merge_mania_view_source.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/bars/fill_bar.h"
#include "ui/reward_fx/i_flight_receivers.h"

namespace Orvyn::MetaGame::MergeMania {

// The event's bar at the top of the map screen: the event point, the goal being filled with
// its "actual/goal" count, the goal's reward and the time left. Points earned on the board
// wait in the record; each time the handler moves some into the bar, the bar plays the chain
// of a fill: the points fly in from the screen (queued as a plain action of the popup queue,
// which holds further popups meanwhile), the bar counts up, and the handler's wait routine is
// given the next step. While a fill plays, the home screen, the top bar and all touch input
// are blocked: the home screen and the top bar until the last fill of the chain (no points
// pending), all input until a second after no fill plays. Taps on the bar open the play view,
// and are ignored during a fill.
//
// It is what the merge-mania tutorial lifts and taps (its first child is the target), and the
// receiver of the points' flight (its goal image).
class MergeManiaEventBarView : public KestrunFramework::CustomBehaviour,
                               public IMergeManiaEventBar,
                               public CoreGame::IMergeManiaEventBarView,
                               public UI::IMergeManiaEventBarView {
public:
    using Action = std::function<void()>;

    static constexpr const char* kEventEndedText = "Event Ended";
    // How long the global touch blocker stays after a fill, and between checks while one plays.
    static constexpr float kUnblockWaitSeconds = 1.0f;

    // Editor-set.
    Engine::Ref<Engine::Image> goalImage;
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::Text> rewardCountText;
    Engine::Ref<UI::FillBar> fillBar;
    Engine::Ref<CoreGame::RemainingTimerClock> remainingTimerClock;
    // Added by the scene, which knows the tutorial's lift; none in a scene without tutorials.
    Engine::Ref<CoreGame::TutorialObject> TutorialObject;

    // The map screen's side columns are shorter while the bar shows.
    void OnEnable() override;
    void OnDisable() override;

    // The goal being filled, its reward, the count and the countdown to the window's end.
    void SetView() override;
    void ShowView() override;
    // Also ends a pending release of the touch blocker, releasing it.
    void HideView() override;
    bool IsActive() const override { return gameObject()->activeSelf(); }
    // Shows `progress` of the goal; with the flight `pointCount` points fly in first. `isFull`:
    // the fill completes the goal, so the next step sets up the next goal (or hides the bar once
    // the record is complete) instead of releasing the popup queue.
    void UpdateView(std::int32_t progress, std::int32_t pointCount, const EventGoalData& goal,
                    bool isTokenCollectAnimation, bool isFull) override;
    // The goal shown full (its goalCount points fly in), then `action`.
    void ShowFillAnimationWithCallback(const EventGoalData& goal, bool isTokenCollectAnimation, Action action) override;
    void OnTimerEnd();
    void SetRewardUI(const Foundation::RewardData& reward);
    void SetGoalUI();
    // The home screen's and the top bar's blockers, and the global one.
    void BlockInput();
    void UnblockInput();
    // Releases the global blocker a second after no fill plays; one release pending at a time.
    void WaitAndUnblockInput();
    void OnMergeBarClick() override;
    // The reward pops out, the action runs, the reward pops back in.
    void RewardOutAnimation(Action action);
    void RewardInAnimation();

    bool IsAnimationRunning() const { return _isAnimationRunning; }
    bool IsReleasePending() const { return _inputReleaseRoutine.IsRunning(); }

    // The tutorial's target (CoreGame::IMergeManiaEventBarView).
    Engine::Transform* barTransform() const override { return transform(); }
    CoreGame::TutorialObject* tutorialObject() const override { return TutorialObject.get(); }
    // Where the points land (UI::IMergeManiaEventBarView).
    Engine::Transform* goalImageTransform() const override;

private:
    IMergeManiaViewSource* Source() const;
    void TellSideColumns(bool isShown);
    void SetScreenBlockers(bool state);
    void SetGlobalBlocker(bool state);
    // The flight of `pointCount` points to the goal image, queued in the popup queue, or the
    // fill at once; `fill` runs with the blockers on.
    void StartChain(std::int32_t pointCount, bool isTokenCollectAnimation, Action fill);
    // Counts the bar to `progress` of the goal, then `done`; at once while the bar is not shown.
    void Fill(std::int32_t progress, std::int32_t goalCount, Action done);
    void CompleteUpdate(bool isFull);
    Engine::Routine ReleaseInput();

    bool _isAnimationRunning = false;
    Engine::Coroutine _inputReleaseRoutine;
};

}  // namespace Orvyn::MetaGame::MergeMania
