/*
 * Turns the remote text into rows and writes the chosen row into the daily reward data asset,
 * falling back value by value where the text is bad. Control runs from Init through Parse to
 * SetEventConfigData: Parse reads the rows and notes which fields of each one failed, Init picks
 * one row together with its failed fields, and SetEventConfigData skips those fields and
 * range-checks the rewards. The default text serves as the source of fallback values in both Parse
 * and SetEventConfigData, so it has to be in place before Init. The editor helpers touch the
 * default text and the row list, but not the chosen row or the asset.
 */
#include "features/daily_reward/daily_reward_config.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "foundation/remote_config/over_shipped_default.h"
#include "foundation/remote_config/remote_value.h"

namespace Orvyn::CoreGame::RemoteConfig {

namespace {

using Feature::DailyReward::DailyRewardData;
using Feature::DailyReward::DailyRewardDataSet;
constexpr const char* kLog = "[DailyRewardConfig] ";

bool Has(const std::vector<std::string>& fields, const char* field) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// The shipped row of the variant (else the first), read quietly: the fallback of a reward
// that is out of its range. None when the shipped text has no rows.
std::optional<DailyRewardConfigData> ShippedRow(const std::string& text, const std::string& variant) {
    // The parse failure is dropped on purpose: a default text that does not read just means there
    // is no fallback, and the callers handle a missing row.
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed || !parsed->is_array()) return std::nullopt;
    std::optional<DailyRewardConfigData> chosen;
    for (const Engine::JsonDetail::Json& rowJson : *parsed) {
        if (!rowJson.is_object()) continue;
        DailyRewardConfigData row;
        Engine::ReadFieldByField(rowJson, row);
        // The first object row is taken provisionally and replaced only by a row of the wanted
        // variant. With rows CONTROL, AB1, AB2, the variant AB1 takes CONTROL, then AB1, and
        // stops; an unlisted variant ends with CONTROL.
        if (!chosen || row.ABTestType == variant) chosen = row;
        if (row.ABTestType == variant) break;
    }
    return chosen;
}

// The shipped reward at that place, if the shipped row has one.
const Foundation::RewardPlayerData* ShippedReward(const std::optional<DailyRewardConfigData>& row, std::size_t set,
                                                  std::size_t day, std::size_t index) {
    // The indices come from the remote row, which may have more sets, days or rewards than the
    // shipped one, so each level is checked before it is indexed. The pointer reaches into the
    // caller's row and lives only as long as that row does.
    if (!row || set >= row->dailyRewardDataSet.size()) return nullptr;
    const auto& days = row->dailyRewardDataSet[set].dayRewardDatas;
    if (day >= days.size() || index >= days[day].rewards.size()) return nullptr;
    return &days[day].rewards[index];
}

}  // namespace

// Fails as a whole only when the text does not parse or is no array; anything smaller is logged
// and worked around. Besides the returned rows it refills badFields_, so each call, an editor
// check included, discards the lists of the call before.
std::optional<std::vector<DailyRewardConfigData>> DailyRewardConfig::Parse(const std::string& text,
                                                                           std::string& failure) {
    badFields_.clear();
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed) return std::nullopt;
    if (!parsed->is_array()) {
        failure = "the value is no list of rows";
        return std::nullopt;
    }
    std::vector<DailyRewardConfigData> rows;
    for (std::size_t i = 0; i < parsed->size(); ++i) {
        const Engine::JsonDetail::Json& rowJson = (*parsed)[i];
        DailyRewardConfigData row;
        // Top-level fields of this row whose value must not reach the asset. SetEventConfigData
        // looks them up by name, so the strings here have to match the ones it asks for.
        std::vector<std::string> bad;
        const auto keep = [&](const std::string& field, const std::string& why) {
            Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + "'s " + field + " " + why +
                                 "; the data asset's value is kept");
            bad.push_back(field);
        };
        if (!rowJson.is_object()) {
            Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + " is no object; it is left out");
            // The row is skipped before either list grows, so rows and badFields_ keep the same
            // indices. If entry 1 of three is a number, entry 2 becomes row 1 in both.
            continue;
        }
        // A value deep in the sets that does not read takes the shipped row's value of its place
        // (an entry that is no object, the shipped entry), so the other days apply as sent.
        const Engine::JsonDetail::Json* variant = Engine::JsonDetail::FindKey(rowJson, "ABTestType", true);
        // The variant is needed before the row itself is read, because the shipped row of the same
        // variant supplies the fallback values for that read. Rows can differ in variant, so the
        // lookup is made anew for each.
        const std::optional<DailyRewardConfigData> shipped = ShippedRow(
            defaultConfigString, variant != nullptr && variant->is_string() ? variant->get<std::string>() : "");
        std::vector<Engine::FieldReadFailure> failures;
        Foundation::OverShippedDefaultDetail::ReadDeep(rowJson, row, shipped.value_or(DailyRewardConfigData{}),
                                                       std::string(), failures,
                                                       false);
        for (const Engine::FieldReadFailure& failed : failures) {
            // A path with a dot or bracket points inside the sets, where the shipped value has
            // already filled the gap, so a warning is enough. A plain name such as unlockLevel is
            // a top-level field and goes on the bad list, which leaves the asset's value standing.
            if (failed.field.find_first_of(".[") == std::string::npos) {
                keep(failed.field, "does not read (" + failed.reason + ")");
                continue;
            }
            Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + "'s " + failed.field +
                                 " does not read (" + failed.reason + "); the shipped value is kept");
        }
        // The row keeps its negative number; being on the bad list is what stops it from reaching
        // the asset. Level 0 is accepted.
        if (row.unlockLevel < 0) keep("unlockLevel", "is " + std::to_string(row.unlockLevel));
        rows.push_back(std::move(row));
        // Pushed together with the row, because Init uses one index for both lists.
        badFields_.push_back(std::move(bad));
    }
    return rows;
}

