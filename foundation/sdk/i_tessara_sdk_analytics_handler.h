#pragma once

#include <string>

namespace Orvyn::CoreGame {
struct OrderData;
}

namespace Orvyn::Foundation {

// Which kind of order a completion report is about.
enum class OrderCompleteTrackingType : int {
    Normal = 0,
    Long = 1,
    WaveRush = 2,
    PoolParty = 3,
    InjectionDay = 4,
    InjectionSession = 5,
};

// The events the game reports to the in-house SDK's analytics handler. Found through the
// component library on each use; a handler implements the events it cares about.
class ITessaraSdkAnalyticsHandler {
public:
    virtual ~ITessaraSdkAnalyticsHandler() = default;
    // Forwarded by the analytics entry point before the analytics service hears them.
    virtual void OnLevelStart(int /*levelNo*/) {}
    virtual void OnLevelComplete(int /*levelNo*/, int /*timeToClearLevel*/, int /*score*/) {}
    // A popup opened; `isItAutoPopup` when the game opened it by itself rather than the player.
    virtual void OnPopupOpenInCoreGame(bool /*isItAutoPopup*/) {}
    // A generator tap found too little energy.
    virtual void OnOutOfEnergy() {}
    // The screen counters and the board-entry time, told by the game flow.
    virtual void OnEnterInCoreGame() {}
    virtual void OnPuzzleScreenView() {}
    virtual void OnHomeScreenView() {}
    virtual void OnStoreScreenView() {}
    // Coins or gems went up.
    virtual void OnEarnAction() {}
    // A new play session: the game's own session change at start, or the SDK's after a long pause.
    virtual void OnSessionStart() {}
    // A live event started or was found running; kept once per session.
    virtual void AddRunningEventName(const std::string& /*eventName*/) {}
    // An order was served; `orderData` is null when the served id matched no open order.
    virtual void OnOrderCompleted(const CoreGame::OrderData* /*orderData*/, OrderCompleteTrackingType /*type*/) {}
};

}  // namespace Orvyn::Foundation
