#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/puzzle_master/i_puzzle_master_views.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"
#include "persistence/rewards/time_boosters_data_handler.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::Feature::PuzzleMaster {

// The event's button, on the map screen and (its twin) on the merge board: the current goal's
// progress, the time left in the day, the booster's multiplier while it runs and a claim badge
// when a goal waits to be claimed. A tap on it or on the badge opens the goals popup.
class PuzzleMasterButton : public KestrunFramework::CustomBehaviour, public IPuzzleMasterButton {
public:
    // Editor-set.
    Engine::Ref<Engine::GameObject> _2xBoosterIcon;
    Engine::Ref<Engine::Text> _2xBoosterCountText;
    Engine::Ref<Engine::GameObject> _claimButton;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::GameObject> _timerGraphics;
    Engine::Ref<Engine::Text> _currentGoalProgressText;
    Engine::Ref<UI::UIPerfectFill> _progressFillBar;
    bool onBoard = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowButton() override;
    void HideButton() override;
    void UpdateProgressUI() override;
    bool IsShown() const override { return gameObject()->activeSelf(); }
    bool OnBoard() const override { return onBoard; }
    void UpdateBoosterUI(Persistence::BoosterType type, bool active);
    void ShowTimerGraphics();
    void HideTimerGraphics();
    void OnButtonClick();
    void OnClaimButtonClick();
    // The board's button shows itself while the event runs today.
    void CheckPuzzleMasterStatus();

    const std::string& ProgressText() const { return progressText_; }
    float ProgressFill() const { return fill_; }

private:
    void SetProgress(std::int32_t progress, std::int32_t target, float fill);

    std::string progressText_;
    float fill_ = 0.0f;
    std::uint64_t boosterToken_ = 0;
};

}  // namespace Orvyn::Feature::PuzzleMaster
