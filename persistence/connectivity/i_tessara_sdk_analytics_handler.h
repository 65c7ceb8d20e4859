#pragma once

namespace Orvyn::Persistence {

// The part of the in-house SDK's analytics handler the connectivity check reports to.
class ITessaraSdkAnalyticsHandler {
public:
    virtual ~ITessaraSdkAnalyticsHandler() = default;

    // A popup opened; `isItAutoPopup` when the game opened it by itself rather than the player.
    virtual void OnPopupOpenInCoreGame(bool isItAutoPopup) = 0;
};

}  // namespace Orvyn::Persistence
