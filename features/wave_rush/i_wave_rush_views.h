#pragma once

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Feature::WaveRush {

// The popups the handler queues or opens by itself.
enum class WaveRushPopup {
    // The announcement or, while a window runs, the invitation to join.
    Intro,
    // The race screen (a race to play, or boats to catch up before the race is decided).
    RaceScreen,
    // The decided race's result; its continue leads to the reward popup for a win and then to
    // the handler's next-race check (IWaveRushViewSource::CheckForNextRace).
    Winner,
    // The next race (or the repeat of a lost one) has started.
    NextRace,
    // The window is over for the player: the ranks of its races.
    End,
};

// Wave rush's views as the handler reaches them (the scene's wave rush views answer it, found in
// the scene library); without one the handler runs with no views. The race screen, the card and
// the button read everything else through IWaveRushViewSource and hear the score signals.
class IWaveRushViews {
public:
    virtual ~IWaveRushViews() = default;
    // The view the automatic popup queue holds for the popup; null when the scene has none.
    virtual UI::BaseView* PopupView(WaveRushPopup popup) = 0;
    // Opens it now (the queue's turn came, or the handler opens it at once).
    virtual void ShowPopup(WaveRushPopup popup) = 0;
    // Hides the intro popup when it is open (the announcement's countdown ended).
    virtual void HideIntro() = 0;
    // The race was decided: the race screen hides.
    virtual void HideRaceScreen() = 0;
    // A race started: both boats back at their lane starts, every step reset.
    virtual void ResetRaceScreen() = 0;
    // The map's event button, with its countdown set for the state the handler is in.
    virtual void ShowEventButton() = 0;
    virtual void HideEventButton() = 0;
};

}  // namespace Orvyn::Feature::WaveRush
