#pragma once

#include <optional>
#include <string>

#include "persistence/cloud/i_cloud_service.h"

namespace Orvyn::Persistence {

// The lifetime counters of the version record ("VersionDataManager"): purchases, rewarded
// adverts and advert revenue. The anonymous-account deletion rule reads the purchase count,
// so a cloud copy must never lower them: applying an older or partial copy would turn a
// paying player into one whose cloud account may be deleted.
struct LifetimeCounters {
    static constexpr const char* VersionDataManagerId = "VersionDataManager";
    static constexpr const char* TotalIapPurchaseNumber = "totalIapPurchaseNumber";
    static constexpr const char* TotalRewardedAdWatch = "totalRewardedAdWatch";
    static constexpr const char* TotalAdRevenue = "totalAdRevenue";

    // The cloud copy with its version record's counters raised to at least the local ones.
    // Without a version record in the copy, the default record (version 0, so the update
    // bonus is settled again against the cloud progress) carries the local counters. Without
    // a readable local record the copy is returned as it is. The JSON of the version record
    // is changed only in its three counters; every other member keeps its place and value.
    static CloudDataMap KeepLocalCounters(const CloudDataMap& cloudData, const std::optional<std::string>& localRecord,
                                          const std::string& defaultRecord);

    // The lifetime purchase count of a version record; 0 when it cannot be read.
    static int PurchaseCount(const std::optional<std::string>& record);
};

}  // namespace Orvyn::Persistence
