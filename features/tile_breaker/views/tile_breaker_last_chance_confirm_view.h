#pragma once

#include "features/tile_breaker/views/tile_breaker_popup.h"

namespace Orvyn::Feature::TileBreaker {

class TileBreakerGamePlayView;

// Asked when the event screen is closed after the time ran out with hammers left: leaving
// closes the screen (which ends the event), going back keeps the player on it.
class TileBreakerLastChanceConfirmView : public TileBreakerPopup {
public:
    Engine::Ref<TileBreakerGamePlayView> gamePlayView;
    void OnLeaveButtonClick();
    void OnBackButtonClick() { HideView(); }
};

}  // namespace Orvyn::Feature::TileBreaker
