/*
 * Pays the update bonus and keeps the lifetime purchase, advert and revenue totals in one saved
 * record. The record comes in from the save file, the cloud or the legacy data, each with its own
 * tolerance for damage. At start the fan-out step collects the rewards of the versions since
 * lastBuildVersion; with none to pay the version is settled at once, otherwise the rewards wait in
 * rewardDatas until the popup's claim settles and grants them.
 */
#include "gameflow/shell/version_level_reward_handler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/development/i_development_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "persistence/storage/repaired_values.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::CoreGame {

namespace {

// A copy from elsewhere (the cloud, the legacy data), whole or not at all.
std::optional<VersionPlayerData> Parse(const std::string& text) {
    return Engine::FullJson::FromJson<VersionPlayerData>(text);
}

// The saved file read field by field: one value that does not read, or a counter below 0,
// costs only itself (a lifetime purchase count lost would let the cloud account of a paying
// player be deleted), each repair reported against the file (a copy of it kept). None when
// the text is no JSON object.
std::optional<VersionPlayerData> ParseSavedFile(const std::string& text, const std::string& file) {
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    VersionPlayerData record;
    for (const Engine::FieldReadFailure& bad : Engine::ReadFieldByField(*parsed, record))
        Persistence::ReportRepairedValue(file, bad.field, Persistence::UnreadValueRepair(bad));
    // The pairs point into the record, so a repair changes it in place. A count of -3 is reported
    // with its old value and becomes 0, while the other fields keep what was read.
    for (auto [field, value] : {std::pair{"lastBuildVersion", &record.lastBuildVersion},
                                std::pair{"totalIapPurchaseNumber", &record.totalIapPurchaseNumber},
                                std::pair{"totalRewardedAdWatch", &record.totalRewardedAdWatch}}) {
        if (*value >= 0) continue;
        Persistence::ReportRepairedValue(file, field, "is " + std::to_string(*value) + "; it is set to 0");
        *value = 0;
    }
    // The finite test is needed besides the sign test: NaN compares false with everything, so it
    // would pass the check for values below 0 and spoil each later sum.
    if (!std::isfinite(record.totalAdRevenue) || record.totalAdRevenue < 0) {
        Persistence::ReportRepairedValue(file, "totalAdRevenue",
                                         "is " + std::to_string(record.totalAdRevenue) + "; it is set to 0");
        record.totalAdRevenue = 0;
    }
    return record;
}

// Stops at 2147483647, as adding one more would overflow a signed integer, which is undefined.
std::int32_t AddOne(std::int32_t count) {
    return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

}  // namespace

void VersionLevelRewardHandler::Awake() {
    // Only the step is registered here; the check runs when the fan-out reaches its place in the
    // order.
    RegisterFanOutStep(*this, FanOutOrder::kVersionLevelRewardHandlerCheckForGiveReward,
                       [this](const FanOutContext&) { CheckForGiveReward(); });
}

// Empty text means no save yet and counts as success with a default record. False means the text
// was no JSON object; the record is then reset to defaults as well, so it is usable in both cases.
bool VersionLevelRewardHandler::SetSaveData(const std::string& data) {
    if (data.empty()) {
        ApplyDefaultData();
        return true;
    }
    if (std::optional<VersionPlayerData> parsed = ParseSavedFile(data, GetId())) {
        _versionPlayerData = *parsed;
        return true;
    }
    // The loader names the file it sets aside.
    ApplyDefaultData();
    return false;
}

bool VersionLevelRewardHandler::SaveData() { return Persistence::GameDataStorage::SaveData(this); }

bool VersionLevelRewardHandler::SetCloudSyncData(const std::string& cloudSyncData) {
    // Unlike the saved file, a cloud copy that fails to parse is refused whole and the local
    // record stays untouched.
    std::optional<VersionPlayerData> parsed = Parse(cloudSyncData);
    if (!parsed) {
        Engine::Log::Error("VersionLevelRewardHandler: the cloud version record cannot be read; the local one stays");
        return false;
    }
    // Purchases, adverts and revenue never go down: an older copy must not undo them.
    const VersionPlayerData& local = _versionPlayerData;
    // With 5 purchases here and 3 in the cloud copy, 5 stays; with 8 in the cloud, 8 is taken. The
    // remaining fields come from the cloud copy as they are. Only the record in memory changes;
    // this method does not save.
    parsed->totalIapPurchaseNumber = std::max(parsed->totalIapPurchaseNumber, local.totalIapPurchaseNumber);
    parsed->totalRewardedAdWatch = std::max(parsed->totalRewardedAdWatch, local.totalRewardedAdWatch);
    parsed->totalAdRevenue = std::max(parsed->totalAdRevenue, local.totalAdRevenue);
    _versionPlayerData = *parsed;
    return true;
}

void VersionLevelRewardHandler::SetLegacySyncData(const std::string& legacySyncData) {
    // Replaces the whole record without merging, so counters gathered before this call are not
    // kept.
    if (std::optional<VersionPlayerData> parsed = Parse(legacySyncData))
        _versionPlayerData = *parsed;
    else
        Engine::Log::Error("VersionLevelRewardHandler: the legacy version record cannot be read; it is skipped");
}

std::string VersionLevelRewardHandler::GetDefaultData() { return Engine::FullJson::ToJson(VersionPlayerData{}); }

std::string VersionLevelRewardHandler::BuildCloudSyncData() const {
    return Engine::FullJson::ToJson(_versionPlayerData);
}

void VersionLevelRewardHandler::CheckForGiveReward() {
    const std::int32_t current = CurrentVersion();
    const std::int32_t level = CurrentLevel();
    // Cleared first, so a repeated check does not add the same rewards twice.
    rewardDatas.clear();
    if (const VersionLevelRewardSO* table = Table()) {
        // A saved version far below the table (a damaged record) must not walk billions of
        // versions that have no entry: the walk starts no earlier than the table's first one.
        std::int64_t first = std::int64_t{_versionPlayerData.lastBuildVersion} + 1;
        // With version 10 settled and a table that starts at 12, the walk starts at 12, not 11. An
        // empty table has no lowest entry and leaves the start as it is.
        if (const auto lowest = std::min_element(table->versionDatas.begin(), table->versionDatas.end(),
                                                 [](const VersionData& a, const VersionData& b) {
                                                     return a.GetApplicationVersion() < b.GetApplicationVersion();
                                                 });
            lowest != table->versionDatas.end())
            first = std::max<std::int64_t>(first, lowest->GetApplicationVersion());
        // The counter has 64 bits, so settled version + 1 cannot overflow and the loop also ends
        // when current is the largest 32-bit value. Versions without an entry are skipped.
        for (std::int64_t version = first; version <= current; ++version) {
            const VersionData* data = table->GetVersionData(static_cast<std::int32_t>(version));
            if (!data) continue;
            for (const VersionLevelData& entry : data->VersionLevelData) {
                // Stops at the first level not yet passed, which relies on the entries being
                // sorted by rising level. At level 12, entries for 5 and 10 pay, and the one for
                // 12 ends the loop, as the current level is not passed yet.
                if (entry.level >= level) break;
                rewardDatas.insert(rewardDatas.end(), entry.rewardDatas.begin(), entry.rewardDatas.end());
            }
        }
    }
    if (!rewardDatas.empty()) {
        if (auto* popup = FindOne<UI::RewardCollectionPopup>()) {
            // Set before the popup can call back, since OnRewardClaim ignores a claim that is not
            // pending.
            _claimPending = true;
            popup->RegisterTapToClaimAction(Engine::BindTo(this, &VersionLevelRewardHandler::OnRewardClaim));
            popup->ShowPopup(kTitleTerm, rewardDatas);
            return;
        }
        // Nothing settles, so the bonus is offered at the next start.
        Engine::Log::Warning("VersionLevelRewardHandler: no reward popup in the scene; the update bonus waits");
        return;
    }
    // Never back: a record settled by a newer build (a cloud copy) must not pay its versions again.
    _versionPlayerData.lastBuildVersion = std::max(_versionPlayerData.lastBuildVersion, current);
    SaveData();
}

void VersionLevelRewardHandler::OnRewardClaim() {
    // A second tap finds the flag cleared and grants nothing.
    if (!_claimPending) return;
    _claimPending = false;
    // Settled and saved before the rewards are granted, so a stop in between cannot lead to the
    // same versions being paid again at the next start.
    _versionPlayerData.lastBuildVersion = std::max(_versionPlayerData.lastBuildVersion, CurrentVersion());
    SaveData();
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    if (!rewards)
        Engine::Log::Error("VersionLevelRewardHandler: no reward data manager; the update bonus is not stored");
    // rewardDatas is not cleared after the claim, so CollectedRewards still returns the list until
    // the next check. Storage and analytics are looked up separately, and a missing one does not
    // hold back the other.
    for (const Foundation::RewardData& reward : rewardDatas) {
        if (rewards) rewards->AddRewardValue(reward, true, Persistence::CurrencyEarnType::FreeEarn);
        if (analytics) analytics->ResourceEvent_Source(reward, kAnalyticsItemType, kAnalyticsItemId);
    }
}

void VersionLevelRewardHandler::IncreaseIAPPurchaseCount() {
    _versionPlayerData.totalIapPurchaseNumber = AddOne(_versionPlayerData.totalIapPurchaseNumber);
    SaveData();
}

void VersionLevelRewardHandler::IncreaseRewardedAdCount() {
    _versionPlayerData.totalRewardedAdWatch = AddOne(_versionPlayerData.totalRewardedAdWatch);
    SaveData();
}

void VersionLevelRewardHandler::IncreaseAdRevenue(float adRevenue) {
    // Zero is accepted. Infinity and NaN are refused because adding either once would leave the
    // total unusable for good.
    if (!std::isfinite(adRevenue) || adRevenue < 0) {
        Engine::Log::Warning("VersionLevelRewardHandler: advert revenue " + Engine::Culture::FormatFloat(adRevenue) +
                             " refused; the total only grows");
        return;
    }
    _versionPlayerData.totalAdRevenue += adRevenue;
    SaveData();
}

// Without a development manager in the scene, the shipped version constant stands in.
std::int32_t VersionLevelRewardHandler::CurrentVersion() const {
    const auto* development = FindOne<Foundation::IDevelopmentManager>();
    return development ? development->ApplicationVersion() : Foundation::kShippedApplicationVersion;
}

// Without a level source the level is 0, so entries for level 0 and above count as not passed.
std::int32_t VersionLevelRewardHandler::CurrentLevel() const {
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    return level ? level->CurrentCoreGameLevel() : 0;
}

// The reference set in the editor comes first; the asset is loaded by address only when that one
// is empty. The result can still be null, and the check then collects no rewards.
const VersionLevelRewardSO* VersionLevelRewardHandler::Table() const {
    if (const VersionLevelRewardSO* table = versionLevelRewardSO.get()) return table;
    return Engine::DataAssets::Load<VersionLevelRewardSO>(VersionLevelRewardSO::kAddress).get();
}

}  // namespace Orvyn::CoreGame
