#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "features/super_charge_offer/super_charge_offer_popup.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

// The two energy packs' popups as an editor would have laid them out, each with its leave
// confirmation beside it; the handler finds them by their ids.
struct SuperChargeOfferPrefabs {
    static constexpr const char* kSuperChargePopup = "super_charge_offer/SuperChargeOfferPopup";
    static constexpr const char* kUltraChargePopup = "super_charge_offer/UltraChargeOfferPopup";
    static constexpr const char* kSuperChargeLeaveConfirmation =
        "super_charge_offer/SuperChargeOfferPopupLeaveConfirmation";
    static constexpr const char* kUltraChargeLeaveConfirmation =
        "super_charge_offer/UltraChargeOfferPopupLeaveConfirmation";
    static constexpr const char* kSuperChargeId = "SuperChargeOfferPopup";
    static constexpr const char* kUltraChargeId = "UltraChargeOfferPopup";
    static constexpr const char* kSuperChargeTitle = "Super Charge";
    static constexpr const char* kUltraChargeTitle = "Ultra Charge";
    static constexpr const char* kTagline = "Out of energy? Charge up and keep playing!";
    static constexpr const char* kEnergySprite = "home/icons/energy";
    static constexpr Engine::Color kSuperChargeColour = UI::Palette::kOfferPurple;
    static constexpr Engine::Color kUltraChargeColour = UI::Palette::kSaleOrange;
    static constexpr Engine::Color kPriceColour = UI::Palette::kClaimGreen;

    static SuperChargeOfferPopup* BuildSuperChargePopup(Engine::Transform* parent);
    static SuperChargeOfferPopup* BuildUltraChargePopup(Engine::Transform* parent);
    // Each popup builds its own beside it; these build one alone.
    static UI::ReConfirmationPopup* BuildSuperChargeLeaveConfirmation(Engine::Transform* parent);
    static UI::ReConfirmationPopup* BuildUltraChargeLeaveConfirmation(Engine::Transform* parent);
};

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
