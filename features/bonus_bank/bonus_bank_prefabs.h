#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/transform.h"
#include "features/bonus_bank/bonus_bank_button.h"
#include "features/bonus_bank/bonus_bank_popup.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/re_confirmation_popup.h"

namespace Orvyn::Feature::BonusBank {

// The vault's views as an editor would have laid them out: its popup with the give-up
// confirmation beside it, and its button on the map screen.
struct BonusBankPrefabs {
    static constexpr const char* kPopup = "bonus_bank/BonusBankPopup";
    static constexpr const char* kLeaveConfirmation = "bonus_bank/BonusBankLeaveConfirmation";
    static constexpr const char* kVaultSprite = "bonus_bank/vault";
    static constexpr const char* kGemSprite = "home/icons/gem";
    static constexpr const char* kAnimator = "bonus_bank/BonusBankPopup";
    static constexpr Engine::Color kFillColour = UI::Palette::kFillGreen;
    static constexpr Engine::Color kVaultColour = UI::Palette::kOfferPurple;
    static constexpr Engine::Vector2 kButtonSize{150, 190};

    static BonusBankPopup* BuildPopup(Engine::Transform* parent);
    static UI::ReConfirmationPopup* BuildLeaveConfirmation(Engine::Transform* parent);
    // The holder at the anchor point of the parent, offset by the position; its face hidden
    // until the vault unlocks.
    static BonusBankButton* BuildButton(Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position);
};

}  // namespace Orvyn::Feature::BonusBank
