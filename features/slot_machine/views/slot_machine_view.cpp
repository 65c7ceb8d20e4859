/*
 * Drives the slot machine screen from a press of the spin button to the end of the reward
 * animation. A press or the automatic loop asks the event manager for a spin, and the manager's
 * success callback leads through OnSpinSuccess to SpinSequence, RewardAnimation and finally
 * FinishSequence. The flag isAnimationPlaying ties these steps together: it goes up before the
 * sequence starts and comes down in FinishSequence, and new spins wait or are refused in between.
 * The flag isAutoSpinActive is read between spins, so stopping lets the running spin finish.
 * Counts shown on screen are reread from the player record.
 */
#include "features/slot_machine/views/slot_machine_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/items/data/i_tutorial_running_check.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/slot_machine/i_slot_machine_analytics.h"
#include "features/slot_machine/slot_machine_event_manager.h"
#include "features/slot_machine/views/slot_machine_announcement_popup.h"
#include "features/slot_machine/views/slot_machine_event_end_confirm_view.h"
#include "features/slot_machine/views/slot_machine_event_info_view.h"
#include "features/slot_machine/views/slot_machine_reward_road_popup.h"
#include "foundation/time/utility.h"
#include "ui/gift_box/i_top_view.h"

namespace Orvyn::Feature::SlotMachine {

namespace {

using CoreGame::TutorialType;

SlotMachineEventManager* Manager(const KestrunFramework::CustomBehaviour& from) {
    return from.FindOne<SlotMachineEventManager>();
}

// Picks a random value between x and y of the range. A range with y below x collapses to x, so {2,
// 1} gives Range(2, 2) and not a reversed interval.
float Between(Engine::Vector2 range) { return Engine::Random::Source().Range(range.x, std::max(range.x, range.y)); }

}  // namespace

const SlotMachinePlayerData* SlotMachineView::Record() const {
    const SlotMachineEventManager* manager = Manager(*this);
    return manager ? manager->PlayerData() : nullptr;
}

// Without a tutorial manager the tutorial counts as completed, so the hold, the reward road and
// the information button are not locked for good.
bool SlotMachineView::IsInfoTutorialCompleted() const {
    const auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    return !tutorials || tutorials->IsTutorialCompleted(TutorialType::SlotMachineInfo);
}

// The type comes in as an int, which keeps TutorialType out of the header; callers cast to int and
// it is cast back here. Without a running check the answer is false.
bool SlotMachineView::IsTutorialRunning(int type) const {
    const auto* check = FindOne<CoreGame::ITutorialRunningCheck>();
    return check && check->IsTutorialRunning(static_cast<TutorialType>(type));
}

// Can be called again: the reels, selector and bar are set up anew, while the manager's events are
// subscribed to once, guarded by listening_. Without a manager it returns before that flag is set,
// so a later call can still subscribe.
void SlotMachineView::Init() {
    SlotMachineEventManager* manager = Manager(*this);
    if (!manager) return;
    for (const auto& reel : spinSlots)
        if (reel) reel->Init(manager->GetSpinConfigs());
    if (SlotMachineMultiplierSelector* selector = spinPointMultiplier.get()) {
        // The callbacks hold a Ref and test it on each call instead of capturing this, because the
        // selector or the manager may call them after the view is gone.
        Engine::Ref<SlotMachineView> self(this);
        selector->buttonClickAction = [self] {
            if (SlotMachineView* view = self.get()) view->StopAutoSpin();
        };
        selector->isSequenceRunning = [self] {
            const SlotMachineView* view = self.get();
            return view && view->isAnimationPlaying;
        };
        selector->SetSlots();
    }
    if (SlotMachineRewardProgressFillbar* bar = progressFillBar.get()) bar->Init(manager->PlayerData());
    if (listening_) return;
    listening_ = true;
    Engine::Ref<SlotMachineView> self(this);
    manager->onEventEnd.Add(gameObject(), [self] {
        if (SlotMachineView* view = self.get()) view->OnEventEnd();
    });
    manager->onTimerTick.Add(gameObject(), [self](const std::string& left) {
        if (SlotMachineView* view = self.get()) view->OnTimerTick(left);
    });
}

void SlotMachineView::ShowView() {
    // The top bar above the screen, clickable, with its counters and plus buttons put away.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false, .energy = false, .coin = false,
                                                              .gem = false}});
    // The tutorial check waits for the show effect to end, and the manager is looked up again at
    // that moment, not kept from now.
    Engine::Ref<SlotMachineView> self(this);
    RegisterAfterShowFXAction([self] {
        if (SlotMachineView* view = self.get())
            if (SlotMachineEventManager* manager = Manager(*view)) manager->CheckForTutorialOnViewShow();
    });
    const SlotMachinePlayerData* record = Record();
    // Must be set before SetSpinButton below, which picks the free or paid look from this count.
    freeSpinCount = record ? record->freeSpin : 0;
    if (SlotMachineRewardProgressFillbar* bar = progressFillBar.get()) {
        if (const SlotMachineEventManager* manager = Manager(*this)) bar->Init(manager->PlayerData());
        bar->SetLayout();
    }
    SetSpinPoints(0);
    if (const SlotMachineEventManager* manager = Manager(*this); manager && timerText)
        timerText->SetText(manager->IsEventRunningRightNow() ? manager->TimerText() : kEventEnded);
    for (const auto& reel : spinSlots)
        if (reel) reel->ShuffleItems();
    SetMultiplierLayout();
    pressed_ = false;
    SetSpinButton(false);
    if (Engine::GameObject* overlay = allStageCompleteAnimator.get()) overlay->SetActive(false);
    UI::BaseView::ShowView();
    // Comes after the base ShowView because OnEventEnd completes the event only while the view is
    // active. This covers an event that ended while the screen was closed.
    if (record && record->over) OnEventEnd();
    isAnimationPlaying = false;
}

