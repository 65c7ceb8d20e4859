/*
 * Supplies a pack's picture, name, payment route, offer check and spend report as free functions
 * that keep no state. Services are found through the component passed in. PaymentFor and
 * StillOnOffer are handed to a purchase button beforehand, while ReportPriceSpent is for after the
 * sale.
 */
#include "features/collection/views/pack_purchase_support.h"

#include "contracts/analytics/common_analytics_constants.h"
#include "economy/shop/currency_purchases.h"
#include "engine/assets/sprites.h"
#include "features/collection/pack_card_handler.h"
#include "features/collection/views/collection_pack_purchase_handler.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::Collections::PackPurchaseSupport {

Engine::Sprite* PackSprite(const KestrunFramework::CustomBehaviour& from, const std::string& packId) {
    // When the picture table exists its answer is final, even if it has no picture for the pack;
    // the catalogue is used only in a scene without the table.
    if (auto* sprites = from.FindOne<UI::ISpriteHandler>()) return sprites->GetItemSprite(packId);
    return Engine::Sprites::Get("items/" + packId).get();
}

std::string PackNameTerm(const KestrunFramework::CustomBehaviour& from, const std::string& packId) {
    auto* drawer = from.FindOne<PackCardHandler>();
    return drawer ? drawer->GetPackName(packId) : std::string();
}

void ReportPriceSpent(const KestrunFramework::CustomBehaviour& from, const Foundation::RewardData& price) {
    auto* rewards = from.FindOne<Persistence::RewardDataManager>();
    // Without the reward manager the kind of price cannot be told, so nothing is reported then
    // either.
    if (!rewards || !rewards->IsItCurrencyOrEnergy(price.rewardId.stringId)) return;
    if (auto* analytics = from.FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(price, Analytics::CommonAnalyticsConstants::ResourceEventItemType::SHOP,
                                      Analytics::CommonAnalyticsConstants::ResourceEventItemId::COLLECTIONS);
}

CommonPurchaseSystem::CurrencyBasedPurchaseButton::Check StillOnOffer(KestrunFramework::CustomBehaviour& seller) {
    // The check runs later, when the button asks, so it holds a Ref that can find the seller gone
    // and answer false. The handler is looked up inside the lambda for the same reason: its state
    // at that moment decides.
    const Engine::Ref<KestrunFramework::CustomBehaviour> from(&seller);
    return [from] {
        const KestrunFramework::CustomBehaviour* host = from.get();
        const auto* handler = host ? host->FindOne<CollectionPackPurchaseHandler>() : nullptr;
        return handler != nullptr && handler->CanOpenPack();
    };
}

CommonPurchaseSystem::CurrencyBasedPurchaseButton::Payment PaymentFor(KestrunFramework::CustomBehaviour& seller,
                                                                      const std::string& packId) {
    return CoreGame::Economy::PaymentFor(seller, {CollectionPackPurchaseHandler::kPurchasePlace, packId, {}, {}});
}

}  // namespace Orvyn::Collections::PackPurchaseSupport
