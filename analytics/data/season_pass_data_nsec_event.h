#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analytics/data/nsec_counter_records.h"
#include "analytics/data/nsec_snapshot_record.h"
#include "engine/json/json_record.h"
#include "foundation/tasks/task_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Analytics {

struct SeasonPassDailyTask;

// The season (star) pass's part of the window's feature record. Claiming the remaining
// rewards after the end keeps one final text, sent once.
struct SeasonPassDataNsecEvent : NsecSnapshotRecord<SeasonPassDataNsecEvent> {
    static constexpr bool SendsFinalOnce = false;
    static constexpr const char* FREE = "Free";
    static constexpr const char* PLUS = "Plus";
    static constexpr const char* VIP = "VIP";

    RewardTotals freeRewardsEarned;
    RewardTotals premiumRewardsEarned;

    // Empty unless the star pass handler exists and is enabled.
    static std::string GetCurrentDataString();
    // clearUnclaimedRewards: the unclaimed rewards field is left empty (they are being claimed).
    static std::string GetCurrentDataString(bool ignorePendingFinalSnapshot, bool clearUnclaimedRewards);
    static void CaptureFinalUnclaimedRewardsNsecData(bool clearUnclaimedRewards);

    // The rewards count by kind; there is no common count.
    bool AddRewards(const std::vector<Foundation::RewardData>& rewards) = delete;
    bool AddFreeRewards(const std::vector<Foundation::RewardData>& rewards);
    bool AddPremiumRewards(const std::vector<Foundation::RewardData>& rewards);
    void Clear();
    bool ClearsOnReset() const { return true; }
    static SeasonPassDataNsecEvent& HeldIn(CoreGameAnalyticsData& data);

    // The daily tasks in the asked state, "{id}@{total progress}" joined by "&".
    static std::string GetDailyTaskText(const std::optional<std::vector<std::optional<SeasonPassDailyTask>>>& tasks,
                                        bool premiumTasksBought, Foundation::TaskState state);

    // The 17 "#"-joined fields.
    std::string GetDataString(std::int64_t configStartEpoch, std::int64_t playerStartEpoch, std::int32_t minutesLeft,
                              const std::string& passStatus, std::int32_t totalMilestones,
                              std::int32_t currentMilestoneNumber, std::int32_t currentMilestoneTarget,
                              std::int32_t currentMilestoneProgress, const std::string& unclaimedRewards,
                              const std::string& dailyTasksClaimed, const std::string& dailyTasksOpen,
                              const std::string& dailyTasksUnclaimed, std::int32_t vipPassPurchases,
                              std::int32_t plusPassPurchases, std::int32_t supplementPurchases) const;
};
MZ_JSON_RECORD(SeasonPassDataNsecEvent, freeRewardsEarned, premiumRewardsEarned)

}  // namespace Orvyn::Analytics