void SlotMachineView::HideView() {
    for (const auto& reel : spinSlots)
        if (reel) reel->ResetPointAnimation();
    UI::BaseView::HideView();
}

void SlotMachineView::AfterHideFxComplete() {
    // The top bar raised in ShowView is put back here and not in HideView, so it keeps its raised
    // state until the hide effect is over.
    topBar_.Restore();
    UI::BaseView::AfterHideFxComplete();
}

// Ignores its argument and shows the token count from the player record, or 0 without a record.
// That is why callers in this class simply pass 0.
void SlotMachineView::SetSpinPoints(int) {
    const SlotMachinePlayerData* record = Record();
    if (Engine::Text* text = spinPointText.get()) text->SetText(std::to_string(record ? record->spin : 0));
}

void SlotMachineView::SetMultiplierLayout() {
    if (SlotMachineMultiplierSelector* selector = spinPointMultiplier.get()) selector->CheckForSetLayout();
}

void SlotMachineView::ResetMultiplierSelector() {
    if (SlotMachineMultiplierSelector* selector = spinPointMultiplier.get()) selector->Hide();
}

void SlotMachineView::OnScreenPressed() { ResetMultiplierSelector(); }

void SlotMachineView::OnTimerTick(const std::string& left) {
    const SlotMachineEventManager* manager = Manager(*this);
    // The running check keeps a late tick from overwriting the ended text set by OnEventEnd.
    if (timerText && manager && manager->IsEventRunningRightNow()) timerText->SetText(left);
}

// Completes the event only if the screen is open and the state is not yet Completed, so a second
// call does not complete it twice. The text changes in either case; for a hidden screen, ShowView
// makes up for the completion later.
void SlotMachineView::OnEventEnd() {
    if (IsActive())
        if (SlotMachineEventManager* manager = Manager(*this); manager && manager->State() != SlotMachineState::Completed)
            manager->CompleteEventByUser();
    if (Engine::Text* text = timerText.get()) text->SetText(kEventEnded);
}

