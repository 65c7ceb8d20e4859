#pragma once

#include <utility>

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// The loading view of the loading scene. It lives outside the main scene's library, so the
// game manager asks GameManager::loadingViewSource for it.
class ILoadingView {
public:
    virtual ~ILoadingView() = default;
    // Starts the dots and keeps the action, run once when the bar is full.
    virtual void Init(NeighbourAction onLoadComplete) = 0;
    // The bar's target; the view clamps it to 0..1.
    virtual void SetLoadingPercentage(float value) = 0;
};

// The full-screen curtain of the switches between the map screen and the merge board.
class ITransitionView {
public:
    virtual ~ITransitionView() = default;
    // The action runs when the curtain is fully shown.
    virtual void ShowView(NeighbourAction onShown) = 0;
    // The action runs when the curtain has gone.
    virtual void HideView(NeighbourAction onHidden) = 0;
};

// Used while there is no loading view (a headless main scene): the bar is full as soon as
// its target is.
class LoadingViewStandIn final : public ILoadingView {
public:
    void Init(NeighbourAction onLoadComplete) override { _onLoadComplete = std::move(onLoadComplete); }
    void SetLoadingPercentage(float value) override {
        if (value < 1.0f) return;
        NeighbourAction action = std::exchange(_onLoadComplete, nullptr);
        if (action) action();
    }

private:
    NeighbourAction _onLoadComplete;
};

// Used while there is no curtain in the scene: it is shown and gone at once.
class TransitionViewStandIn final : public ITransitionView {
public:
    void ShowView(NeighbourAction onShown) override { CompleteAtOnce(onShown); }
    void HideView(NeighbourAction onHidden) override { CompleteAtOnce(onHidden); }
};

MZ_PLACEHOLDER_OF(ILoadingView, LoadingViewStandIn);
MZ_PLACEHOLDER_OF(ITransitionView, TransitionViewStandIn);

}  // namespace Orvyn::CoreGame
