#pragma once

#include "foundation/component/component_id.h"
#include "ui/views/base_popup_open_condition.h"

namespace Orvyn::CoreGame {

class IPopupGameManager;

// Holds on the merge board and on the map screen, not on an event board.
class CoreAndMetaPopupOpenCondition : public UI::BasePopupOpenCondition {
public:
    bool IsConditionTrue() override;
};

// Holds in one play mode (CanOpenInGamePlay) or in every play mode but that one.
class GameModePopupOpenCondition : public UI::BasePopupOpenCondition {
public:
    bool CanOpenInGamePlay = false;
    KestrunFramework::ComponentId gamePlay;

    bool IsConditionTrue() override;
};

}  // namespace Orvyn::CoreGame
