/*
 * Turns the remote configuration text into schedule values inside the event's data asset. Init
 * first rewrites weekday names as numbers, then reads the text twice: once for the full row list
 * that the variant queries use, once for the single row that applies to this player. The chosen
 * row is merged into the asset field by field, and a field that could not be read keeps the
 * asset's own value. The editor helpers move the same data between the list, the default JSON text
 * and the asset.
 */
#include "features/food_truck/food_truck_event_config.h"

#include <array>
#include <cctype>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"
#include "features/event_kit/event_remote_value.h"

namespace Orvyn::Events::FoodTruckEvent {

namespace {

using Engine::JsonDetail::Json;
using MetaGame::EventKit::EventRemoteValue;
using MetaGame::EventKit::RemoteRow;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, so a char above 127 has to pass through
    // unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The weekday's number for its English name; -1 for any other text.
int WeekdayNumber(const std::string& name) {
    // The position in the array is the result, so the order is part of the contract: "Sunday"
    // gives 0, "Wednesday" 3, "Saturday" 6.
    static constexpr std::array<const char*, 7> kNames{"sunday",   "monday", "tuesday", "wednesday",
                                                       "thursday", "friday", "saturday"};
    const std::string lower = Lower(name);
    for (std::size_t day = 0; day < kNames.size(); ++day)
        if (lower == kNames[day]) return static_cast<int>(day);
    return -1;
}

}  // namespace

std::string FoodTruckEventConfig::WithWeekdayNumbers(const std::string& text) {
    std::string failure;
    std::optional<Json> json = Engine::JsonDetail::TryParse(text, false, failure);
    // Text that fails to parse is handed on unchanged, which leaves the reporting to the row
    // readers that Init calls next.
    if (!json || !json->is_array()) return text;
    bool changed = false;
    for (Json& row : *json) {
        if (!row.is_object()) continue;
        for (auto entry = row.begin(); entry != row.end(); ++entry) {
            // The key matches in any letter case, and a startDay that is already a number is left
            // alone.
            if (Lower(entry.key()) != "startday" || !entry.value().is_string()) continue;
            const int day = WeekdayNumber(entry.value().get<std::string>());
            // A text that names no weekday stays a text, so the row's startDay does not read.
            if (day < 0) continue;
            // Only the value is replaced and no key is added or removed, so the iteration over the
            // row can go on.
            entry.value() = day;
            changed = true;
        }
    }
    // The text is written out again only after a replacement, for example "Friday" becoming 5;
    // otherwise the caller gets the exact input back.
    return changed ? json->dump() : text;
}

void FoodTruckEventConfig::Init(const std::string& configString) {
    const std::string text = WithWeekdayNumbers(configString);
    std::string failure;
    // Cleared before the read, so a text that cannot be read leaves an empty list and not the rows
    // of an earlier call.
    configDataList.clear();
    if (const auto rows = EventRemoteValue::ReadRows<FoodTruckConfigData>(text, failure))
        for (const RemoteRow<FoodTruckConfigData>& row : *rows) configDataList.push_back(row.value);
    const std::optional<RemoteRow<FoodTruckConfigData>> chosen = EventRemoteValue::ChooseRow<FoodTruckConfigData>(
        text, kFeature, ABTestHandler(), ABTestId, GetABTestConfigIDType(), MetaGame::EventKit::VariantFallback::NoRow,
        [](const FoodTruckConfigData& row) { return row.ABTestType; });
    // Without a row for this player the asset is not touched, and the unread fields of an earlier
    // row are dropped with it.
    if (!chosen) {
        configData.reset();
        unreadFields_.clear();
        return;
    }
    configData = chosen->value;
    // Both members must be set before SetEventConfigData, which uses this list to decide which
    // fields of the row count.
    unreadFields_ = chosen->unreadFields;
    SetEventConfigData();
}

std::vector<KestrunFramework::ComponentId> FoodTruckEventConfig::GetABTestType() const {
    std::vector<std::string> variants;
    for (const FoodTruckConfigData& row : configDataList) variants.push_back(row.ABTestType);
    return MetaGame::EventKit::ABRowSelector::VariantList(variants);
}

const FoodTruckConfigData* FoodTruckEventConfig::GetConfigData(const std::string& aBTestType) const {
    for (const FoodTruckConfigData& row : configDataList)
        if (row.ABTestType == aBTestType) return &row;
    return nullptr;
}

void FoodTruckEventConfig::SetEventConfigData() {
    if (!configData || !_foodTruckEventSO) return;
    const auto read = [this](const char* field) {
        for (const std::string& unread : unreadFields_)
            if (unread == field) return false;
        return true;
    };
    // The merge works on a copy, so the asset receives the whole schedule in one assignment, after
    // the check has run on the merged values.
    Foundation::EventActivateData schedule = _foodTruckEventSO->eventActivateData;
    if (read("isEnable")) schedule.isEnable = configData->isEnable;
    if (read("unlockLevel")) schedule.unlockLevel = configData->unlockLevel;
    if (read("startDay")) schedule.startDay = configData->startDay;
    if (read("startOffset")) schedule.startOffset = configData->startOffset;
    if (read("duration")) schedule.duration = configData->duration;
    EventRemoteValue::CheckSchedule(schedule, kFeature, unreadFields_);
    _foodTruckEventSO->eventActivateData = schedule;
    if (!read("announcementHour")) return;
    // The handler subtracts this lead from the start, so -5 would place the announcement five
    // hours after the start; 0 places it at the start.
    if (configData->announcementHour < 0) {
        Engine::Log::Warning(std::string(kFeature) + ": the row's announcementHour is " +
                             std::to_string(configData->announcementHour) +
                             " (hours before the start, 0 or more); the event is announced at its start");
        _foodTruckEventSO->announcementHour = 0;
        return;
    }
    _foodTruckEventSO->announcementHour = configData->announcementHour;
}

void FoodTruckEventConfig::GenerateJSON() {
    // Replaces the text that LoadFromJSON reads, so the two form a round trip over configDataList.
    defaultConfigString = Engine::FullJson::ToJson(configDataList);
    Engine::Log::Info(defaultConfigString);
}

void FoodTruckEventConfig::LoadFromJSON() {
    std::string failure;
    // Refills the list only; configData and the asset stay as they are.
    configDataList.clear();
    if (const auto rows = EventRemoteValue::ReadRows<FoodTruckConfigData>(WithWeekdayNumbers(defaultConfigString), failure))
        for (const RemoteRow<FoodTruckConfigData>& row : *rows) configDataList.push_back(row.value);
}

void FoodTruckEventConfig::LoadFromSO() {
    if (!_foodTruckEventSO) return;
    // The reverse of SetEventConfigData. It fills configData alone, with the row's variant left at
    // its default, and does not add the row to configDataList.
    FoodTruckConfigData row;
    const Foundation::EventActivateData& schedule = _foodTruckEventSO->eventActivateData;
    row.isEnable = schedule.isEnable;
    row.unlockLevel = schedule.unlockLevel;
    row.startDay = schedule.startDay;
    row.startOffset = schedule.startOffset;
    row.duration = schedule.duration;
    row.announcementHour = _foodTruckEventSO->announcementHour;
    configData = row;
}

}  // namespace Orvyn::Events::FoodTruckEvent
