#pragma once

#include "engine/core/ref.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::NewLeaderBoard {

// The leaderboard's three small popups: the announcement (a countdown to the opening), the join
// (its button joins), and the end (an okay). None closes on the back button.
class LeaderBoardEventPopup : public UI::BaseView {
public:
    enum class Kind { Announcement, Join, End };

    Kind kind = Kind::Announcement;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::GameObject> _CloseButtonGO;

    void ShowView() override;
    void HideView() override;
    void OnBack() override {}
    // The popup's one button: okay, join, or okay.
    void OnButtonClick();
};

}  // namespace Orvyn::Feature::NewLeaderBoard
