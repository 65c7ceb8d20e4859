#pragma once

namespace Orvyn::Foundation {

// The in-house SDK's analytics handler, not built yet: the events the game reports to it.
// Found through the component library (or wired) on each use; a handler implements the
// events it cares about.
class ITessaraSdkAnalyticsHandler {
public:
    virtual ~ITessaraSdkAnalyticsHandler() = default;
    // Forwarded by the analytics entry point before the analytics service hears them.
    virtual void OnLevelStart(int /*levelNo*/) {}
    virtual void OnLevelComplete(int /*levelNo*/, int /*timeToClearLevel*/, int /*score*/) {}
    // A popup opened; `isItAutoPopup` when the game opened it by itself rather than the player.
    virtual void OnPopupOpenInCoreGame(bool /*isItAutoPopup*/) {}
    // The screen counters and the board-entry time, told by the game flow.
    virtual void OnEnterInCoreGame() {}
    virtual void OnPuzzleScreenView() {}
    virtual void OnHomeScreenView() {}
};

}  // namespace Orvyn::Foundation
