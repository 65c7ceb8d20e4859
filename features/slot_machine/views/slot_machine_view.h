#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "features/slot_machine/i_slot_machine_views.h"
#include "features/slot_machine/slot_machine_spin_result.h"
#include "features/slot_machine/views/slot_machine_jackpot_view.h"
#include "features/slot_machine/views/slot_machine_multiplier_selector.h"
#include "features/slot_machine/views/slot_machine_reward_progress_fillbar.h"
#include "features/slot_machine/views/slot_machine_spin_ui_slot.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::SlotMachine {

// The machine screen: the reels, the tokens, the time left, the multiplier selector, the road
// bar and the spin button. A tap spins once (a free spin first); holding the button past the
// hold time fills a ring and turns on automatic spins. Every spin runs a timed sequence: the
// reels start one after another and stop one after another on the drawn symbols (the last in
// suspense when a jackpot is possible), then the points fly to the bar and the road moves on.
// Open at the end, or opened after it, it completes the event for the player, who may still
// spend what is held until the screen is closed.
class SlotMachineView : public UI::BaseView, public ISlotMachineView {
public:
    static constexpr float kReelStartGap = 0.15f;
    static constexpr float kStopDelay = 0.1f;
    static constexpr float kStopGap = 0.15f;
    static constexpr float kBarDelay = 0.8f;
    static constexpr float kHoldWait = 0.3f;
    static constexpr float kHoldTurn = 0.7f;
    static constexpr float kRingStartDegrees = 105.0f;
    static constexpr const char* kSpinTerm = "Spin";
    static constexpr const char* kStopTerm = "Stop";
    static constexpr const char* kEventEnded = "Event Ended!";
    static constexpr Engine::Color kFreeOutline{0.11f, 0.533f, 0.596f, 1};
    static constexpr Engine::Color kPaidOutline{0.125f, 0.494f, 0.153f, 1};
    static constexpr Engine::Color kPaidFace{0.30f, 0.72f, 0.32f, 1};
    static constexpr Engine::Color kFreeFace{0.25f, 0.70f, 0.80f, 1};

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Text> spinPointText;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Image> spinButtonImage;
    Engine::Ref<Engine::Text> normalSpinText;
    Engine::Ref<Engine::Text> freeSpinButtonTextParams;
    Engine::Ref<Engine::Image> spinButtonTextOutLine;
    Engine::Ref<SlotMachineMultiplierSelector> spinPointMultiplier;
    Engine::Ref<SlotMachineJackpotView> jackpotView;
    Engine::Ref<SlotMachineRewardProgressFillbar> progressFillBar;
    std::vector<Engine::Ref<SlotMachineSpinUISlot>> spinSlots;
    Engine::Ref<Engine::Transform> pointAnimationEndpos;
    Engine::Ref<Engine::GameObject> allStageCompleteAnimator;
    Engine::Ref<Engine::Button> allStageCompleteButton;
    Engine::Ref<Engine::Transform> spinButton;
    Engine::Ref<Engine::Transform> infoButton;
    Engine::Vector2 normalSpinStopDuration{0.6f, 0.9f};
    Engine::Vector2 jackpotSpinStopDuration{1.6f, 2.2f};
    Engine::Vector2 normalSpeed{1800, 3600};
    Engine::Vector2 jackpotSpeed{1800, 500};
    float autoSpinHoldDurationSeconds = 1.5f;
    Engine::Ref<Engine::Transform> autoSpinFillImage;
    Engine::Ref<Engine::GameObject> autoSpinFillGo;
    // The overlay's in and out animations.
    float allStageAnimationSeconds = 0.6f;

    // ---- The manager (ISlotMachineView) ----
    UI::BaseView* AsBaseView() override { return this; }
    void Init() override;
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    void ShowView() override;
    bool IsShowing() const override { return IsActive(); }
    void SetSpinPoints(int tokens) override;
    void RefreshMultiplier() override { SetMultiplierLayout(); }

    void HideView() override;
    void AfterHideFxComplete() override;
    void OnBack() override {}

    void SetMultiplierLayout();
    void ResetMultiplierSelector();
    void OnTimerTick(const std::string& left);
    void OnEventEnd();
    void OnSpinButtonPointerDown();
    void OnSpinButtonPointerUp();
    void OnFreeSpinButtonClick();
    void OnRewardRoadClick();
    void OnInfoButtonClick();
    void OnCloseButtonClick() override;
    void OnAllStageCompleteCloseButtonClick();
    void OnAddPointButtonClick();
    // A press anywhere on the screen hides the multiplier strip.
    void OnScreenPressed();
    void StopAutoSpin();

    // The information button, which tutorial 37 points at.
    Engine::Transform* InfoButton() const { return infoButton.get(); }
    bool IsAnimationPlaying() const { return isAnimationPlaying; }
    bool IsAutoSpinActive() const { return isAutoSpinActive; }
    int FreeSpinCount() const { return freeSpinCount; }
    // Whether the last reel of the running (or last) spin stopped in suspense.
    bool LastSpinInSuspense() const { return lastSuspense_; }
    int SpinsStarted() const { return spinsStarted_; }

private:
    void SetSpinButton(bool pressed);
    void SingleSpin();
    void PaidSpin(bool stopAutoOnFail);
    void OnSpinSuccess(const SlotMachineSpinResult& result, bool freeSpin);
    void FinishSequence();
    void HideEndedScreen();
    bool IsInfoTutorialCompleted() const;
    bool IsTutorialRunning(int type) const;
    Engine::Routine SpinSequence(SlotMachineSpinResult result);
    Engine::Routine RewardAnimation(SlotMachineSpinResult result);
    Engine::Routine HoldRing();
    Engine::Routine StartAutoSpins();
    Engine::Routine AutoSpinLoop();
    Engine::Routine AllStageIn();
    Engine::Routine AllStageOut();

    const SlotMachinePlayerData* Record() const;

    int freeSpinCount = 0;
    bool isAutoSpinActive = false;
    bool isAnimationPlaying = false;
    bool pressed_ = false;
    bool listening_ = false;
    bool lastSuspense_ = false;
    int spinsStarted_ = 0;
    Engine::Coroutine hold_;
    Engine::Coroutine autoLoop_;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::SlotMachine
