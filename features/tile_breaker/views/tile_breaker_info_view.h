#pragma once

#include "features/tile_breaker/views/tile_breaker_popup.h"

namespace Orvyn::Feature::TileBreaker {

// The rules. The back key leaves it open.
class TileBreakerInfoView : public TileBreakerPopup {
public:
    void OnOkButtonClick() { HideView(); }
};

}  // namespace Orvyn::Feature::TileBreaker
