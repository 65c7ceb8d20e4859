#pragma once

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Feature::WaveRush {

// The views the handler queues or opens by itself.
enum class WaveRushPopup {
    // The announcement before a window, or the invitation to join a running one; its join
    // button calls WaveRushHandler::StartRace(true), shows the race screen and the button.
    Intro,
    // The rules (opened by the race screen's info button and by tutorial 47).
    Info,
    // "Race n" before the next (or repeated) race; reads GetUpcomingRaceDisplayCount.
    NextRace,
    // The result of the race just decided (GetLatestPlayerRank). When it closes it opens the
    // reward popup for a win, or calls WaveRushHandler::CheckForNextRace for a loss.
    Winner,
    // The chest of a won race (GetCurrentRaceRankReward); when its flight has ended it calls
    // WaveRushHandler::CheckForNextRace.
    Reward,
    // The window is over for the player (the ranks of its races). Its button hides it and
    // runs WaveRushHandler::Init.
    End,
    // The race screen. It reads the race copy and record from the handler, moves the boats
    // over the counts not shown yet, and once both boats have stopped calls
    // WaveRushHandler::OnRaceScreenBoatsStopped, which may decide the race.
    RaceScreen,
};

// Wave rush's views as the handler reaches them (the scene's wave rush views answer it, found in
// the scene library); without one the handler runs with no views and what a popup leads to
// still happens where it must (a won race is still paid; the next race still starts). The
// event button, the order card and the popups read everything else from the handler and hear
// its signals (onStateChanged, the score listeners).
class IWaveRushViews {
public:
    virtual ~IWaveRushViews() = default;
    // The view the automatic popup queue holds for the popup; null when the scene has none.
    virtual UI::BaseView* PopupView(WaveRushPopup popup) = 0;
    // Opens it now (the queue's turn came, or the handler opens it directly).
    virtual void ShowPopup(WaveRushPopup popup) = 0;
    // Hides it when it is open (the race screen once a race is decided or the window ends).
    virtual void HidePopup(WaveRushPopup popup) = 0;
    // A race starts: the race screen puts both boats at their starts and resets its steps.
    virtual void ResetRaceScreen() = 0;
};

}  // namespace Orvyn::Feature::WaveRush
