#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::IAP {

// The home screen's icon of the remove-ads offer; a tap opens the offer popup. Shown while the
// offer can be made (not owned, and some advert that it removes can run).
class RemoveAdPurchaseButton : public KestrunFramework::CustomBehaviour {
public:
    // The icon's object (the button's tile), shown and hidden; this component stays active.
    Engine::Ref<Engine::GameObject> _icon;

    // When the home view initialises.
    void CheckShowIcon();
    void ShowIcon();
    void HideIcon();
    void OnClick();
};

}  // namespace Orvyn::CoreGame::IAP
