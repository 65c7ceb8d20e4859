#pragma once

#include <cstdint>

namespace Orvyn::CoreGame::StorageSystem {

// The storage's analytics events, found in the scene library. While no handler is registered
// the storage sends them itself through the analytics entry point (StorageSystemAnalytics).
class IStorageSystemAnalyticsHandler {
public:
    virtual ~IStorageSystemAnalyticsHandler() = default;
    virtual void Storage_Click(std::int32_t level) = 0;
    // slot: the slot the purchase would add (owned slots + 1).
    virtual void StoragePurchase_Attempt(std::int32_t level, std::int32_t slot) = 0;
    // slot: the slots owned before the purchase.
    virtual void StoragePurchase_Success(std::int32_t level, std::int32_t slot) = 0;
};

}  // namespace Orvyn::CoreGame::StorageSystem
