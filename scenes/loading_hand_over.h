#pragma once

#include "contracts/seams/loading_seams.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

// What the game manager sees as the loading view. It passes everything on to the loading
// screen (or, with none, completes as soon as the bar's target is full) and, when the bar is
// full, switches the map screen's objects on just before the game manager's load-complete
// step: their counters and bars read the player's data when they wake, and that data is
// loaded only once the connectivity gate has opened.
class LoadingHandOver final : public ILoadingView {
public:
    // Switched on when the bar is full.
    Engine::Ref<Engine::GameObject> revealOnComplete;

    void Init(NeighbourAction onLoadComplete) override;
    void SetLoadingPercentage(float value) override;

private:
    ILoadingView& Target();

    LoadingViewStandIn _standIn;
};

}  // namespace Orvyn::CoreGame
