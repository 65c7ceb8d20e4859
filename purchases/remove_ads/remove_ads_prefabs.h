#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "purchases/remove_ads/remove_ad_popup.h"
#include "purchases/remove_ads/remove_ad_success_popup.h"
#include "ui/helpers/palette.h"

namespace Orvyn::CoreGame::IAP {

// The remove-ads views as an editor would have laid them out: the offer (a panel with its
// title, what the product removes and what stays, the store button with its price, a close
// button) and the confirmation (a panel with its title, the message that the game restarts,
// an OK button).
struct RemoveAdsPrefabs {
    static constexpr const char* kRemoveAdPopup = "purchases/RemoveAdPopup";
    static constexpr const char* kRemoveAdSuccessPopup = "purchases/RemoveAdSuccessPopup";
    // The home screen icon's sprite.
    static constexpr const char* kIconSprite = "home/buttons/remove_ads";

    static constexpr Engine::Color kBuyColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kCloseColour = UI::Palette::kRed;

    // The popup under the parent (a canvas), switched off until shown.
    static RemoveAdPopup* BuildRemoveAdPopup(Engine::Transform* parent);
    static RemoveAdSuccessPopup* BuildRemoveAdSuccessPopup(Engine::Transform* parent);
};

}  // namespace Orvyn::CoreGame::IAP
