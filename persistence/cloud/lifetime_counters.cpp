/*
 * Merges the device's lifetime counters into a cloud copy and reads the purchase count for the
 * deletion check. Both go through ReadRecord, so damaged text is treated as no record and never
 * throws.
 */
#include "persistence/cloud/lifetime_counters.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"

namespace Orvyn::Persistence {

namespace {

using Json = Engine::JsonDetail::Json;

// A returned value is certain to be a JSON object, so callers can use find on it directly.
// Missing, empty, malformed and non-object text all give nullopt.
std::optional<Json> ReadRecord(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    Json json = Engine::JsonDetail::ParseOrDiscarded(*text);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

}  // namespace

CloudDataMap LifetimeCounters::KeepLocalCounters(const CloudDataMap& cloudData,
                                                 const std::optional<std::string>& localRecord,
                                                 const std::string& defaultRecord) {
    const std::optional<Json> local = ReadRecord(localRecord);
    if (!local) return cloudData;
    CloudDataMap result = cloudData;
    const bool inCopy = cloudData.contains(VersionDataManagerId);
    // An absent entry falls back to the default record, but a present and unreadable one does not;
    // that case takes the local record below.
    std::optional<Json> record = ReadRecord(inCopy ? std::optional<std::string>(cloudData.at(VersionDataManagerId))
                                                   : std::optional<std::string>(defaultRecord));
    if (!record) {
        // A damaged version entry in the copy: the local record is the best there is.
        Engine::Log::Warning("CloudSync: the version record of the cloud copy cannot be read; the local one is kept");
        result.insert_or_assign(VersionDataManagerId, local->dump());
        return result;
    }
    bool raised = false;
    for (const char* counter : {TotalIapPurchaseNumber, TotalRewardedAdWatch, TotalAdRevenue}) {
        auto mine = local->find(counter);
        if (mine == local->end() || !mine->is_number()) continue;
        auto theirs = record->find(counter);
        // The order of the tests matters: the iterator must be valid before its type is read, and
        // numeric before the comparison. Local 5 against cloud 3 gives 5, while cloud 7 stays 7.
        const bool lower = theirs == record->end() || !theirs->is_number() || theirs->get<double>() < mine->get<double>();
        if (!lower) continue;
        (*record)[counter] = *mine;
        raised = true;
    }
    // An entry that needed no raise keeps its original text instead of being serialized again.
    if (raised || !inCopy) result.insert_or_assign(VersionDataManagerId, record->dump());
    return result;
}

int LifetimeCounters::PurchaseCount(const std::optional<std::string>& record) {
    const std::optional<Json> json = ReadRecord(record);
    if (!json) return 0;
    auto it = json->find(TotalIapPurchaseNumber);
    // A missing count, a string or a fraction such as 2.5 counts as 0.
    if (it == json->end() || !it->is_number_integer()) return 0;
    return it->get<int>();
}

}  // namespace Orvyn::Persistence
