#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "purchases/adverts/ad_break_popup.h"
#include "purchases/adverts/no_ad_available_popup.h"
#include "ui/helpers/palette.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// The adverts' views as an editor would have laid them out: the no-advert popup (a dimmed
// backdrop, a panel with its title, the compensation message with the energy it gives and the
// plain message, an OK button and a close button) and the advert break popup (a panel with its
// title, the message, the reward's picture and quantity, and a close button).
struct AdvertsPrefabs {
    static constexpr const char* kNoAdAvailablePopup = "purchases/NoAdAvailablePopup";
    static constexpr const char* kAdBreakPopup = "purchases/AdBreakPopup";

    static constexpr Engine::Color kOkColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kCloseColour = UI::Palette::kRed;
    // The reward's quantity while the break is announced.
    static constexpr Engine::Color kRewardTextColour = UI::Palette::kClaimGreen;

    // Registers every template (again, replacing earlier ones).
    static void Register();
    // The popup under the parent (a canvas), switched off until shown.
    static NoAdAvailablePopup* BuildNoAdAvailablePopup(Engine::Transform* parent);
    static AdBreakPopup* BuildAdBreakPopup(Engine::Transform* parent);
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
