#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/time/date_time.h"
#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"

namespace Orvyn::Feature::AdPass {

// A store product that a runtime configuration may select by its product type name
// ("IAP_0_99").
struct AdPassIAPPurchaseConfigBinding {
    std::string configId;
    CommonPurchaseSystem::IAPPurchaseDataRef iapPurchaseDataSO;
};
MZ_JSON_RECORD(AdPassIAPPurchaseConfigBinding, configId, iapPurchaseDataSO)

// A weekly milestone: the weekly points it needs and what it pays.
struct AdPassWeeklyRewardData {
    std::int32_t milestone = 0;
    Foundation::RewardData reward;
};
MZ_JSON_RECORD(AdPassWeeklyRewardData, milestone, reward)

// The advert pass's tunables. The runtime configuration (AdPassSdkRuntimeConfig) overwrites the
// switch, the unlock values, the roads, the cooldowns and the selected product in memory at
// every initialisation and map start; the file keeps the bindings, the reference date and the
// day span.
class AdPassDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "ad_pass/AdPassData";
    static constexpr std::size_t kMaxRewardCount = 20;

    bool isEnable = false;
    std::int32_t unlockLevel = 5;
    // Lowest calendar day count (1 on the first day of play).
    std::int32_t unlockDay = 0;
    // Automatic openings a day; below 1 the view never opens by itself.
    std::int32_t autoOpenCounter = 1;
    // The day's road in claim order.
    std::vector<Foundation::RewardData> rewards;
    // Cooldown seconds after claiming the reward of each index.
    std::vector<std::int32_t> adCooldownSeconds;
    std::vector<AdPassIAPPurchaseConfigBinding> iapPurchaseConfigBindings;
    // Start of the weekly windows: a date with an optional time of day, whose time of day is
    // also the daily reset's.
    std::string referenceDate = "2026-01-01";
    std::int32_t spanInSeconds = 86400;
    // Ascending by milestone.
    std::vector<AdPassWeeklyRewardData> weeklyRewardData;

    // ---- The product the current configuration selected (not saved) ----
    const CommonPurchaseSystem::IAPPurchaseDataRef* SelectedIAPPurchaseDataSO() const {
        return hasSelection_ ? &selected_ : nullptr;
    }
    // Selects the first binding with a product whose trimmed configId equals the trimmed id,
    // ignoring case; false (and nothing selected) otherwise.
    bool TrySelectIAPPurchaseDataSO(const std::string& configId);
    void ClearSelectedIAPPurchaseDataSO();

    // ---- Time ----
    // Seconds of cooldown after the claim of the index; indexes past the end use the last
    // entry, and no list means no cooldown.
    std::int32_t GetAdCooldownSeconds(std::int32_t index) const;
    // End of the current weekly window on the game clock: windows of 7 spans one after the
    // other from the reference date; a reference that does not read gives the start of today
    // plus 7 days (logged).
    Engine::DateTime GetWeekResetTime() const;
    Engine::DateTime GetNextWeeklyResetTime(const Engine::DateTime& after) const;
    Engine::DateTime GetNextDailyResetTime(const Engine::DateTime& after) const;

    MZ_JSON_RECORD_INTRUSIVE(AdPassDataSO, isEnable, unlockLevel, unlockDay, autoOpenCounter, rewards,
                             adCooldownSeconds, iapPurchaseConfigBindings, referenceDate, spanInSeconds,
                             weeklyRewardData)

    static void RegisterType() { Engine::DataAssets::Register<AdPassDataSO>(); }

private:
    CommonPurchaseSystem::IAPPurchaseDataRef selected_;
    bool hasSelection_ = false;
};

}  // namespace Orvyn::Feature::AdPass