// Redraws the button from freeSpinCount, isAutoSpinActive and the pressed argument, so those
// fields must be up to date before the call. One or more free spins select the free look and hide
// the Spin/Stop label.
void SlotMachineView::SetSpinButton(bool pressed) {
    const bool free = freeSpinCount >= 1;
    if (Engine::Image* face = spinButtonImage.get()) face->SetColor(free ? kFreeFace : kPaidFace);
    if (Engine::Image* outline = spinButtonTextOutLine.get()) outline->SetColor(free ? kFreeOutline : kPaidOutline);
    if (SlotMachineMultiplierSelector* selector = spinPointMultiplier.get()) selector->SetState(free);
    if (Engine::Text* paid = normalSpinText.get()) {
        paid->gameObject()->SetActive(!free);
        paid->SetText(isAutoSpinActive ? kStopTerm : kSpinTerm);
    }
    if (Engine::Text* label = freeSpinButtonTextParams.get()) {
        label->gameObject()->SetActive(free);
        label->SetText("Free Spin x" + std::to_string(freeSpinCount));
    }
    if (Engine::Transform* button = spinButton.get()) {
        // Automatic spinning wins over a press: 0.8 while it is on, whether or not the button is
        // held, otherwise 0.9 when pressed and 1 when released.
        const float scale = isAutoSpinActive ? 0.8f : pressed ? 0.9f : 1.0f;
        // An inactive object gets its scale at once instead of through the tween.
        if (gameObject()->activeInHierarchy()) Engine::Tweens::Scale(button, scale, 0.05f);
        else button->SetLocalScale({scale, scale, scale});
    }
}

// A press during automatic spins only stops them. Otherwise it spins once and starts the hold
// timer, so a hold that goes on to automatic mode has already spun once. During a running
// animation the button only changes its look.
void SlotMachineView::OnSpinButtonPointerDown() {
    // Set before the early return, because StopAutoSpin redraws the button from pressed_.
    pressed_ = true;
    if (isAutoSpinActive) {
        StopAutoSpin();
        return;
    }
    SetSpinButton(true);
    if (isAnimationPlaying) return;
    // While the automatic spin tutorial runs, a tap does not spin; only the hold below has an
    // effect.
    if (!IsTutorialRunning(static_cast<int>(TutorialType::SlotMachineAutoSpin))) SingleSpin();
    if (IsInfoTutorialCompleted() && gameObject()->activeInHierarchy()) {
        if (hold_.IsRunning()) StopCoroutine(hold_);
        hold_ = StartCoroutine(HoldRing());
    }
}

void SlotMachineView::OnSpinButtonPointerUp() {
    pressed_ = false;
    // Releasing before the ring has filled cancels the change to automatic spins. After that,
    // hold_ has finished and autoLoop_ runs on its own.
    if (hold_.IsRunning()) StopCoroutine(hold_);
    if (Engine::Transform* ring = autoSpinFillImage.get()) ring->SetLocalEulerAngles({0, 0, 0});
    if (Engine::GameObject* ring = autoSpinFillGo.get()) ring->SetActive(false);
    SetSpinButton(false);
}

// Tries a free spin first and falls back to a paid one through the second callback. A failed paid
// spin is passed over quietly here, since there is no automatic mode to stop.
void SlotMachineView::SingleSpin() {
    SlotMachineEventManager* manager = Manager(*this);
    if (!manager) return;
    Engine::Ref<SlotMachineView> self(this);
    manager->CheckForFreeSpin(
        [self](const SlotMachineSpinResult& result) {
            if (SlotMachineView* view = self.get()) view->OnSpinSuccess(result, true);
        },
        [self] {
            if (SlotMachineView* view = self.get()) view->PaidSpin(false);
        });
}

void SlotMachineView::PaidSpin(bool stopAutoOnFail) {
    SlotMachineEventManager* manager = Manager(*this);
    if (!manager) return;
    // The multiplier check has to come before CheckForSpin, so that the spin is requested after
    // any reduction.
    manager->CheckForReduceMultiplier();
    Engine::Ref<SlotMachineView> self(this);
    manager->CheckForSpin(
        [self](const SlotMachineSpinResult& result) {
            if (SlotMachineView* view = self.get()) view->OnSpinSuccess(result, false);
        },
        [self, stopAutoOnFail] {
            if (SlotMachineView* view = self.get(); view && stopAutoOnFail) view->StopAutoSpin();
        });
}

