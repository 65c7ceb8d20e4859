#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "features/diamond_dash_offer/diamond_dash_offer_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

// The diamond dash's popup as an editor would have laid it out, with its leave confirmation
// beside it.
struct DiamondDashOfferPrefabs {
    static constexpr const char* kView = "diamond_dash_offer/DiamondDashOfferView";
    static constexpr const char* kLeaveConfirmation = "diamond_dash_offer/DiamondDashOfferLeaveConfirmation";
    static constexpr const char* kTitle = "Diamond Dash";
    static constexpr const char* kTagline = "Short on gems? Grab a pack and dash on!";
    static constexpr const char* kMoreTerm = "more";
    static constexpr const char* kGemSprite = "home/icons/gem";
    static constexpr Engine::Color kPackColour = UI::Palette::kOfferPurple;
    static constexpr Engine::Color kBenefitColour = UI::Palette::kBadgeRed;
    static constexpr Engine::Color kPriceColour = UI::Palette::kClaimGreen;

    static DiamondDashOfferView* BuildView(Engine::Transform* parent);
    // The view builds its own beside it; this builds one alone.
    static UI::ReConfirmationPopup* BuildLeaveConfirmation(Engine::Transform* parent);
};

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
