#pragma once

#include "features/tile_breaker/views/tile_breaker_popup.h"

namespace Orvyn::Feature::TileBreaker {

// The announcement: the countdown to the start; its button hides it. The back key leaves it open.
class TileBreakerAnnouncementView : public TileBreakerPopup {
public:
    void OnAwsomeButtonClick() { HideView(); }
};

}  // namespace Orvyn::Feature::TileBreaker
