#pragma once

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// The map screen's overlay (home view with its bottom bar).
class IHomeView {
public:
    virtual ~IHomeView() = default;
    virtual void Init() = 0;
    // Shows with its animation and refreshes its notification dots.
    virtual void ShowView() = 0;
    // Hides with its animation.
    virtual void HideView() = 0;
    // Its own touch blocker, which an event bar holds on while its fill plays.
    virtual void SetTouchBlockerState(bool state) { (void)state; }
};

// The top bar with its counters.
class ITopView {
public:
    virtual ~ITopView() = default;
    virtual void Init() = 0;
    virtual void SetTopBarButtons(bool isXpViewActive, bool isLeafViewActive, bool isEnergyViewActive,
                                  bool isCoinViewActive, bool isGemViewActive) = 0;
    virtual void SetTopBarPlusButtons(bool isEnergyPlus, bool isCoinPlus, bool isGemPlus, bool isXpClickable) = 0;
    virtual void ResetCanvasLayer() = 0;
    // Its own touch blocker, which an event bar holds on while its fill plays.
    virtual void SetTouchBlockerState(bool state) { (void)state; }
};

// The merge board's heads-up bar.
class IGameplayView {
public:
    virtual ~IGameplayView() = default;
    virtual void ShowPopup() = 0;
    virtual void HidePopup() = 0;
    // The to-do button's dot follows what the leaves now pay for (a reward has landed).
    virtual void SetActiveTodoButton() {}
};

// Used while the scene has none of these views (a headless main scene).
class HomeViewStandIn final : public IHomeView {
public:
    void Init() override {}
    void ShowView() override {}
    void HideView() override {}
};
class TopViewStandIn final : public ITopView {
public:
    void Init() override {}
    void SetTopBarButtons(bool, bool, bool, bool, bool) override {}
    void SetTopBarPlusButtons(bool, bool, bool, bool) override {}
    void ResetCanvasLayer() override {}
};
class GameplayViewStandIn final : public IGameplayView {
public:
    void ShowPopup() override {}
    void HidePopup() override {}
};

MZ_PLACEHOLDER_OF(IHomeView, HomeViewStandIn);
MZ_PLACEHOLDER_OF(ITopView, TopViewStandIn);
MZ_PLACEHOLDER_OF(IGameplayView, GameplayViewStandIn);

}  // namespace Orvyn::CoreGame
