/*
 * Turns the remote configuration text into rows, picks the row of the player's A/B variant and
 * writes its values over the star pass data asset. Init drives it: Parse reads the rows and notes
 * which fields failed in each, GetConfigData finds the row, and SetDailyTaskData copies the fields
 * that did read. The notes live in a list parallel to the rows, so both must keep the same length
 * and order. Blank or unreadable text, or a variant without a row, leaves the asset as it was.
 */
#include "features/star_pass/star_pass_config.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"

namespace Orvyn::CoreGame::RemoteConfig {

namespace {

using Feature::DailyTask::StarPassRemoteDatesConfig;
constexpr const char* kLog = "[StarPassConfig] ";

bool Has(const std::vector<std::string>& fields, const char* field) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// The schedule's entries one by one: a bad one is left out, the others kept.
bool ReadSchedule(const Engine::JsonDetail::Json& json, std::size_t row,
                  std::vector<StarPassRemoteDatesConfig>& schedule) {
    // False means the value is no array at all, and the asset then keeps its schedule. An array
    // counts as read even if every entry is left out, so the row's schedule is then empty and
    // replaces the asset's.
    if (!json.is_array()) return false;
    schedule.clear();
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string where = "row " + std::to_string(row) + " schedule entry " + std::to_string(i);
        const Engine::JsonDetail::Json& entryJson = json[i];
        if (!entryJson.is_object()) {
            Engine::Log::Warning(std::string(kLog) + where + " is no object; it is left out");
            continue;
        }
        StarPassRemoteDatesConfig entry;
        // One failed field is enough to drop the entry; only the first reason is logged.
        const std::vector<Engine::FieldReadFailure> bad = Engine::ReadFieldByField(entryJson, entry);
        if (!bad.empty()) {
            Engine::Log::Warning(std::string(kLog) + where + ": " + bad.front().reason + "; it is left out");
            continue;
        }
        // The dates are looked up in the JSON, not in the entry, so an absent date is noticed
        // whatever value the entry's field holds.
        if (entry.passId.empty() || !Engine::JsonDetail::FindKey(entryJson, "startDate", true) ||
            !Engine::JsonDetail::FindKey(entryJson, "endDate", true)) {
            Engine::Log::Warning(std::string(kLog) + where + " lacks its pass id or a date; it is left out");
            continue;
        }
        // An entry whose start and end are equal is left out as well.
        if (entry.endDate.Ticks() <= entry.startDate.Ticks()) {
            Engine::Log::Warning(std::string(kLog) + where + " (" + entry.passId +
                                 ") ends before it starts; it is left out");
            continue;
        }
        schedule.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

// Returns nothing only if the text is no JSON or its top level is no array; an empty array gives
// an empty list. On success badFields_ holds one list for each returned row, at the same index,
// and the next call clears it, so the caller has to take it before parsing again.
std::optional<std::vector<StarPassConfigData>> StarPassConfig::Parse(const std::string& text) {
    badFields_.clear();
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed || !parsed->is_array()) return std::nullopt;
    std::vector<StarPassConfigData> rows;
    for (std::size_t i = 0; i < parsed->size(); ++i) {
        const Engine::JsonDetail::Json& rowJson = (*parsed)[i];
        std::vector<std::string> bad;
        StarPassConfigData row;
        if (!rowJson.is_object()) {
            Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + " is no object; it matches nothing");
            // The placeholder row keeps the indexes aligned: if row 1 is a bare number, row 2 and
            // its notes still sit at index 2.
            rows.push_back(std::move(row));
            badFields_.push_back({"ABTestType", "isEnable", "unlockLevel", "starPassRemoteDatesConfigs"});
            continue;
        }
        // The schedule is read entry by entry below; the other fields one by one.
        Engine::JsonDetail::Json plain = rowJson;
        std::string scheduleKey;
        if (const Engine::JsonDetail::Json* schedule =
                Engine::JsonDetail::FindKey(rowJson, "starPassRemoteDatesConfigs", true)) {
            if (!ReadSchedule(*schedule, i, row.starPassRemoteDatesConfigs))
                bad.emplace_back("starPassRemoteDatesConfigs");
            // Erasing needs the key exactly as the text spells it, so the keys are compared in
            // lower case and the original spelling is remembered: StarPassRemoteDatesConfigs is
            // found and removed too.
            for (auto it = plain.begin(); it != plain.end(); ++it) {
                std::string key = it.key();
                std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
                if (key == "starpassremotedatesconfigs") scheduleKey = it.key();
            }
            // Left in place, the schedule would be read a second time by the general reader below,
            // which does not go entry by entry.
            if (!scheduleKey.empty()) plain.erase(scheduleKey);
        }
        for (const Engine::FieldReadFailure& failed : Engine::ReadFieldByField(plain, row)) bad.push_back(failed.field);
        // A level of -1 reads fine as a number, so it is marked bad by hand; 0 is accepted.
        if (row.unlockLevel < 0) {
            Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + " has the unlock level " +
                                 std::to_string(row.unlockLevel) + "; the data asset's is kept");
            bad.emplace_back("unlockLevel");
        }
        // A negative unlock level has had its own warning just above, so this loop does not log it
        // again.
        for (const std::string& field : bad)
            if (field != "unlockLevel" || row.unlockLevel >= 0)
                Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + "'s " + field +
                                     " does not read; the data asset's value is kept");
        rows.push_back(std::move(row));
        badFields_.push_back(std::move(bad));
    }
    return rows;
}

