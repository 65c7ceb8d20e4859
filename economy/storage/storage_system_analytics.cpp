/*
 * Reports storage clicks and slot purchases, each event by exactly one route. If the scene has an
 * IStorageSystemAnalyticsHandler it gets the typed call, otherwise the numbers are turned into
 * text and sent through the AnalyticsManager. The caller component serves only for finding these
 * two objects.
 */
#include "economy/storage/storage_system_analytics.h"

#include <string>

#include "economy/storage/i_storage_system_analytics_handler.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::StorageSystem {

namespace {

IStorageSystemAnalyticsHandler* HandlerOf(const KestrunFramework::CustomBehaviour& caller) {
    return caller.ml() ? caller.FindOne<IStorageSystemAnalyticsHandler>() : nullptr;
}

// Drops the event silently when no AnalyticsManager is found.
void Send(const KestrunFramework::CustomBehaviour& caller, const char* event, Foundation::KeyValuePairs pairs) {
    if (auto* analytics = caller.ml() ? caller.FindOne<Foundation::AnalyticsManager>() : nullptr)
        analytics->KeyPairValueEvent(event, pairs);
}

}  // namespace

void StorageSystemAnalytics::StorageClick(const KestrunFramework::CustomBehaviour& caller, std::int32_t level) {
    // The return keeps the event from also going out as key-value pairs.
    if (auto* handler = HandlerOf(caller)) return handler->Storage_Click(level);
    Send(caller, "Storage_Click", {{"Level_No", std::to_string(level)}});
}

void StorageSystemAnalytics::PurchaseAttempt(const KestrunFramework::CustomBehaviour& caller, std::int32_t level,
                                             std::int32_t slot) {
    if (auto* handler = HandlerOf(caller)) return handler->StoragePurchase_Attempt(level, slot);
    // Level 12 and slot 3 are sent as Level_No "12" and SlotNo "3".
    Send(caller, "StoragePurchase_Attempt", {{"Level_No", std::to_string(level)}, {"SlotNo", std::to_string(slot)}});
}

void StorageSystemAnalytics::PurchaseSuccess(const KestrunFramework::CustomBehaviour& caller, std::int32_t level,
                                             std::int32_t slot) {
    // The same choice of route as for the attempt, so both purchase events arrive by the same path
    // while the scene's handler stays the same.
    if (auto* handler = HandlerOf(caller)) return handler->StoragePurchase_Success(level, slot);
    Send(caller, "StoragePurchase_Success", {{"Level_No", std::to_string(level)}, {"SlotNo", std::to_string(slot)}});
}

}  // namespace Orvyn::CoreGame::StorageSystem