void SlotMachineView::OnFreeSpinButtonClick() {
    SlotMachineEventManager* manager = Manager(*this);
    if (!manager || isAnimationPlaying) return;
    Engine::Ref<SlotMachineView> self(this);
    manager->CheckForSpin([self](const SlotMachineSpinResult& result) {
        if (SlotMachineView* view = self.get()) view->OnSpinSuccess(result, false);
    });
}

void SlotMachineView::OnSpinSuccess(const SlotMachineSpinResult& result, bool freeSpin) {
    if (freeSpin) {
        // Lowers the shown count right away, not below 0; FinishSequence later replaces it with
        // the count from the record.
        freeSpinCount = std::max(0, freeSpinCount - 1);
        SetSpinButton(true);
    }
    SetSpinPoints(0);
    // Raised here, before the coroutine starts, so that AutoSpinLoop sees it as soon as the
    // manager's callback returns and waits for this spin.
    isAnimationPlaying = true;
    ++spinsStarted_;
    // An inactive object cannot run the sequence, so the spin skips its animation and goes
    // straight to the closing step, which lowers isAnimationPlaying again.
    if (!gameObject()->activeInHierarchy()) {
        FinishSequence();
        return;
    }
    // SpinSequence takes the result by value, because the coroutine outlives the reference handed
    // to this callback.
    StartCoroutine(SpinSequence(result));
}

// Splits the hold time into a quiet wait and a visible turn. With the default 1.5 seconds it waits
// 0.3 * 1.5 = 0.45 seconds, then turns the ring for 0.7 * 1.5 = 1.05 seconds, from 105 degrees
// down to 0. Automatic mode starts only if the coroutine gets to the end.
Engine::Routine SlotMachineView::HoldRing() {
    const float hold = autoSpinHoldDurationSeconds;
    co_await Engine::WaitForSeconds(kHoldWait * hold);
    Engine::Transform* ring = autoSpinFillImage.get();
    if (Engine::GameObject* shown = autoSpinFillGo.get()) shown->SetActive(true);
    const float turn = kHoldTurn * hold;
    float elapsed = 0;
    while (elapsed < turn) {
        elapsed += Engine::Time::deltaTime();
        const float t = std::min(1.0f, elapsed / turn);
        if (ring) ring->SetLocalEulerAngles({0, 0, kRingStartDegrees * (1 - t)});
        co_await Engine::NextFrame{};
    }
    if (Engine::GameObject* shown = autoSpinFillGo.get()) shown->SetActive(false);
    isAutoSpinActive = true;
    SetSpinButton(pressed_);
    // The loop outlives the hold: releasing the button stops only the ring.
    if (autoLoop_.IsRunning()) StopCoroutine(autoLoop_);
    autoLoop_ = StartCoroutine(StartAutoSpins());
}

Engine::Routine SlotMachineView::StartAutoSpins() {
    // The press that began the hold usually has its own spin still running, so the loop waits for
    // it.
    co_await Engine::WaitWhile([this] { return isAnimationPlaying; });
    // Automatic mode may have been stopped during that wait.
    if (!isAutoSpinActive) co_return;
    if (auto* tutorials = FindOne<CoreGame::ITutorialManager>();
        tutorials && !tutorials->IsTutorialCompleted(TutorialType::SlotMachineAutoSpin) &&
        !IsTutorialRunning(static_cast<int>(TutorialType::SlotMachineAutoSpin)))
        tutorials->SetTutorialState(TutorialType::SlotMachineAutoSpin, CoreGame::TutorialState::Completed);
    // Keeps the screen awake while spins run unattended; StopAutoSpin allows sleep again.
    CoreGame::Utility::SetScreenSleep(false);
    co_await AutoSpinLoop();
}

