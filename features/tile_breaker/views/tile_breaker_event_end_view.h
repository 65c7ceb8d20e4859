#pragma once

#include "features/tile_breaker/views/tile_breaker_popup.h"

namespace Orvyn::Feature::TileBreaker {

// The end of a run: its button hides it, and the manager resets the event. The back key leaves it open.
class TileBreakerEventEndView : public TileBreakerPopup {
public:
    void OnOkButtonClick() { HideView(); }
};

}  // namespace Orvyn::Feature::TileBreaker
