#pragma once

#include <cstdint>

namespace Orvyn::KestrunFramework {
class CustomBehaviour;
}

namespace Orvyn::CoreGame::StorageSystem {

// Sends the storage's events through the scene's handler, else as key-value events of the
// analytics entry point ("Level_No", "SlotNo").
struct StorageSystemAnalytics {
    static void StorageClick(const KestrunFramework::CustomBehaviour& caller, std::int32_t level);
    static void PurchaseAttempt(const KestrunFramework::CustomBehaviour& caller, std::int32_t level, std::int32_t slot);
    static void PurchaseSuccess(const KestrunFramework::CustomBehaviour& caller, std::int32_t level, std::int32_t slot);
};

}  // namespace Orvyn::CoreGame::StorageSystem
