#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/neighbour.h"
#include "engine/core/ref.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// The board's item; the storage hands its stored items back as references only.
class BaseItem;

// Energy, storage, shop and deals.

class IDailyDealsDataHandler {
public:
    virtual ~IDailyDealsDataHandler() = default;
    virtual void Init() = 0;
    // The shop button's dot.
    virtual bool IsFreeDealAvailable() const = 0;
};
// Built in economy/energy (GameEnergyHandler); the game manager finds it in the scene library.
class IGameEnergyHandler {
public:
    virtual ~IGameEnergyHandler() = default;
    virtual void Init() = 0;
};
class IPackagePurchaseHandler {
public:
    virtual ~IPackagePurchaseHandler() = default;
    virtual void Init() = 0;
};
class IFlashSaleHandler {
public:
    virtual ~IFlashSaleHandler() = default;
    virtual void Init() = 0;
    // What the item popups ask of the sale; a sale that is not running has nothing on offer.
    // The listener runs when the sale's deals or stock change; the key removes it again.
    virtual void RegisterOnUpdateData(const void* key, std::function<void()> onUpdate) {
        (void)key;
        (void)onUpdate;
    }
    virtual void UnRegisterOnUpdateData(const void* key) { (void)key; }
    // The sale is unlocked and the item is a current deal with stock left.
    virtual bool IsItemAvailableInSale(const std::string& itemId) const {
        (void)itemId;
        return false;
    }
    // None when the item is not on sale.
    virtual std::optional<Foundation::RewardData> GetItemSalePrice(const std::string& itemId) const {
        (void)itemId;
        return std::nullopt;
    }
    // What the item's deal grants; none when the item is not on sale.
    virtual std::optional<Foundation::RewardData> GetItemSaleReward(const std::string& itemId) const {
        (void)itemId;
        return std::nullopt;
    }
    // Buys the item's current deal (stock reduced, item granted, saved); the price has been paid
    // already, through the currency purchases, whose listeners report the spend.
    virtual void PurchaseItem(const std::string& itemId) { (void)itemId; }
};
// Built in economy/energy (Offers).
class IOffers {
public:
    virtual ~IOffers() = default;
    virtual void Init() = 0;
};
class IOneTimeOffer {
public:
    virtual ~IOneTimeOffer() = default;
    virtual void Init() = 0;
};
// The storage of the merge board (StorageSystem::GameStorageHandler, on the board root).
class IGameStorageHandler {
public:
    virtual ~IGameStorageHandler() = default;
    virtual void Init() = 0;
    // Redraws the bar and saves its slots.
    virtual void RefreshStorage() = 0;
    // The live stored items; empty before the storage is initialised.
    virtual std::vector<Engine::Ref<BaseItem>> StorageBoardItemList() const = 0;
    // Takes every stored item with the id out of the bar (a retired chain). A storage that
    // keeps nothing has nothing to take out.
    virtual void RemoveItemId(const std::string& itemId) { (void)itemId; }
    // Takes every stored item of the category out of the bar (a served long order's chains).
    virtual void RemoveCategoryId(const std::string& categoryId) { (void)categoryId; }
};
// Asked only when one is registered, so it has no placeholder.
class ISourceEnergyMultiplierEventHandler {
public:
    virtual ~ISourceEnergyMultiplierEventHandler() = default;
    virtual void TryAutoOpenIntroView() = 0;
};

}  // namespace Orvyn::CoreGame
