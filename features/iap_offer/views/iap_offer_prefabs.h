#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/iap_offer/views/iap_offer_icon.h"
#include "features/iap_offer/views/iap_offer_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Feature::IAPOffer {

// The offers' icon and popup as an editor would have laid them out, one template of each that
// every offer's data asset names; the manager gives each copy its offer's id. The icon: the
// offer's picture with the time left under it. The popup: the title (its term by the offer's
// trigger, with the trigger's value), the time left, a slot a paid pack with its rewards and
// store button (the strike-through price over the first one's), the free packs' heading with
// its lock and a slot a free pack with its lock, claim button and claimed mark, and the close
// button. The slots stand in a column that closes up over the slots an offer does not use.
struct IAPOfferPrefabs {
    static constexpr const char* kIconTemplate = "IAPOfferIcon";
    static constexpr const char* kViewTemplate = "IAPOfferView";
    static constexpr std::size_t kPaidSlots = 3;
    static constexpr std::size_t kFreeSlots = 2;
    static constexpr std::size_t kRewardSlots = 3;
    // Queued with the game's own popups (a long order's request, the day's rewards), an offer
    // waits until they have been seen.
    static constexpr std::int32_t kPriorityToShow = 10;
    // What a popup copied from that template is when the offer manager makes it late (in a
    // UI::LazyView slot, the first time it is looked up or its turn in the queue comes), so a
    // look-up of it finds it made; empty for a template the manager makes at once.
    static std::vector<const std::type_info*> LatePopupClasses(const std::string& address);

    static constexpr const char* kLockController = "iap_offer/FreePackLock";
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kUnlockState = "Unlock";
    static constexpr const char* kIconSprite = "iap_offer/icon";
    static constexpr const char* kClockSprite = "iap_offer/clock";
    static constexpr const char* kLockSprite = "iap_offer/lock";
    static constexpr const char* kTickSprite = "iap_offer/tick";
    static constexpr const char* kLevelDayTitleTerm = "Day {[Count]} Offer";
    static constexpr const char* kLevelTitleTerm = "Level {[Count]} Offer";
    static constexpr const char* kAreaTitleTerm = "Area {[Count]} Offer";
    static constexpr const char* kEndsInTerm = "Ends in";
    static constexpr const char* kFreeHeadingTerm = "Free with the full offer";
    static constexpr const char* kLockedBannerTerm = "Buy every pack to unlock";
    static constexpr const char* kPurchasedTerm = "Purchased";
    static constexpr const char* kClaimTerm = "Claim";
    static constexpr const char* kClaimedTerm = "Claimed";

    // The colours tests check by pixel.
    static constexpr Engine::Color kIconColour = UI::Palette::kSaleOrange;
    static constexpr Engine::Color kPaidSlotColour = UI::Palette::kTileSand;
    static constexpr Engine::Color kFreeSlotColour = UI::Palette::kPageCream;
    static constexpr Engine::Color kBuyColour = UI::Palette::kOfferPurple;
    static constexpr Engine::Color kClaimColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kLockColour = UI::Palette::kLockGrey;
    static constexpr Engine::Color kStrikeColour = UI::Palette::kRed;

    // Registers the two templates; harmless to repeat.
    static void RegisterTemplates();

    // The icon: a holder the size of a left-column button, hidden until its offer's window
    // starts; its own object shows and hides.
    static IAPOfferIcon* BuildIcon(Engine::Transform* parent);
    // The popup under the parent (a canvas), switched off until shown.
    static IAPOfferView* BuildView(Engine::Transform* parent);
    // Where the icons go: a column the size of its shown icons, growing downwards from its
    // anchor.
    static Engine::GameObject* BuildIconColumn(Engine::Transform* parent, Engine::Vector2 anchor,
                                               Engine::Vector2 position);
};

}  // namespace Orvyn::Feature::IAPOffer
