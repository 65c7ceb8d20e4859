#pragma once

#include <functional>
#include <string>

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// What the game flow asks of the automatic popup queue.
class IAutoPopupHandler {
public:
    virtual ~IAutoPopupHandler() = default;
    virtual void SetCanShowAutoOpenPopup(bool canShow) = 0;
    // Drops the entries whose views no longer exist.
    virtual void RemoveMissingRef() = 0;
    // Queues a step that needs the screen to itself; it runs with the queue held, and its owner
    // releases the queue (SetCanShowAutoOpenPopup) when done. A stand-in with no queue gives the
    // step the screen at once.
    virtual void AddAction(std::function<void()> action) {
        if (action) action();
    }
};

// The popup rotation's record of last openings.
class IPopupLastOpenTracker {
public:
    virtual ~IPopupLastOpenTracker() = default;
    virtual void LoadPlayerData() = 0;
    virtual void RegisterAllPopups() = 0;
    // A rotated popup stamps its own opening, however it was opened. A scene without the
    // rotation stamps nothing.
    virtual void OnPopupOpened(const std::string& popupId) { (void)popupId; }
};

// Used while the scene has neither (a headless main scene).
class AutoPopupHandlerStandIn final : public IAutoPopupHandler {
public:
    void SetCanShowAutoOpenPopup(bool) override {}
    void RemoveMissingRef() override {}
};
class PopupLastOpenTrackerStandIn final : public IPopupLastOpenTracker {
public:
    void LoadPlayerData() override {}
    void RegisterAllPopups() override {}
    void OnPopupOpened(const std::string&) override {}
};

MZ_PLACEHOLDER_OF(IAutoPopupHandler, AutoPopupHandlerStandIn);
MZ_PLACEHOLDER_OF(IPopupLastOpenTracker, PopupLastOpenTrackerStandIn);

}  // namespace Orvyn::CoreGame
