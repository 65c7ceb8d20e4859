#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "features/leaderboard/i_leaderboard_icon.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/reward_fx/i_flight_receivers.h"

namespace Orvyn::Feature::NewLeaderBoard {

// The leaderboard's button, on the map screen (meta) or on the merge board: by status a
// countdown to the end or to the opening, "Started" or "Finished", and the player's rank; a tap
// opens the popup of the status. The board's button exists from the opening on.
class LeaderBoardMetaIcon : public KestrunFramework::CustomBehaviour, public ILeaderBoardIcon, public UI::ILeaderBoardMetaIcon {
public:
    bool onBoard = false;
    Engine::Ref<Engine::GameObject> button;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::Text> _playerRankText;

    bool IsMetaIcon() const override { return !onBoard; }
    void SetActive(bool active) override;
    void ShowButton();
    void HideButton();
    void OnClick();
    Engine::Transform* IconTransform() const override { return button ? button->transform() : nullptr; }
};

}  // namespace Orvyn::Feature::NewLeaderBoard
