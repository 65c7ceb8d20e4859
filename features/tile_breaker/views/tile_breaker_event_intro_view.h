#pragma once

#include "engine/core/ref.h"
#include "features/tile_breaker/views/tile_breaker_popup.h"
#include "ui/bars/base_tool_tip_ui.h"

namespace Orvyn::Feature::TileBreaker {

// The intro of a run: its button hides it, and the manager's intro completion runs; its info
// button shows the rules in a tooltip, which the release of the next touch closes. The back key
// leaves it open.
class TileBreakerEventIntroView : public TileBreakerPopup {
public:
    Engine::Ref<UI::BaseToolTipUI> _infoViewParent;

    void OnLetsGoButtonClick() { HideView(); }
    void OnInfoButtonClick() {
        if (_infoViewParent) _infoViewParent->ShowToolTip(false);
    }
};

}  // namespace Orvyn::Feature::TileBreaker
