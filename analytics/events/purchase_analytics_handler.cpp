/*
 * Listens for purchases and routes each one by its place to a single reporter. A reporter usually
 * makes two independent reports: a purchase event through the handler interface of that feature,
 * and a resource sink for the price through the analytics manager. Both receivers are looked up at
 * the time of the purchase, and a missing one drops its own report without stopping the other.
 */
#include "analytics/events/purchase_analytics_handler.h"

#include <string>

#include "board/items/common_analytics_constants.h"
#include "contracts/shop/i_currency_purchases.h"
#include "economy/deals/i_deal_analytics_handler.h"
#include "economy/energy/i_energy_analytics_handler.h"
#include "economy/packages/i_package_analytics_handler.h"
#include "economy/storage/game_storage_handler.h"
#include "economy/storage/storage_system_analytics.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"

namespace Orvyn::Analytics {

using CoreGame::PurchaseEvent;

void PurchaseAnalyticsHandler::Start() {
    // The lookup happens once. If the purchases service is not found at this point, no later
    // purchase reaches this handler.
    if (auto* purchases = FindOne<CoreGame::ICurrencyPurchases>())
        purchases->onBought.Add(this, [this](const PurchaseEvent& bought) { OnBought(bought); });
}

// Every branch returns, so a purchase gets at most one reporter and is not counted twice. A place
// that matches none of them falls off the end and reports nothing, so a new place needs its own
// branch here.
void PurchaseAnalyticsHandler::OnBought(const PurchaseEvent& bought) {
    const std::string& place = bought.place;
    if (place == PurchaseEvent::kDailyDeal) return DailyDealBought(bought);
    // One purchase is one spend, wherever the deal was bought: the sale's own report is it.
    if (place == PurchaseEvent::kFlashSale || place == PurchaseEvent::kInfoPopupFlashSale)
        return FlashSaleBought(bought);
    if (place == PurchaseEvent::kPackage) return PackageBought(bought);
    if (place == PurchaseEvent::kEnergyPurchase) return EnergyBought(bought);
    if (place == PurchaseEvent::kStorageSlot) return StorageSlotBought(bought);
}

void PurchaseAnalyticsHandler::DailyDealBought(const PurchaseEvent& bought) {
    // This return is what makes the literal "Gem" in the event below correct. It also stands
    // before the sink, so a deal paid with another currency leaves neither report.
    if (bought.price.rewardId.stringId != "Gem") return;
    if (auto* events = FindOne<CoreGame::DailyDeals::IDealAnalyticsHandler>())
        events->DailyDeal_Purchase("Gem", bought.itemId, CoreLevel(1));
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(bought.price, kShopItemType, kDailyDealItemId);
}

void PurchaseAnalyticsHandler::FlashSaleBought(const PurchaseEvent& bought) {
    const std::string& currency = bought.price.rewardId.stringId;
    // Checked ahead of both lookups, so another currency skips the event and the sink together. It
    // also lets the else below stand for "Coin" alone.
    if (currency != "Gem" && currency != "Coin") return;
    if (auto* events = FindOne<CoreGame::DailyDeals::IDealAnalyticsHandler>()) {
        if (currency == "Gem")
            events->FlashSale_Gem_Spent(bought.itemId, CoreLevel(1));
        else
            events->FlashSale_Coin_Spent(bought.itemId, CoreLevel(1));
    }
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(bought.price, kShopItemType, kFlashSaleItemId);
}

void PurchaseAnalyticsHandler::PackageBought(const PurchaseEvent& bought) {
    // Unlike the deals, a package is reported whatever currency paid for it; the currency shows
    // only in the price given to the sink.
    if (auto* events = FindOne<CoreGame::Economy::IPackageAnalyticsHandler>())
        events->Package_Purchase(bought.itemId, CoreLevel(1));
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(bought.price, kShopItemType, kPackageItemId);
}

void PurchaseAnalyticsHandler::EnergyBought(const PurchaseEvent& bought) {
    if (auto* events = FindOne<CoreGame::Economy::IEnergyAnalyticsHandler>())
        events->Out_Of_Energy_Gem_ButtonClick(bought.price.quantity);
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    // The click event above has already gone out by now; without a manager only the resource
    // events are lost.
    if (!analytics) return;
    // Each reward is a source of its own and the price is one sink after them. A purchase giving
    // 100 energy for 10 gems reports a source of 100 and then a sink of 10; with no rewards only
    // the sink remains.
    for (const Foundation::RewardData& energy : bought.rewards)
        analytics->ResourceEvent_Source(energy.rewardId.stringId, static_cast<float>(energy.quantity), kShopItemType,
                                        kEnergyByGemItemId);
    analytics->ResourceEvent_Sink(bought.price.rewardId.stringId, static_cast<float>(bought.price.quantity),
                                  kShopItemType, kEnergyByGemItemId);
}

// The level falls back to 0 here, where deals and packages use 1. Without a storage handler the
// slot event is skipped, as its count cannot be known, but the spend is still reported, under the
// CORE item type and not the shop one.
void PurchaseAnalyticsHandler::StorageSlotBought(const PurchaseEvent& bought) {
    using CoreGame::StorageSystem::GameStorageHandler;
    // The slot has been added: the count before it is one less.
    if (const auto* storage = FindOne<GameStorageHandler>())
        CoreGame::StorageSystem::StorageSystemAnalytics::PurchaseSuccess(*this, CoreLevel(0),
                                                                         storage->PlayerData().CurrentSlotCount - 1);
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(bought.price, CoreGame::CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                      GameStorageHandler::kAnalyticsItemId);
}

// Read anew for each report, so it gives the level current at that moment. The fallback replaces
// only a missing source; a level of 0 from a present source is passed on as it is.
std::int32_t PurchaseAnalyticsHandler::CoreLevel(std::int32_t fallback) const {
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    return level ? level->CurrentCoreGameLevel() : fallback;
}

}  // namespace Orvyn::Analytics
