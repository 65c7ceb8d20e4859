#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/events/analytics_neighbours.h"
#include "contracts/neighbours/shell_services.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "gameflow/shell/version_level_reward_so.h"
#include "gameflow/shell/version_player_data.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/i_legacy_data_migration.h"
#include "persistence/data/i_version_level_reward_handler.h"

namespace Orvyn::CoreGame {

// The update bonus and the lifetime counters, one data manager (its component identifier is
// "VersionDataManager" in the main scene: the save file's name and the cloud key).
//
// After an update, every version since the one last settled adds the rewards it attaches to
// levels the player has already passed; they are shown at once in the common reward popup
// and granted on the claim, which also settles the current version. A bonus shown but not
// claimed settles nothing, so the next start offers it again against the level reached then.
//
// The three counters only ever grow: increments below zero are refused, and a cloud copy
// with lower counters leaves the local ones.
class VersionLevelRewardHandler : public KestrunFramework::CustomBehaviour,
                                  public Persistence::ICloudSyncDataManager,
                                  public Persistence::ILegacyDataMigration,
                                  public Persistence::IVersionLevelRewardHandler,
                                  public CoreGame::IVersionLevelRewardHandler,
                                  public Analytics::IVersionLevelRewardAnalytics {
public:
    static constexpr const char* kTitleTerm = "Update Bonus";
    static constexpr const char* kAnalyticsItemType = "Feature";
    static constexpr const char* kAnalyticsItemId = "Update Bonus";

    // Set in the editor; without one the asset at VersionLevelRewardSO::kAddress is used.
    Engine::Ref<VersionLevelRewardSO> versionLevelRewardSO;

    // ---- Save contract ----
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override { return BuildCloudSyncData(); }
    bool SetSaveData(const std::string& data) override;
    bool SaveData() override;
    std::string GetCloudSyncData() override { return BuildCloudSyncData(); }
    bool SetCloudSyncData(const std::string& cloudSyncData) override;
    void SetLegacySyncData(const std::string& legacySyncData) override;
    void SetLegacyNotSyncData(const std::string&) override {}
    std::string GetDefaultData() override;

    // Registers its step with the game manager's fan-out.
    void Awake() override;
    // ---- Update bonus ----
    void CheckForGiveReward() override;
    void OnRewardClaim();
    const std::vector<Foundation::RewardData>& CollectedRewards() const { return rewardDatas; }

    // ---- Lifetime counters (each change is saved at once) ----
    void IncreaseIAPPurchaseCount() override;
    void IncreaseRewardedAdCount() override;
    void IncreaseAdRevenue(float adRevenue) override;
    std::int32_t GetTotalIAPCount() const override { return _versionPlayerData.totalIapPurchaseNumber; }
    std::int32_t GetTotalRewardedAdCount() const override { return _versionPlayerData.totalRewardedAdWatch; }
    float TotalAdRevenue() const override { return _versionPlayerData.totalAdRevenue; }
    std::int32_t LastBuildVersion() const override { return _versionPlayerData.lastBuildVersion; }
    const VersionPlayerData& PlayerData() const { return _versionPlayerData; }

    std::string BuildCloudSyncData() const;

private:
    void ApplyDefaultData() { _versionPlayerData = VersionPlayerData{}; }
    std::int32_t CurrentVersion() const;
    std::int32_t CurrentLevel() const;
    const VersionLevelRewardSO* Table() const;

    VersionPlayerData _versionPlayerData;
    std::vector<Foundation::RewardData> rewardDatas;
    bool _claimPending = false;
};

}  // namespace Orvyn::CoreGame
