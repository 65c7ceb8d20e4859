#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Analytics {

enum class HotPlateEntryType : std::int32_t { None = 0, Free = 1, Ticket = 2, Gem = 3 };
enum class HotPlateRoundType : std::int32_t { Normal = 0, Jackpot = 1, Safe = 2, Final = 3 };

// One hot-plate entry and its current round, as the shared record "game_features"/
// "hot_plates" sends them (fields S2 to S24 in order). The feature owns one and changes the
// fields directly besides the operations.
struct HotPlateSharedTrackingData {
    static constexpr const char* Parent = "game_features";
    static constexpr const char* EventName = "hot_plates";
    static constexpr const char* EntryTypeFree = "free";
    static constexpr const char* EntryTypeTicket = "ticket";
    static constexpr const char* EntryTypeGem = "gem";
    static constexpr const char* RoundTypeNormal = "normal";
    static constexpr const char* RoundTypeSafe = "safe";
    static constexpr const char* RoundTypeLucky = "lucky";
    static constexpr const char* OutcomeWin = "win";
    static constexpr const char* OutcomeFail = "fail";
    static constexpr const char* OutcomeForfeit = "forfeit";

    std::string entryType;
    std::int64_t entryEpoch = 0;
    std::int32_t ticketBalanceAtEntry = 0;
    std::int32_t roundsAvailable = 0;
    std::int32_t nextFreeEntryMins = 0;
    std::int32_t roundIndex = 0;
    std::string roundType;
    std::string roundOutcome;
    std::int32_t roundPlates = 0;
    std::int32_t gemBalanceAtRoundStart = 0;
    std::int32_t roundReviveGemCost = 0;
    std::int32_t roundReviveGemSpend = 0;
    std::int32_t roundReviveAdAvailable = 0;
    std::int32_t roundReviveAdWatched = 0;
    std::int32_t roundFailConfirmationOpened = 0;
    std::int32_t roundForfeitConfirmationOpened = 0;
    std::int32_t miniShopOpenCount = 0;
    std::string miniShopPurchaseID;
    std::vector<Foundation::RewardData> currentRoundRewards;
    std::vector<Foundation::RewardData> totalRewards;
    std::int32_t totalAdRevivals = 0;
    std::int32_t totalGemRevivals = 0;
    std::int32_t totalGemSpent = 0;

    // A new entry; the mini-shop fields stay as they are.
    void SetEntry(HotPlateEntryType type, Engine::DateTime entryTime, std::int32_t ticketBalance,
                  std::int32_t availableRounds, std::int32_t nextFreeEntryMinutes, std::int32_t gemBalance);
    void StartRound(std::int32_t currentRoundIndex, HotPlateRoundType currentRoundType, std::int32_t plateCount,
                    std::int32_t gemBalance);
    void SetCurrentRoundReward(const Foundation::RewardData* reward);
    void SetTotalRewards(const std::vector<Foundation::RewardData>& rewards);
    std::string GetCurrentRoundRewardsString() const;
    std::string GetTotalRewardsString() const;

    static std::string GetEntryType(HotPlateEntryType type);
    static std::string GetRoundType(HotPlateRoundType type);
    // 0 for an unset time; a time without a zone mark is local time.
    static std::int64_t GetUnixEpoch(Engine::DateTime time);
};

}  // namespace Orvyn::Analytics
