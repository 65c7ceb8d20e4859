/*
 * Counts currency changes as the reward store announces them. Listen ties one handler to each of
 * four currencies; a handler compares the old and the new balance to tell a spend from a gain,
 * changes the record in memory and then saves it whole. Spends of every currency go through
 * AddSpend, while gains are treated differently by currency.
 */
#include "analytics/data/analytics_spend_tallies.h"

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Analytics {

void AnalyticsSpendTallies::Listen() {
    // A second start must not count every change twice.
    if (_listening) return;
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    // Leaving before _listening is set lets a later call try again once the store exists.
    if (!rewards) {
        Engine::Log::Error("AnalyticsSpendTallies: no reward data manager; currency changes are not counted");
        return;
    }
    // The bound handlers hold the bare this pointer, so they must not be called after this object
    // is gone.
    const Engine::SignalKey key{this, 0};
    rewards->RegisterOnRewardItemChange(kEnergy, this, std::bind_front(&AnalyticsSpendTallies::AddEnergyData, this),
                                        key);
    rewards->RegisterOnRewardItemChange(kCoin, this, std::bind_front(&AnalyticsSpendTallies::AddCoinsData, this), key);
    rewards->RegisterOnRewardItemChange(kGem, this, std::bind_front(&AnalyticsSpendTallies::AddGemsData, this), key);
    rewards->RegisterOnRewardItemChange(kLeaf, this, std::bind_front(&AnalyticsSpendTallies::AddLeafData, this), key);
    _listening = true;
}

void AnalyticsSpendTallies::AddEnergyData(std::int32_t oldValue, std::int32_t newValue) {
    // Gains and unchanged balances leave before the save, whereas the other three handlers save on
    // every call. A fall from 50 to 42 adds 8 to the four energy tallies.
    if (newValue >= oldValue) return;
    const std::int32_t spent = oldValue - newValue;
    AddSpend(kEnergy, spent);
    Data().AddResourceEventCurrency(kEnergy, spent);
    SaveData();
}

void AnalyticsSpendTallies::AddSpend(const char* currency, std::int32_t spent) {
    CoreGameAnalyticsData& data = Data();
    data.AddDayCurrency(currency, spent);
    data.AddSessionCurrency(currency, spent);
    data.AddLevelCurrency(currency, spent);
}

// One gain is one action whatever its size: coins going from 10 to 500 add 1. The count changes in
// memory only, so the caller has to save afterwards.
void AnalyticsSpendTallies::CountEarnAction(const char* currency) {
    Engine::Log::Info(std::string("<color=red> TessaraSDK Earn Action of ") + currency + "</color>");
    SdkData().noOfEarnActionsInSession += 1;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnEarnAction();
}

void AnalyticsSpendTallies::AddCoinsData(std::int32_t oldValue, std::int32_t newValue) {
    if (newValue < oldValue) {
        AddSpend(kCoin, oldValue - newValue);
    } else if (newValue > oldValue) {
        CountEarnAction(kCoin);
    }
    SaveData();
}

// Each mark is judged on its own: with marks of 20, 0 and 5, a new balance of 8 leaves 8, 8 and 5.
void AnalyticsSpendTallies::LowerLowestGems(std::int32_t newGems) {
    TessaraSDKPlayerData& sdk = SdkData();
    // 0 means not yet set, so a stored 0 always gives way.
    for (std::int32_t* lowest : {&sdk.lowestGemCountByLevel, &sdk.lowestGemCountBySession, &sdk.lowestGemCountNsec})
        if (*lowest == 0 || *lowest > newGems) *lowest = newGems;
}

void AnalyticsSpendTallies::AddGemsData(std::int32_t oldValue, std::int32_t newValue) {
    if (newValue < oldValue) {
        LowerLowestGems(newValue);
        AddSpend(kGem, oldValue - newValue);
    } else if (newValue > oldValue) {
        CountEarnAction(kGem);
    }
    SaveData();
}

void AnalyticsSpendTallies::AddLeafData(std::int32_t oldValue, std::int32_t newValue) {
    if (newValue < oldValue) {
        AddSpend(kLeaf, oldValue - newValue);
    } else if (newValue > oldValue) {
        // Leaves add the amount gained, not an earn action: going from 3 to 5 adds 2.
        SdkData().starEarnCountByLevel += newValue - oldValue;
    }
    SaveData();
}

}  // namespace Orvyn::Analytics