Engine::Routine SlotMachineView::AutoSpinLoop() {
    while (isAutoSpinActive) {
        SlotMachineEventManager* manager = Manager(*this);
        if (!manager) co_return;
        // Set by the callback through a reference and read right after the call, so
        // CheckForFreeSpin has to run its success callback before it returns. If it stays false, a
        // paid spin follows.
        bool freeSpun = false;
        Engine::Ref<SlotMachineView> self(this);
        manager->CheckForFreeSpin(
            [self, &freeSpun](const SlotMachineSpinResult& result) {
                freeSpun = true;
                if (SlotMachineView* view = self.get()) view->OnSpinSuccess(result, true);
            },
            nullptr);
        // With true, a refused paid spin turns automatic mode off, and the while condition then
        // ends the loop.
        if (!freeSpun) PaidSpin(true);
        co_await Engine::WaitWhile([this] { return isAnimationPlaying; });
        // Gives up the frame on every turn, also when no animation had to be waited for.
        co_await Engine::WaitForEndOfFrame{};
    }
}

void SlotMachineView::StopAutoSpin() {
    if (!isAutoSpinActive) return;
    CoreGame::Utility::SetScreenSleep(true);
    isAutoSpinActive = false;
    SetSpinButton(pressed_);
    // The loop ends at its next turn: a failed spin stops it from inside the loop itself.
}

// Starts the reels, stops them one by one, plays the rewards and then closes the spin. It uses the
// smaller of the reel count and the result count, so neither list is read past its end.
Engine::Routine SlotMachineView::SpinSequence(SlotMachineSpinResult result) {
    isAnimationPlaying = true;
    const std::size_t reels = std::min(spinSlots.size(), result.spinData.size());
    bool suspense = result.IsJackpot();
    if (!suspense && reels >= 2) {
        suspense = true;
        // Suspense needs all reels but the last to show the same reward. With three reels only
        // reel 1 is compared with reel 0; with two there is nothing to compare and suspense stays
        // on. A result of A, A, B is therefore slowed like a jackpot, although it is none.
        for (std::size_t i = 1; i + 1 < reels; ++i)
            if (result.spinData[i].reward.rewardId.stringId != result.spinData[0].reward.rewardId.stringId) suspense = false;
    }
    lastSuspense_ = suspense;
    const float normalTime = Between(normalSpinStopDuration);
    const float suspenseTime = Between(jackpotSpinStopDuration);
    for (std::size_t i = 0; i < reels; ++i) {
        // The gap grows with the index: waits of 0.15 and 0.30 seconds put the starts of three
        // reels at about 0, 0.15 and 0.45 seconds.
        if (i > 0) co_await Engine::WaitForSeconds(kReelStartGap * static_cast<float>(i));
        if (SlotMachineSpinUISlot* reel = spinSlots[i].get()) reel->StartSpin(normalSpeed);
    }
    co_await Engine::WaitForSeconds(kStopDelay);
    for (std::size_t i = 0; i < reels; ++i) {
        SlotMachineSpinUISlot* reel = spinSlots[i].get();
        if (!reel) continue;
        // Only the last reel gets the suspense speed and time; the earlier ones stop normally even
        // in a jackpot.
        const bool inSuspense = suspense && i + 1 == reels;
        reel->StopSpin(result.spinData[i].reward.rewardId.stringId, inSuspense ? jackpotSpeed : normalSpeed,
                       inSuspense ? suspenseTime : normalTime, inSuspense);
        // Waits through a Ref, so a reel that disappears while stopping ends the wait instead of
        // blocking the sequence.
        Engine::Ref<SlotMachineSpinUISlot> handle(reel);
        co_await Engine::WaitWhile([handle] {
            const SlotMachineSpinUISlot* r = handle.get();
            return r && r->IsSpinning();
        });
        co_await Engine::WaitForSeconds(kStopGap * static_cast<float>(i + 1));
    }
    co_await Engine::WaitForEndOfFrame{};
    co_await RewardAnimation(std::move(result));
    FinishSequence();
}

