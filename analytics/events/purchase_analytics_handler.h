#pragma once

#include <cstdint>

#include "contracts/shop/purchase_event.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Analytics {

// The analytics of the purchases paid with an in-game currency, heard from the currency
// purchases' onBought (subscribed at its start), after the seller delivered: for each place the
// seller's purchase event and the resource events of the spend, in the order the sellers once
// wrote them themselves. A daily deal paid with coins, and a flash-sale deal paid with anything
// but gems or coins, report no purchase.
class PurchaseAnalyticsHandler : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kShopItemType = "Shop";
    static constexpr const char* kDailyDealItemId = "Daily Deal Purchase";
    static constexpr const char* kFlashSaleItemId = "Flash Sale Purchase";
    static constexpr const char* kPackageItemId = "Package Purchase";
    static constexpr const char* kEnergyByGemItemId = "Energy purchase view By Gem";

    void Start() override;

private:
    void OnBought(const CoreGame::PurchaseEvent& bought);
    void DailyDealBought(const CoreGame::PurchaseEvent& bought);
    void FlashSaleBought(const CoreGame::PurchaseEvent& bought);
    void PackageBought(const CoreGame::PurchaseEvent& bought);
    void EnergyBought(const CoreGame::PurchaseEvent& bought);
    void StorageSlotBought(const CoreGame::PurchaseEvent& bought);
    // The core level as the sellers read it; `fallback` without a level source.
    std::int32_t CoreLevel(std::int32_t fallback) const;
};

}  // namespace Orvyn::Analytics
