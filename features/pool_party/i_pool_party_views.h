#pragma once

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Feature::PoolParty {

// The popups the manager queues or opens by itself.
enum class PoolPartyPopup {
    // Shown in the announcement hours before a window.
    Announcement,
    // Offers to join a running window.
    Intro,
    // The window has closed.
    End,
    // The race screen, animating the advance of the order just served.
    RaceScreenForCompletedOrder,
};

// Pool party's views as the manager reaches them (the scene's pool party views answer it, found
// in the scene library); without one the manager runs with no views. The map button, the board
// icon and the race screen read everything else from the manager and hear its signals.
class IPoolPartyViews {
public:
    virtual ~IPoolPartyViews() = default;
    // The view the automatic popup queue holds for the popup; null when the scene has none.
    virtual UI::BaseView* PopupView(PoolPartyPopup popup) = 0;
    // Opens it now (the queue's turn came). The end view ends the event once it has hidden
    // (PoolPartyManager::OnEndViewHidden).
    virtual void ShowPopup(PoolPartyPopup popup) = 0;
};

}  // namespace Orvyn::Feature::PoolParty