// Plays one of four endings: points from each winning reel, a free-spin jackpot with just its
// overlay, a coin jackpot with a label, or a points jackpot. Only the two endings with points move
// the road bar.
Engine::Routine SlotMachineView::RewardAnimation(SlotMachineSpinResult result) {
    Engine::Transform* end = pointAnimationEndpos.get();
    SlotMachineRewardProgressFillbar* bar = progressFillBar.get();
    // Kept as a named local because a coroutine lambda reads its captures from the lambda object,
    // which has to live until the awaited routine ends. It waits until the bar reports that its
    // fill is done, or returns at once without a bar.
    auto advanceBar = [bar]() -> Engine::Routine {
        if (!bar) co_return;
        bool done = false;
        bar->SetRewardFillBar([&done] { done = true; });
        co_await Engine::WaitUntil([&done] { return done; });
    };
    if (!result.IsJackpot()) {
        bool any = false;
        for (std::size_t i = 0; i < result.spinData.size() && i < spinSlots.size(); ++i) {
            const SlotMachineSpinDataConfig& reel = result.spinData[i];
            // Reels without a positive quantity launch no points. If none does, the delay and the
            // bar are skipped altogether.
            if (reel.reward.quantity <= 0) continue;
            any = true;
            if (SlotMachineSpinUISlot* slot = spinSlots[i].get())
                slot->StartPointAnimation(reel.reward.rewardId.stringId, reel.reward.quantity, end, false);
        }
        if (!any) co_return;
        co_await Engine::WaitForSecondsRealtime(kBarDelay);
        co_await advanceBar();
        co_return;
    }
    // The overlay's callback sets this flag and releases the wait below. Without an overlay it is
    // set directly, since nothing else would end the wait.
    bool shown = false;
    if (SlotMachineJackpotView* overlay = jackpotView.get())
        overlay->Show(result.GetJackpotRewardId(), [&shown] { shown = true; });
    else
        shown = true;
    co_await Engine::WaitUntil([&shown] { return shown; });
    if (result.IsFreeSpinJackpot()) co_return;
    // Jackpot effects play once, from the middle reel: with three reels that is index 3 / 2 = 1.
    SlotMachineSpinUISlot* middle = spinSlots.empty() ? nullptr : spinSlots[spinSlots.size() / 2].get();
    if (result.IsCoinJackpot()) {
        if (middle) middle->CoinClaimAnimation(result.GetJackpotValue());
        co_return;
    }
    if (middle) middle->StartPointAnimation(result.GetJackpotRewardId(), result.GetJackpotValue(), end, true);
    co_await Engine::WaitForSecondsRealtime(kBarDelay);
    co_await advanceBar();
}

// Closes every spin, animated or not. At the top level it stops automatic mode and shows the
// completion overlay; otherwise it takes the free spins from the record and redraws the button.
void SlotMachineView::FinishSequence() {
    const SlotMachinePlayerData* record = Record();
    if (record && record->IsReachMaxLevel()) {
        StopAutoSpin();
        if (Engine::GameObject* overlay = allStageCompleteAnimator.get()) {
            overlay->SetActive(true);
            // Stays disabled until AllStageIn has finished, so the overlay cannot be closed while
            // it is still growing.
            if (Engine::Button* button = allStageCompleteButton.get()) button->SetInteractable(false);
            if (gameObject()->activeInHierarchy()) StartCoroutine(AllStageIn());
        }
    } else {
        freeSpinCount = record ? record->freeSpin : 0;
        SetSpinButton(pressed_);
    }
    // Lowered after the stop and the redraw above; from here the waiting loop may go on and
    // presses can spin again.
    isAnimationPlaying = false;
    if (auto* tutorials = FindOne<CoreGame::ITutorialManager>();
        tutorials && !tutorials->IsTutorialCompleted(TutorialType::SlotMachineInfo))
        tutorials->ActiveTutorial(TutorialType::SlotMachineInfo);
}

Engine::Routine SlotMachineView::AllStageIn() {
    if (Engine::GameObject* overlay = allStageCompleteAnimator.get()) {
        overlay->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
        Engine::Tweens::Scale(overlay->transform(), 1.0f, allStageAnimationSeconds).SetEase(Engine::Ease::OutBack);
    }
    // Waits as long as the tween runs, then lets the close button react.
    co_await Engine::WaitForSeconds(allStageAnimationSeconds);
    if (Engine::Button* button = allStageCompleteButton.get()) button->SetInteractable(true);
}

