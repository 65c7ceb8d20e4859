#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/iap_offer/views/iap_offer_icon.h"
#include "features/iap_offer/views/iap_offer_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Feature::IAPOffer {

// The offers' icons and popups as an editor would have laid them out. Each shipped offer has
// its own pair of templates, named by its data asset, whose component id is the offer id:
// the icon (the offer's picture with the time left under it) and the popup (the title with the
// offer's trigger value, the time left, a slot a paid pack with its rewards and store button,
// the strike-through price over the first one, a slot a free pack with its lock, claim button
// and claimed mark, and the close button).
struct IAPOfferPrefabs {
    // One offer's templates.
    struct OfferLayout {
        std::string offerId;
        // The title's term; its "{[Count]}" is the offer's trigger value.
        std::string titleTerm;
        std::size_t paidSlots = 1;
        std::size_t freeSlots = 0;
    };

    static constexpr const char* kTemplateFolder = "iap_offer/";
    static constexpr const char* kLockController = "iap_offer/FreePackLock";
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kUnlockState = "Unlock";
    static constexpr const char* kIconSprite = "iap_offer/icon";
    static constexpr const char* kClockSprite = "iap_offer/clock";
    static constexpr const char* kLockSprite = "iap_offer/lock";
    static constexpr const char* kTickSprite = "iap_offer/tick";
    static constexpr const char* kEndsInTerm = "Ends in";
    static constexpr const char* kFreeHeadingTerm = "Free with the full offer";
    static constexpr const char* kLockedBannerTerm = "Buy every pack to unlock";
    static constexpr const char* kPurchasedTerm = "Purchased";
    static constexpr const char* kClaimTerm = "Claim";
    static constexpr const char* kClaimedTerm = "Claimed";
    static constexpr std::size_t kRewardSlots = 3;

    // The colours tests check by pixel.
    static constexpr Engine::Color kIconColour = UI::Palette::kSaleOrange;
    static constexpr Engine::Color kPaidSlotColour = UI::Palette::kTileSand;
    static constexpr Engine::Color kFreeSlotColour = UI::Palette::kPageCream;
    static constexpr Engine::Color kBuyColour = UI::Palette::kOfferPurple;
    static constexpr Engine::Color kClaimColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kStrikeColour = UI::Palette::kRed;

    // The offers the game ships, each with its templates.
    static const std::vector<OfferLayout>& ShippedOffers();
    // "iap_offer/<offerId>Icon" and "iap_offer/<offerId>View".
    static std::string IconAddress(const std::string& offerId);
    static std::string ViewAddress(const std::string& offerId);

    // Registers the templates of every shipped offer; harmless to repeat.
    static void RegisterTemplates();

    // The icon: a holder the size of a left-column button whose own object shows and hides.
    static IAPOfferIcon* BuildIcon(Engine::Transform* parent, const OfferLayout& layout);
    // The popup under the parent (a canvas), switched off until shown.
    static IAPOfferView* BuildView(Engine::Transform* parent, const OfferLayout& layout);
    // Where the icons go: a column the size of its icons, growing downwards from its anchor.
    static Engine::GameObject* BuildIconColumn(Engine::Transform* parent, Engine::Vector2 anchor,
                                               Engine::Vector2 position);
};

}  // namespace Orvyn::Feature::IAPOffer
