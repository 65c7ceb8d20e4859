#pragma once

#include "features/tile_breaker/views/tile_breaker_popup.h"

namespace Orvyn::Feature::TileBreaker {

// The intro of a run: its button hides it, and the manager's intro completion runs. The back key leaves it open.
class TileBreakerEventIntroView : public TileBreakerPopup {
public:
    void OnLetsGoButtonClick() { HideView(); }
};

}  // namespace Orvyn::Feature::TileBreaker
