#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::Feature::IAPOffer {

// The saved progress of one offer. A purchase cycle (the two pack lists) ends when both lists
// are cleared; the offer can then be bought again.
struct IAPOfferPlayerProgress {
    std::string offerId;
    // Paid packs bought and free packs claimed in the current purchase cycle.
    std::vector<std::string> purchasedPackIds;
    std::vector<std::string> claimedFreePackIds;
    // The core level at which the current window started.
    std::int32_t lastStartLevel = 0;
    // The game clock's local time at which the current window started; MinValue while none
    // has started.
    Engine::DateTime durationStartTime = Engine::DateTime::MinValue();
    // Automatic openings since the last daily reset.
    std::int32_t autoOpenCount = 0;
    // Full purchases in the current window and in total.
    std::int32_t purchaseLimitDuration = 0;
    std::int32_t purchaseLimitGlobal = 0;

    IAPOfferPlayerProgress() = default;
    explicit IAPOfferPlayerProgress(std::string id) : offerId(std::move(id)) {}

    bool HasPurchasedPack(const std::string& packId) const;
    bool HasClaimedFreePack(const std::string& packId) const;
    bool HasDurationStarted() const;

    // The window starts now (CustomeTimer's local time).
    void StartDuration();
    // lastStartLevel = the current core level (0 when no level source is in the library).
    void SetLevel();
    void SetLevel(std::int32_t level) { lastStartLevel = level; }
    void IncrementAutoOpenCount() { ++autoOpenCount; }
    void ResetAutoOpenCount() { autoOpenCount = 0; }
    // One more full purchase, in the window and in total.
    void IncrementPurchaseLimit();
    void ResetPurchaseLimitDuration() { purchaseLimitDuration = 0; }
    void ClearPurchaseState();
    // A new window: it starts now at the current level, with no openings, no packs and no
    // purchases of the window; the total purchases stay.
    void ResetOfferRuntimeData();
};
MZ_JSON_RECORD(IAPOfferPlayerProgress, offerId, purchasedPackIds, claimedFreePackIds, lastStartLevel, durationStartTime,
               autoOpenCount, purchaseLimitDuration, purchaseLimitGlobal)

}  // namespace Orvyn::Feature::IAPOffer