void DailyRewardConfig::Init(const std::string& configString) {
    std::string failure;
    std::optional<std::vector<DailyRewardConfigData>> rows = Parse(configString, failure);
    // The earlier choice is cleared before the result is looked at, so a second Init with
    // unreadable text cannot leave the old row in force.
    configData.reset();
    chosenBadFields_.clear();
    if (!rows) {
        Engine::Log::Error(std::string(kLog) + "the configuration cannot be read (" + failure +
                           "); the daily reward is off");
        configDataList.clear();
        // With no chosen row this call takes the branch that switches the feature off in the
        // asset.
        SetEventConfigData();
        return;
    }
    configDataList = std::move(*rows);
    std::vector<std::string> variants;
    for (const DailyRewardConfigData& row : configDataList) variants.push_back(row.ABTestType);
    if (!configDataList.empty()) {
        // The names are handed over in row order, so the returned index fits configDataList and
        // badFields_ alike. An empty list never gets here and leaves configData unset.
        const std::size_t chosen = ChooseVariantRow(variants);
        configData = configDataList[chosen];
        // A copy, so a later Parse by an editor helper cannot change which fields the chosen row
        // withholds.
        chosenBadFields_ = badFields_[chosen];
    }
    SetEventConfigData();
}

std::vector<std::string> DailyRewardConfig::GetABTestType() const {
    std::vector<std::string> types{KestrunFramework::ComponentId::None};
    for (const DailyRewardConfigData& row : configDataList) types.push_back(row.ABTestType);
    return types;
}

const DailyRewardConfigData* DailyRewardConfig::GetConfigData(const std::string& aBTestType) const {
    for (const DailyRewardConfigData& row : configDataList)
        if (row.ABTestType == aBTestType) return &row;
    // The pointer reaches into configDataList and goes stale when Init or LoadFromJSON replaces
    // the list.
    return configDataList.empty() ? nullptr : &configDataList.front();
}

