#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "contracts/tutorial/i_wave_rush_tutorial_screen.h"
#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/wave_rush/views/boat.h"
#include "features/wave_rush/views/race_step_ui.h"
#include "features/wave_rush/wave_rush_race_data.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/bars/base_tool_tip_ui.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::WaveRush {

class WaveRushHandler;

// The race screen: the player's and the bot's boat on two lanes, one step per order with its
// item on each lane, the bot's name and picture, the player's picture, the race countdown, two
// chests listing the rewards, an info button and a play button to the merge board. Opened with
// counts not shown yet, it moves each boat over them in one sequence; once both boats have
// stopped it reports to the handler, which decides the race then. A bot score that rises during
// the bot's move is caught up when that move ends, before anything is reported.
class WaveRushView : public UI::BaseView, public CoreGame::IWaveRushTutorialScreen {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::GameObject> touchBlocker;
    Engine::Ref<Engine::GameObject> _closeButton;
    Engine::Ref<Engine::LocalisationParams> _headingParams;
    Engine::Ref<Engine::LocalisedText> _headingText;
    std::vector<Engine::Ref<RaceStepUI>> _raceStepUIList;
    Engine::Ref<Boat> playerBoatParentGO;
    Engine::Ref<Boat> botBoatParentGO;
    Engine::Ref<Engine::Transform> defaultPlayerBoatPosition;
    Engine::Ref<Engine::Transform> defaultBotBoatPosition;
    Engine::Ref<Engine::Text> botPlayerNameText;
    Engine::Ref<Engine::Image> botPlayerProfileImage;
    Engine::Ref<Engine::Image> playerPlayerProfileImage;
    Engine::Ref<UI::RewardToolTipUI> _rewardToolTipUIForChestGolden;
    Engine::Ref<UI::RewardToolTipUI> _rewardToolTipUIForChestSilver;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::GameObject> _timeUpText;
    Engine::Ref<Engine::Image> gradientImage;
    Engine::Ref<Engine::Transform> playButtonTransform;
    // Seconds after the opening before boats with counts to show start to move.
    float animationDelay = 1.0f;

    void ShowView() override;
    void HideView() override;
    void AfterShowFxComplete() override;
    void OnBack() override {}

    void SetView();
    void UpdateWaveRushView();
    void HandlePlayerAnimation();
    void HandleBotAnimation();
    void OnBoatAnimationCompleted();
    // A race starts: both boats at their lane starts, every step reset.
    void ResetView();
    void OnBotScoreUpdated(std::int32_t current, std::int32_t total);
    void OnRaceTimeExpired();
    void DoGradientAnimation();
    void ResetGradientAnimation();

    void OnInfoButtonClicked();
    void OnGoldenChestClick();
    void OnSilverChestClick();
    void OnPlayButtonClicked();
    void OnCloseButtonClicked() { HideView(); }

    Engine::Transform* TutorialTarget() const override;
    void OnTutorialTap() override { OnInfoButtonClicked(); }

    bool IsPlayerAnimationRunning() const { return _isPlayerAnimationRunning; }
    bool IsBotAnimationRunning() const { return _isBotAnimationRunning; }
    bool NeedsBotAnimationRetrigger() const { return _needsBotAnimationRetrigger; }
    bool IsTouchBlocked() const { return touchBlocker && touchBlocker->activeSelf(); }

private:
    WaveRushHandler* Handler() const;
    bool HasCountsToShow() const;
    void RefreshRace();
    std::int32_t StepCount() const;
    Engine::Vector3 PlayerTarget(std::int32_t count) const;
    Engine::Vector3 BotTarget(std::int32_t count) const;
    void SetTouchBlocker(bool blocked);
    void SetCloseInteractable(bool interactable);
    void SetHeading();
    Engine::Routine UpdateAfterDelay(float seconds);
    Engine::Routine PlayerMoveContinuation(float seconds);
    Engine::Routine BotMoveContinuation(float seconds);
    Engine::Routine RewardOut(bool player, std::int32_t from, std::int32_t to);
    Engine::Routine GradientIn();

    std::optional<WaveRushRaceData> _currentRaceData;
    std::optional<WaveRushRaceSavedData> _currentRaceSavedData;
    Engine::Vector3 playerTargetPosition;
    Engine::Vector3 botTargetPosition;
    bool _isPlayerAnimationRunning = false;
    bool _isBotAnimationRunning = false;
    bool _needsBotAnimationRetrigger = false;
    bool hearsBot_ = false;
    // The bot count the bot's last move went to, shown on the screen though not yet reported.
    std::int32_t botMovedTo_ = 0;
};

}  // namespace Orvyn::Feature::WaveRush
