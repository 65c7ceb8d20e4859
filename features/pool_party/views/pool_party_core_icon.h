#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::Feature::PoolParty {

// The event's icon beside the merge board: the milestones served out of seven while a race
// runs, else what a tap does ("Enter Race", "View Results"), the grand prize and the window's
// time left.
class PoolPartyCoreIcon : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kEnterRaceTerm = "Enter Race";
    static constexpr const char* kViewResultsTerm = "View Results";
    static constexpr std::int32_t kMilestoneCount = 7;

    // Editor-set.
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<UI::UIPerfectFill> _progressFillBar;
    Engine::Ref<Engine::GameObject> _progressFillBarParent;
    Engine::Ref<Engine::Text> _rewardAmountText;
    Engine::Ref<Engine::LocalisedText> _disCriptionText;
    Engine::Ref<Engine::GameObject> _redDotGO;

    void Start() override { CheckForShowIcon(); }
    void CheckForShowIcon();
    void ShowIcon();
    void HideIcon();
    void SetView();
    void UpdateIcon();
    void SetProgress(std::int32_t served, std::int32_t total);
    void SetRewardAmount(std::int32_t amount);
    void OnEventComplete();
    void OnButtonClick();
};

}  // namespace Orvyn::Feature::PoolParty
