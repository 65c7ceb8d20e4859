#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Orvyn::CoreGame {

class ItemInfoView;
class RechargePanelView;

// The panel under the main board: the selected item's info bar and, in the same place, the
// recharge panel of a recharging generator. The bar starts in its default view, the panel
// hidden. Under a parent with a canvas it stretches over the parent; without a parent it is
// a canvas of its own along the screen's lower edge, scaled to the screen's width.
struct InfoBarPrefabs {
    static constexpr const char* kName = "ItemInfoPanel";

    struct Built {
        Engine::GameObject* root = nullptr;
        ItemInfoView* bar = nullptr;
        RechargePanelView* rechargePanel = nullptr;
    };

    // Call inside a scene builder's construction scope, so the components wake once wired.
    static Built Build(Engine::Transform* parent);
};

}  // namespace Orvyn::CoreGame
