/*
 * Turns the text of a quota table into checked rows and finds the row for a calendar day. Init and
 * LoadFromJSON both go through Parse, so a table taken from text has had its locations, counts and
 * periods checked before it reaches configData. A pointer from GetAdConfigData leads into
 * configData and must not be held across a call that replaces it.
 */
#include "purchases/adverts/ad_controller_config.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "foundation/remote_config/remote_value.h"

namespace Orvyn {

namespace {

// None is excluded and HotPlate is the last value accepted. A location numbered above HotPlate
// would have its entries dropped by Parse until this bound is raised.
bool IsKnownLocation(CoreGame::AdLocation location) {
    const auto value = static_cast<std::int32_t>(location);
    return value > static_cast<std::int32_t>(CoreGame::AdLocation::None) &&
           value <= static_cast<std::int32_t>(CoreGame::AdLocation::HotPlate);
}

}  // namespace

AdControllerConfig::AdControllerConfig(std::string_view key) {
    remoteConfingID = std::string(key);
    ABTestId = std::string(key);
    // The shipped table is the scene's editor data; a component made without it offers nothing.
    defaultConfigString = R"({"adConfigDatas":[]})";
}

// Falls back in two steps, to the default text and then to an empty table. configData is replaced
// in each case, so nothing of an earlier table survives.
void AdControllerConfig::Init(const std::string& configString) {
    std::optional<AdControllerConfigData> table = Parse(configString);
    if (!table) {
        Engine::Log::Error("[" + remoteConfingID +
                           "] the advert quota table cannot be read; the default table applies");
        table = Parse(defaultConfigString);
    }
    configData = table ? std::move(*table) : AdControllerConfigData{};
}

std::optional<AdControllerConfigData> AdControllerConfig::Parse(const std::string& text) const {
    std::optional<AdControllerConfigData> table = Engine::EngineJson::FromJson<AdControllerConfigData>(text);
    if (!table) return std::nullopt;
    for (std::size_t r = 0; r < table->adConfigDatas.size(); ++r) {
        AdConfigData& row = table->adConfigDatas[r];
        const std::string rowName = "adConfigDatas[" + std::to_string(r) + "]";
        if (row.dayRange.min > row.dayRange.max)
            Engine::Log::Warning("[" + remoteConfingID + "] " + rowName + ".dayRange holds no day (min " +
                                 std::to_string(row.dayRange.min) + " > max " + std::to_string(row.dayRange.max) +
                                 "); it applies only as the last row");
        // Accepted entries are collected in a separate list, so the index in each warning remains
        // the entry's position in the received text even after earlier entries were left out.
        std::vector<AdData> kept;
        for (std::size_t i = 0; i < row.adDataList.size(); ++i) {
            AdData data = row.adDataList[i];
            const std::string field = rowName + ".adDataList[" + std::to_string(i) + "].";
            if (!IsKnownLocation(data.adLocation)) {
                Engine::Log::Warning("[" + remoteConfingID + "] " + field + "adLocation " +
                                     std::to_string(static_cast<std::int32_t>(data.adLocation)) +
                                     " is no advert location; the entry is left out");
                continue;
            }
            // The argument after the value is the fallback: 0 adverts here, a day for the period
            // below. An entry with -3 adverts and 0 minutes therefore becomes 0 adverts in 1440
            // minutes.
            data.AdCount = Foundation::CheckedRemoteValue(remoteConfingID, field + "AdCount", data.AdCount, 0,
                                                          {0, kMostAdvertsPerWindow});
            data.TimePeriodInMin =
                Foundation::CheckedRemoteValue(remoteConfingID, field + "TimePeriodInMin", data.TimePeriodInMin,
                                               kDefaultTimePeriodInMin, {1, kLongestTimePeriodInMin});
            kept.push_back(data);
        }
        row.adDataList = std::move(kept);
    }
    return table;
}

// With ranges 1 to 3 and 5 to 7, day 2 takes the first row, while day 4 in the gap and day 12 past
// the end both take the last. Where ranges overlap, the earlier row wins, so list order matters.
const AdConfigData* AdControllerConfig::GetAdConfigData(std::int32_t calendarDay) const {
    for (const AdConfigData& row : configData.adConfigDatas)
        if (row.dayRange.IsInRange(calendarDay)) return &row;
    return configData.adConfigDatas.empty() ? nullptr : &configData.adConfigDatas.back();
}

void AdControllerConfig::GenerateJSON() {
    // The text has to be written before the table is cleared on the next line, or it would
    // describe an empty table.
    defaultConfigString = Engine::EngineJson::ToJson(configData);
    configData = AdControllerConfigData{};
    Engine::Log::Info(defaultConfigString);
}

void AdControllerConfig::LoadFromJSON() {
    // A text that does not read leaves the current table in place, unlike Init, which replaces it.
    if (std::optional<AdControllerConfigData> table = Parse(defaultConfigString))
        configData = std::move(*table);
    else
        Engine::Log::Error("[" + remoteConfingID + "] the default advert quota table cannot be read");
}

}  // namespace Orvyn