void SlotMachineView::OnAllStageCompleteCloseButtonClick() {
    // Disabled at once so that a second press does not start AllStageOut again.
    if (Engine::Button* button = allStageCompleteButton.get()) button->SetInteractable(false);
    if (gameObject()->activeInHierarchy()) StartCoroutine(AllStageOut());
}

Engine::Routine SlotMachineView::AllStageOut() {
    if (Engine::GameObject* overlay = allStageCompleteAnimator.get())
        Engine::Tweens::Scale(overlay->transform(), 0.0f, allStageAnimationSeconds);
    co_await Engine::WaitForSeconds(allStageAnimationSeconds);
    if (Engine::GameObject* overlay = allStageCompleteAnimator.get()) overlay->SetActive(false);
    if (auto* popup = FindOne<SlotMachineAnnouncementPopup>()) {
        popup->SetEventCompleteLayout(true);
        Engine::Ref<SlotMachineAnnouncementPopup> handle(popup);
        // Registered before HideView is called below, so that the action is in place when the hide
        // effect ends.
        RegisterAfterHideFXAction([handle] {
            if (SlotMachineAnnouncementPopup* shown = handle.get()) shown->ShowView();
        });
    }
    HideView();
}

// The first press during automatic spins only stops them, and presses during an animation are
// ignored. While the event is not over the screen just hides. After the end, leftover tokens or
// free spins ask for confirmation first, and with none left it hides directly.
void SlotMachineView::OnCloseButtonClick() {
    if (isAutoSpinActive) {
        StopAutoSpin();
        return;
    }
    if (isAnimationPlaying) return;
    const SlotMachinePlayerData* record = Record();
    if (!record || !record->over) {
        HideView();
        return;
    }
    const bool complete = record->IsReachMaxLevel();
    if (auto* popup = FindOne<SlotMachineAnnouncementPopup>()) {
        Engine::Ref<SlotMachineAnnouncementPopup> handle(popup);
        // Clears the action from an earlier press, so declining the confirmation and closing again
        // does not queue the popup twice.
        ResetAfterHideFXAction();
        RegisterAfterHideFXAction([handle, complete] {
            if (SlotMachineAnnouncementPopup* shown = handle.get()) {
                shown->SetEventCompleteLayout(complete);
                shown->ShowView();
            }
        });
    }
    if (complete) return;
    if (record->spin <= 0 && record->freeSpin <= 0) {
        HideEndedScreen();
        return;
    }
    if (auto* confirm = FindOne<SlotMachineEventEndConfirmView>()) {
        Engine::Ref<SlotMachineView> self(this);
        confirm->Show([self] {
            if (SlotMachineView* view = self.get()) view->HideEndedScreen();
        });
    } else {
        HideEndedScreen();
    }
}

// Reports the leave before hiding; both the confirmed and the direct way out of an ended event
// pass through here.
void SlotMachineView::HideEndedScreen() {
    if (auto* analytics = FindOne<ISlotMachineAnalytics>()) analytics->OnEndedScreenLeft();
    HideView();
}

// Stops automatic spins but does not refuse during a running spin, so the road can open while the
// reels still turn.
void SlotMachineView::OnRewardRoadClick() {
    if (!IsInfoTutorialCompleted()) return;
    StopAutoSpin();
    if (auto* road = FindOne<SlotMachineRewardRoadPopUp>()) road->ShowView();
}

void SlotMachineView::OnInfoButtonClick() {
    if (isAutoSpinActive) {
        StopAutoSpin();
        return;
    }
    if (isAnimationPlaying) return;
    // Before the tutorial is completed the button works only while that tutorial is running,
    // because it asks for a press on this very button.
    if (!IsInfoTutorialCompleted() && !IsTutorialRunning(static_cast<int>(TutorialType::SlotMachineInfo))) return;
    if (auto* info = FindOne<SlotMachineEventInfoView>()) info->ShowView();
}

void SlotMachineView::OnAddPointButtonClick() {
    if (SlotMachineEventManager* manager = Manager(*this)) manager->AddPoints(100);
    SetSpinPoints(0);
}

}  // namespace Orvyn::Feature::SlotMachine