void DailyRewardConfig::SetEventConfigData() {
    Feature::DailyReward::DailyRewardDataSO* asset = dailyRewardDataSO.get();
    if (!asset) {
        Engine::Log::Warning(std::string(kLog) + "no daily reward data asset to configure");
        return;
    }
    if (!configData) {
        Engine::Log::Warning(std::string(kLog) + "no configuration row; the daily reward is off");
        asset->isDailyRewardEnabled = false;
        return;
    }
    // Each field is applied on its own, so one bad value does not hold back the others.
    if (!Has(chosenBadFields_, "isDailyRewardEnabled")) asset->isDailyRewardEnabled = configData->isDailyRewardEnabled;
    if (!Has(chosenBadFields_, "unlockLevel")) asset->unlockLevel = configData->unlockLevel;
    if (!Has(chosenBadFields_, "resetOnMissedDay")) asset->resetOnMissedDay = configData->resetOnMissedDay;
    // Has to come before the clear below: if the whole sets value did not read, the asset keeps
    // the sets it has.
    if (Has(chosenBadFields_, "dailyRewardDataSet")) return;
    asset->dailyRewardDataSet.clear();
    const std::optional<DailyRewardConfigData> shipped = ShippedRow(defaultConfigString, configData->ABTestType);
    for (std::size_t s = 0; s < configData->dailyRewardDataSet.size(); ++s) {
        DailyRewardDataSet set;
        for (const DailyRewardDataConfigData& dayConfig : configData->dailyRewardDataSet[s].dayRewardDatas) {
            DailyRewardData day;
            // The index of the day being built. A day is pushed even when all its rewards were
            // left out, so this count stays in step with the configured days and finds the right
            // shipped day.
            const std::size_t d = set.dayRewardDatas.size();
            for (std::size_t r = 0; r < dayConfig.rewards.size(); ++r) {
                const Foundation::RewardPlayerData& reward = dayConfig.rewards[r];
                const std::string where = "set " + std::to_string(s) + " day " + std::to_string(d + 1);
                if (reward.rewardId.empty()) {
                    Engine::Log::Warning(std::string(kLog) + where + " has a reward without an id; it is left out");
                    continue;
                }
                // A day that grants nothing, takes from the player or hands out the economy
                // gives the shipped reward of that place instead, or none.
                const Foundation::RemoteValueRange range = Foundation::kGrantedAmountRange;
                if (reward.quantity < range.minimum || reward.quantity > range.maximum) {
                    // r counts the configured rewards, left-out ones included, so the shipped
                    // reward is looked up at the same place. If reward 0 had no id and reward 1 is
                    // out of range, shipped reward 1 is used, although the day is still empty.
                    const Foundation::RewardPlayerData* own = ShippedReward(shipped, s, d, r);
                    Engine::Log::Warning(std::string(kLog) + where + " reward " + std::to_string(r) + " gives " +
                                         std::to_string(reward.quantity) + " of " + reward.rewardId + " (from " +
                                         std::to_string(range.minimum) + " to " + std::to_string(range.maximum) +
                                         "); " +
                                         (own ? "the shipped reward " + std::to_string(own->quantity) + " of " +
                                                    own->rewardId + " is kept"
                                              : std::string("it is left out")));
                    if (own) day.rewards.emplace_back(*own);
                    continue;
                }
                day.rewards.emplace_back(reward);
            }
            set.dayRewardDatas.push_back(std::move(day));
        }
        // An empty set would give the calendar nothing to show or claim. Later sets move up in the
        // asset: with 7, 0 and 5 days configured, the third set becomes asset set 1, while log
        // lines and shipped lookups still call it set 2.
        if (set.dayRewardDatas.empty()) {
            Engine::Log::Warning(std::string(kLog) + "set " + std::to_string(s) + " has no days; it is left out");
            continue;
        }
        asset->dailyRewardDataSet.push_back(std::move(set));
    }
}

void DailyRewardConfig::CheckDefaultConfig() {
    if (Engine::JsonDetail::IsBlank(defaultConfigString)) {
        Engine::Log::Error("Default config string is empty");
        return;
    }
    std::string failure;
    // The rows are only listed in the log; configDataList stays as it was.
    const std::optional<std::vector<DailyRewardConfigData>> rows = Parse(defaultConfigString, failure);
    if (!rows) {
        Engine::Log::Error("Error deserializing default config: " + failure);
        return;
    }
    for (const DailyRewardConfigData& row : *rows) Engine::Log::Info(row.ABTestType);
    Engine::Log::Info("Default config deserialized successfully");
}

void DailyRewardConfig::LoadFromJSON() {
    std::string failure;
    // A default text that cannot be read leaves the present rows in place. No row is chosen here
    // and the asset is not changed.
    if (auto rows = Parse(defaultConfigString, failure))
        configDataList = std::move(*rows);
    else
        Engine::Log::Warning(std::string(kLog) + "the default configuration cannot be read (" + failure + ")");
}

// The new text also becomes the source of the shipped fallbacks for later Parse and
// SetEventConfigData calls.
void DailyRewardConfig::GenerateJSON() { defaultConfigString = Engine::FullJson::ToJson(configDataList); }

}  // namespace Orvyn::CoreGame::RemoteConfig
