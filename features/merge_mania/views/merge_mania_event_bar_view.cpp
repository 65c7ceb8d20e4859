/*
 * Plays the event's fills on the bar and holds back input and popups around them. Both kinds of
 * fill go through StartChain and Fill to a finishing step. After a normal fill, CompleteUpdate
 * hands on to the source's wait routine, whose next step may call UpdateView again, so a run of
 * goals is a loop between the bar and the handler. _isAnimationRunning is shared by the chain, the
 * tap handler and the delayed release of the touch blocker. The finishing steps must run even when
 * a picture, flight or fill bar is missing, because they lift the blockers.
 */
#include "features/merge_mania/views/merge_mania_event_bar_view.h"

#include <string>
#include <utility>

#include "board/generators/i_tutorial_stop.h"
#include "contracts/seams/home_seams.h"
#include "contracts/seams/popup_seams.h"
#include "contracts/tutorial/tutorial_type.h"
#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/merge_mania/views/merge_mania_event_play_view.h"
#include "ui/guards/touch_blocker.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/reward_fx/i_sprite_handler.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/side_column/auto_scroll_view.h"

namespace Orvyn::MetaGame::MergeMania {

namespace {

constexpr const char* kLog = "MergeManiaEventBarView: ";

// Calling an empty std::function throws, and callers may pass no action.
void Run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

// The result may be null, so callers test it at each use.
IMergeManiaViewSource* MergeManiaEventBarView::Source() const {
    return ml() ? FindOne<IMergeManiaViewSource>() : nullptr;
}

// Tied to the object's active state, so ShowView and HideView need not tell the columns
// themselves.
void MergeManiaEventBarView::OnEnable() { TellSideColumns(true); }

void MergeManiaEventBarView::OnDisable() { TellSideColumns(false); }

void MergeManiaEventBarView::TellSideColumns(bool isShown) {
    // The scene's side columns are the map screen's two columns of event buttons.
    if (!ml()) return;
    // An entry's object may be gone, hence the test for each column.
    for (const auto& column : FindAll<UI::AutoScrollView>())
        if (UI::AutoScrollView* c = column.get()) c->OnMergeManiaStateChanged(isShown);
}

Engine::Transform* MergeManiaEventBarView::goalImageTransform() const {
    const Engine::Image* image = goalImage.get();
    return image ? image->transform() : nullptr;
}

void MergeManiaEventBarView::SetView() {
    const IMergeManiaViewSource* source = Source();
    const EventGoalData* goal = source ? source->CurrentGoal() : nullptr;
    // Past the last goal the bar keeps what it last showed.
    if (!goal) {
        Engine::Log::Warning(std::string(kLog) + "no goal to show");
        return;
    }
    SetRewardUI(goal->rewardData);
    SetGoalUI();
    // A goal was found only through a source, so source is not null from here on.
    const std::int32_t progress = source->ActualProgress();
    if (Engine::Text* text = progressText.get())
        text->SetText(std::to_string(progress) + "/" + std::to_string(goal->goalCount));
    if (UI::FillBar* bar = fillBar.get())
        bar->SetFillValue(progressText.get(), static_cast<float>(progress), static_cast<float>(goal->goalCount));
    // The end time is given again with each call, so the countdown follows the window now in use.
    if (CoreGame::RemainingTimerClock* timer = remainingTimerClock.get())
        timer->SetEndTime(source->EventEndTime(), Engine::BindTo(this, [this] { OnTimerEnd(); }));
}

void MergeManiaEventBarView::ShowView() { gameObject()->SetActive(true); }

void MergeManiaEventBarView::HideView() {
    // An inactive object runs no routines, so a pending release would not come and the touch
    // blocker would stay on. It is lifted here instead, and the handle is cleared so that a later
    // release can start.
    if (_inputReleaseRoutine) {
        StopCoroutine(_inputReleaseRoutine);
        _inputReleaseRoutine = {};
        SetGlobalBlocker(false);
    }
    gameObject()->SetActive(false);
}

void MergeManiaEventBarView::SetRewardUI(const Foundation::RewardData& reward) {
    const std::string& id = reward.rewardId.stringId;
    if (Engine::Image* image = rewardImage.get()) {
        // Without the board's sprite table, the sprite registry's sprite of the same id.
        UI::ISpriteHandler* sprites = ml() ? FindOne<UI::ISpriteHandler>() : nullptr;
        image->SetSprite(sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get());
    }
    // A quantity of 5 reads "x5".
    if (Engine::Text* text = rewardCountText.get()) text->SetText("x" + std::to_string(reward.quantity));
}

void MergeManiaEventBarView::SetGoalUI() {
    const IMergeManiaViewSource* source = Source();
    // Without a sprite the picture already set is kept.
    if (Engine::Image* image = goalImage.get(); image && source && source->GoalSprite())
        image->SetSprite(source->GoalSprite());
}

// Kept apart from the global blocker because the two are lifted at different times: these at the
// end of a chain, the global one after a delay.
void MergeManiaEventBarView::SetScreenBlockers(bool state) {
    if (!ml()) return;
    if (auto* home = FindOne<CoreGame::IHomeView>()) home->SetTouchBlockerState(state);
    if (auto* top = FindOne<CoreGame::ITopView>()) top->SetTouchBlockerState(state);
}

void MergeManiaEventBarView::SetGlobalBlocker(bool state) {
    if (!ml()) return;
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(state);
}

void MergeManiaEventBarView::BlockInput() {
    SetScreenBlockers(true);
    SetGlobalBlocker(true);
}

void MergeManiaEventBarView::UnblockInput() {
    SetScreenBlockers(false);
    SetGlobalBlocker(false);
}

// The blockers and the running flag are set inside begin, not here. A chain waiting in the popup
// queue therefore leaves the screen usable until its turn comes.
void MergeManiaEventBarView::StartChain(std::int32_t pointCount, bool isTokenCollectAnimation, Action fill) {
    auto begin = [this, pointCount, isTokenCollectAnimation, fill = std::move(fill)]() mutable {
        _isAnimationRunning = true;
        BlockInput();
        if (!isTokenCollectAnimation) {
            fill();
            return;
        }
        auto* flights = FindOne<UI::FxItemFactory>();
        // Without flights the fill must still run, since its finishing step is what lifts the
        // blockers just set.
        if (!flights) {
            fill();
            return;
        }
        // The points rise from the middle of the home screen, where the player looks.
        Engine::Vector3 from = transform()->root()->position();
        if (auto* home = dynamic_cast<Engine::Component*>(FindOne<CoreGame::IHomeView>()))
            from = home->transform()->position();
        const IMergeManiaViewSource* source = Source();
        // The picture on the bar is preferred, so the flying points match what they land on; the
        // source's sprite is the substitute.
        Engine::Sprite* sprite = goalImage ? goalImage->sprite() : nullptr;
        if (!sprite && source) sprite = source->GoalSprite();
        // The fill is handed over as the flight's callback, so the bar starts counting only after
        // it.
        flights->PlayMergeManiaTokenCollectAnimation(from, sprite, pointCount, std::move(fill));
    };
    // Fills without a flight skip the queue. CompleteUpdate asks for the chain's later fills this
    // way, so they do not line up behind waiting popups.
    if (!isTokenCollectAnimation) {
        begin();
        return;
    }
    // The flight waits for a free screen and holds the popups queued behind it.
    auto* queue = FindOne<CoreGame::IAutoPopupHandler>();
    if (!queue) {
        begin();
        return;
    }
    // Bound to the bar, since the queue may reach this action long after the call.
    queue->AddAction(Engine::BindTo(this, std::move(begin)));
}

void MergeManiaEventBarView::Fill(std::int32_t progress, std::int32_t goalCount, Action done) {
    UI::FillBar* bar = fillBar.get();
    // Only a bar active in the scene is animated. The early return matters because done has been
    // handed over and must not also run below.
    if (bar && gameObject()->activeInHierarchy()) {
        bar->StartFillValue(progressText.get(), progress, static_cast<float>(goalCount), std::move(done));
        return;
    }
    // A hidden bar takes its final value directly, and done runs at once, so the chain goes on
    // without an animation.
    if (bar) bar->SetFillValue(progressText.get(), static_cast<float>(progress), static_cast<float>(goalCount));
    Run(done);
}

void MergeManiaEventBarView::UpdateView(std::int32_t progress, std::int32_t pointCount, const EventGoalData& goal,
                                        bool isTokenCollectAnimation, bool isFull) {
    // The reward comes from the goal passed in, not from the source, whose record may already
    // stand at the next goal.
    SetRewardUI(goal.rewardData);
    // The count is copied because the fill may run after this call has returned, when the caller's
    // goal may no longer exist.
    const std::int32_t goalCount = goal.goalCount;
    StartChain(pointCount, isTokenCollectAnimation, Engine::BindTo(this, [this, progress, goalCount, isFull] {
                   Fill(progress, goalCount, Engine::BindTo(this, [this, isFull] { CompleteUpdate(isFull); }));
               }));
}

// Ends one fill and asks the handler for the next. If a goal of 10 stood at 7 with 5 points
// waiting, this fill showed it full, and the handler's next step moves the remaining 2 into the
// following goal.
void MergeManiaEventBarView::CompleteUpdate(bool isFull) {
    if (IMergeManiaViewSource* source = Source()) {
        // No flight is asked for, as the waiting points already flew in with the first fill. The
        // callback runs after the handler's wait and its progress step.
        source->WaitAndAddProgress(false, Engine::BindTo(this, [this, isFull] {
                                       // A goal left partly filled means the points have run out,
                                       // so the chain is over and other popups may open.
                                       if (!isFull) {
                                           if (auto* queue = FindOne<CoreGame::IAutoPopupHandler>())
                                               queue->SetCanShowAutoOpenPopup(true);
                                           return;
                                       }
                                       // Looked up again because the wait lies between this and
                                       // the lookup above.
                                       const IMergeManiaViewSource* now = Source();
                                       if (now && now->IsEventComplete())
                                           HideView();
                                       else
                                           SetView();
                                   }));
    }
    // The handler's wait may already have started the next fill of the chain.
    _isAnimationRunning = false;
    const IMergeManiaViewSource* source = Source();
    // With 2 points still waiting the screens stay blocked for the next fill; with 0 they are
    // freed. A complete event frees them whatever is left, since its leftover points are not moved
    // and the count would not reach 0.
    if (!source || source->RemainToAddProgress() == 0 || source->IsEventComplete()) SetScreenBlockers(false);
    WaitAndUnblockInput();
}

void MergeManiaEventBarView::ShowFillAnimationWithCallback(const EventGoalData& goal, bool isTokenCollectAnimation,
                                                           Action action) {
    SetRewardUI(goal.rewardData);
    // Copied for the same reason as in UpdateView: the fill can outlive the caller's goal.
    const std::int32_t goalCount = goal.goalCount;
    // The caller's step runs even when the bar went away during the fill.
    auto finish = [own = Engine::BindTo(this,
                                        [this] {
                                            _isAnimationRunning = false;
                                            SetScreenBlockers(false);
                                            WaitAndUnblockInput();
                                        }),
                   action = std::move(action)]() mutable {
        // The bar's own state is settled first, so the caller's step finds no fill running and may
        // start another.
        own();
        Run(action);
    };
    // A goal of 10 sends 10 points and fills to 10 of 10. Unlike UpdateView, no further step is
    // asked of the handler; the action decides what follows.
    StartChain(goalCount, isTokenCollectAnimation,
               Engine::BindTo(this, [this, goalCount, finish = std::move(finish)]() mutable {
                   Fill(goalCount, goalCount, std::move(finish));
               }));
}

void MergeManiaEventBarView::WaitAndUnblockInput() {
    // A second release is not needed: the pending one keeps checking _isAnimationRunning and so
    // also covers fills that started after it.
    if (_inputReleaseRoutine.IsRunning()) return;
    if (!gameObject()->activeInHierarchy()) {
        // An inactive bar runs no routine: release at once rather than hold the screen.
        SetGlobalBlocker(false);
        return;
    }
    _inputReleaseRoutine = StartCoroutine(ReleaseInput());
}

Engine::Routine MergeManiaEventBarView::ReleaseInput() {
    // The bar may be destroyed during a wait, so this is tested before its members are read.
    const Engine::Ref<MergeManiaEventBarView> alive(this);
    // The first wait is unconditional, then the flag is checked once per interval. If a fill
    // starts in the first second and ends at 2.4 seconds, the checks at 1 and 2 find it running
    // and the one at 3 lets go.
    co_await Engine::WaitForSeconds(kUnblockWaitSeconds);
    while (alive && _isAnimationRunning) co_await Engine::WaitForSeconds(kUnblockWaitSeconds);
    if (!alive) co_return;
    SetGlobalBlocker(false);
    // Clearing the handle tells HideView that no release is pending.
    _inputReleaseRoutine = {};
}

void MergeManiaEventBarView::OnTimerEnd() {
    // The event's tutorial is stopped before the end check, so it does not run on into the end of
    // the event.
    if (auto* tutorials = FindOne<CoreGame::ITutorialStop>())
        tutorials->StopTutorialForcefully(CoreGame::Tutorials::TutorialType::MergeManiaEvent);
    // The end is checked from here only on the map screen. Without a mode source the check is
    // skipped, but the ended text is still set.
    const auto* mode = FindOne<UI::IPlayModeSource>();
    if (mode && mode->IsInMeta())
        if (IMergeManiaViewSource* source = Source()) source->CheckForEventEnd();
    if (CoreGame::RemainingTimerClock* timer = remainingTimerClock.get()) timer->SetTimerEndText(kEventEndedText);
}

void MergeManiaEventBarView::OnMergeBarClick() {
    // A tap during a fill would open the play view in the middle of the chain.
    if (_isAnimationRunning) return;
    if (auto* play = FindOne<MergeManiaEventPlayView>())
        play->ShowView();
    else
        Engine::Log::Warning(std::string(kLog) + "no play view to open");
}

void MergeManiaEventBarView::RewardOutAnimation(Action action) {
    Engine::Image* image = rewardImage.get();
    // Without a picture there is nothing to animate, but the caller still gets its step.
    if (!image) {
        Run(action);
        return;
    }
    Engine::Transform* target = image->transform();
    // Starts from full size, whatever scale an earlier animation left behind.
    target->SetLocalScale(Engine::Vector3::one());
    Engine::SequenceHandle out = Engine::Tweens::Sequence();
    // The picture swells to 1.2 and shrinks to 0, each in 0.1 seconds. The action thus runs after
    // about 0.2 seconds, while the picture is invisible, so a change of reward is not seen.
    out.Append(Engine::Tweens::Scale(target, 1.2f, 0.1f).SetEase(Engine::Ease::InOutSine));
    out.Append(Engine::Tweens::Scale(target, 0.0f, 0.1f).SetEase(Engine::Ease::InOutSine));
    // The caller's step runs even when the bar went away meanwhile.
    out.AppendCallback(
        [action = std::move(action), in = Engine::BindTo(this, [this] { RewardInAnimation(); })]() mutable {
            Run(action);
            in();
        });
    out.SetTarget(target);
}

void MergeManiaEventBarView::RewardInAnimation() {
    // Fetched again, because the action that ran just before may have changed the bar.
    Engine::Image* image = rewardImage.get();
    if (!image) return;
    Engine::Transform* target = image->transform();
    // Begins at zero, where the outward animation ends, then overshoots to 1.2 and settles at 1.0
    // after 0.35 seconds in all.
    target->SetLocalScale(Engine::Vector3::zero());
    Engine::SequenceHandle in = Engine::Tweens::Sequence();
    in.Append(Engine::Tweens::Scale(target, 1.2f, 0.2f).SetEase(Engine::Ease::InOutSine));
    in.Append(Engine::Tweens::Scale(target, 1.0f, 0.15f).SetEase(Engine::Ease::InOutSine));
    in.SetTarget(target);
}

}  // namespace Orvyn::MetaGame::MergeMania
