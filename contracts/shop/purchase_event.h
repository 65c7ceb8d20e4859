#pragma once

#include <string>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// What a currency purchase bought: where it was bought, the item sold (a reward id, a pack's id,
// a storage slot), the price paid and the rewards the purchase grants.
struct PurchaseEvent {
    static constexpr const char* kDailyDeal = "DailyDeal";
    static constexpr const char* kFlashSale = "FlashSale";
    // A flash-sale deal bought from the item chain popup rather than the shop.
    static constexpr const char* kInfoPopupFlashSale = "InfoPopupFlashSale";
    static constexpr const char* kPackage = "Package";
    static constexpr const char* kEnergyPurchase = "EnergyPurchase";
    // One more slot of the board's storage; it grants no reward.
    static constexpr const char* kStorageSlot = "StorageSlot";

    std::string place;
    std::string itemId;
    Foundation::RewardData price;
    std::vector<Foundation::RewardData> rewards;
};

}  // namespace Orvyn::CoreGame
