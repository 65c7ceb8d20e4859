/*
 * Parses the remote value into rows, picks the row of the player's test variant and writes it into
 * the event asset, which carries the result to its readers. When there is an asset, a value
 * without a usable row or with an unreadable date leaves it disabled. Each Init first empties
 * configDataList and configData, so no row of an earlier value survives a failed parse.
 */
#include "features/tile_breaker/tile_breaker_remote_config.h"

#include "engine/core/log.h"
#include "features/event_kit/ab_row_selector.h"
#include "features/event_kit/event_remote_value.h"
#include "features/event_kit/remote_date.h"

namespace Orvyn::Feature::TileBreaker {

namespace {

using MetaGame::EventKit::EventRemoteValue;
using MetaGame::EventKit::RemoteDate;
using MetaGame::EventKit::RemoteRow;

std::int32_t NotNegative(std::int32_t value, const char* field) {
    if (value >= 0) return value;
    Engine::Log::Warning(std::string(TileBreakerRemoteConfig::kFeature) + ": the remote " + field + " " +
                         std::to_string(value) + " is below 0; 0 is used");
    return 0;
}

}  // namespace

void TileBreakerRemoteConfig::Init(const std::string& configString) {
    std::string failure;
    const std::optional<std::vector<RemoteRow<TileBreakerConfigData>>> rows =
        EventRemoteValue::ReadRows<TileBreakerConfigData>(configString, failure);
    configDataList.clear();
    configData.reset();
    // Filled in step with configDataList, so the index that Choose returns fits both lists.
    std::vector<std::string> variants;
    if (rows)
        for (const RemoteRow<TileBreakerConfigData>& row : *rows) {
            configDataList.push_back(row.value);
            variants.push_back(row.value.ABTestType);
        }
    if (!rows) Engine::Log::Warning(std::string(kFeature) + ": the remote value does not parse (" + failure + ")");
    // Without parsed rows no choice is made, and configData stays empty for the check further
    // down.
    const std::optional<std::size_t> chosen =
        rows ? MetaGame::EventKit::ABRowSelector::Choose(ABTestHandler(), ABTestId, GetABTestConfigIDType(), variants,
                                                         MetaGame::EventKit::VariantFallback::FirstRow)
             : std::nullopt;
    if (chosen) configData = configDataList[*chosen];
    TileBreakerEventDataSO* asset = _tileBreakerEventDataSO.get();
    if (!asset) {
        Engine::Log::Error(std::string(kFeature) + ": no event data; the remote window has nowhere to go");
        return;
    }
    // Only the switch changes here; the dates, level, hour and id keep whatever the asset held
    // before.
    if (!configData) {
        Engine::Log::Warning(std::string(kFeature) + ": no remote row; the tile breaker is off");
        asset->isEnable = false;
        return;
    }
    asset->unlockLevel = NotNegative(configData->unlockLevel, "unlockLevel");
    asset->eventId = configData->eventId;
    asset->announcementHour = NotNegative(configData->announcementHour, "announcementHour");
    asset->isEnable = configData->isEnable;
    const std::optional<Engine::DateTime> start =
        RemoteDate::ReadOrWarn(configData->eventStartDate, kFeature, "eventStartDate");
    const std::optional<Engine::DateTime> end = RemoteDate::ReadOrWarn(configData->eventEndDate, kFeature, "eventEndDate");
    asset->eventStartDate = start.value_or(Engine::DateTime::MinValue());
    asset->eventEndDate = end.value_or(Engine::DateTime::MinValue());
    // Has to follow the copy of the row's isEnable, which would otherwise switch the event back
    // on. A date that did read is still stored, while the other becomes MinValue.
    if (!start || !end) asset->isEnable = false;
}

}  // namespace Orvyn::Feature::TileBreaker