void StarPassConfig::Init(const std::string& configString) {
    if (Engine::JsonDetail::IsBlank(configString)) {
        // The shipped default: the data asset's own schedule, switch and unlock level.
        Engine::Log::Info(std::string(kLog) + "no remote value; the star pass keeps its own values");
        return;
    }
    std::optional<std::vector<StarPassConfigData>> rows = Parse(configString);
    // Returning here changes neither the rows nor the chosen row of an earlier Init.
    if (!rows) {
        Engine::Log::Error(std::string(kLog) + "the configuration cannot be read; the star pass keeps its own values");
        return;
    }
    configDataList = std::move(*rows);
    std::vector<std::vector<std::string>> bad = std::move(badFields_);
    // The earlier choice is dropped before the new one is made, so if no row matches, no old row
    // stays chosen. Values already written to the asset remain.
    configData.reset();
    chosenBadFields_.clear();

    std::string variant = KestrunFramework::ComponentId::None;
    if (Foundation::IABTestHandler* handler = ABTestHandler()) {
        // The variants are registered from the rows just read, which is why configDataList is
        // replaced first. A test the handler already has is not added again.
        if (!handler->HasABTest(ABTestId)) {
            Foundation::ABTest test{ABTestId, {}};
            for (const std::string& type : GetABTestType()) test.variants.emplace_back(type);
            handler->AddABTest(test);
        }
        variant = handler->GetABTestType(ABTestId, _ABTestConfigIDType);
    } else {
        Engine::Log::Warning(std::string(kLog) + "no A/B test handler; no row is chosen");
    }
    const StarPassConfigData* row = GetConfigData(variant);
    if (!row) {
        Engine::Log::Warning(std::string(kLog) + "no row for the variant " + variant +
                             "; the star pass keeps its own values");
        return;
    }
    // The row points into configDataList, so the distance from its start is its index: the third
    // row gives 2 and takes bad[2]. The list must not change between the lookup and this line.
    chosenBadFields_ = bad[static_cast<std::size_t>(row - configDataList.data())];
    configData = *row;
    SetDailyTaskData();
}

// None comes first, then the named types in row order: rows A, unnamed and B give None, A, B.
// Repeated names are not filtered out.
std::vector<std::string> StarPassConfig::GetABTestType() const {
    std::vector<std::string> types{KestrunFramework::ComponentId::None};
    for (const StarPassConfigData& row : configDataList)
        if (!row.ABTestType.empty()) types.push_back(row.ABTestType);
    return types;
}

// The first matching row wins if two share a type. The pointer leads into configDataList and is
// valid only until that list is replaced.
const StarPassConfigData* StarPassConfig::GetConfigData(const std::string& aBTestType) const {
    if (aBTestType.empty()) return nullptr;
    for (const StarPassConfigData& row : configDataList)
        if (row.ABTestType == aBTestType) return &row;
    return nullptr;
}

// Each field is decided on its own: if isEnable did not read but unlockLevel is 12, the asset gets
// level 12 and keeps its own switch.
void StarPassConfig::SetDailyTaskData() {
    Feature::StarPass::StarPassDataSO* asset = starPassDataSO.get();
    if (!asset || !configData) {
        if (!asset) Engine::Log::Warning(std::string(kLog) + "no star pass data asset to configure");
        return;
    }
    if (!Has(chosenBadFields_, "starPassRemoteDatesConfigs"))
        asset->starPassRemoteDatesConfigs = configData->starPassRemoteDatesConfigs;
    if (!Has(chosenBadFields_, "isEnable")) asset->isEnable = configData->isEnable;
    if (!Has(chosenBadFields_, "unlockLevel")) asset->unlockLevel = configData->unlockLevel;
}

// Replaces only the list of rows; no variant is chosen and the asset is not touched. If the
// default text cannot be read, the present rows stay.
void StarPassConfig::LoadFromJSON() {
    if (auto rows = Parse(defaultConfigString))
        configDataList = std::move(*rows);
    else
        Engine::Log::Warning(std::string(kLog) + "the default configuration cannot be read");
}

// The opposite of LoadFromJSON: the current rows overwrite the default text, so entries that were
// left out in reading are gone from it as well.
void StarPassConfig::GenerateJSON() { defaultConfigString = Engine::FullJson::ToJson(configDataList); }

}  // namespace Orvyn::CoreGame::RemoteConfig
