#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::Feature::StarPass {

// The saved progress of the pass the player last took part in, keys in this order. A new pass
// starts at progress -1 with 1 pending point, so the window's first fill brings the bar to 0;
// only the three lifetime counters are carried from one pass to the next.
struct StarPassPlayerData {
    std::string passId;
    // Game-clock time at which this player started the pass.
    Engine::DateTime playerStartTime;
    // The level being filled: the levels the window has applied.
    std::int32_t currentSlotIndex = 0;
    // Points counted into the current level.
    std::int32_t currentProgress = -1;
    // Earned points the window's fill animation has not applied yet.
    std::int32_t remainingPointToAdd = 1;
    bool isPremiumPurchase = false;
    bool isdailyTaskPremiumPurchased = false;
    // The end flow of this pass has completed.
    bool isPassEnded = false;
    // The pass tutorial has been queued for this pass.
    bool isTutorialComplete = false;
    std::int32_t vipPurchasesLifetime = 0;
    std::int32_t plusPurchasesLifetime = 0;
    std::int32_t supplementPurchasesLifetime = 0;
    // Levels whose reward was claimed, in claim order.
    std::vector<std::int32_t> claimedLevelForFree;
    std::vector<std::int32_t> claimedLevelForPremium;
};
MZ_JSON_RECORD(StarPassPlayerData, passId, playerStartTime, currentSlotIndex, currentProgress, remainingPointToAdd,
               isPremiumPurchase, isdailyTaskPremiumPurchased, isPassEnded, isTutorialComplete, vipPurchasesLifetime,
               plusPurchasesLifetime, supplementPurchasesLifetime, claimedLevelForFree, claimedLevelForPremium)

}  // namespace Orvyn::Feature::StarPass
