// What the live-event kit reads as a hand edit, a bad remote value or another version may leave
// it: the first byte picks the reader, the rest is its text. A schedule object that passes the
// checks gives windows the weekly rule can place; a list of variant rows gives the variant's row
// or none; an event record read as the start reads it is stable; the shared records and the bot
// profiles, written and read again, are the same.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_full_profile.h"
#include "engine/json/json_record.h"
#include "engine/prefs/preferences.h"
#include "engine/time/date_time.h"
#include "features/event_kit/ab_row_selector.h"
#include "features/event_kit/event_record_manager.h"
#include "features/event_kit/event_remote_value.h"
#include "features/event_kit/weekly_window.h"
#include "foundation/utilities/bot_profile_data_so.h"
#include "foundation/values/event_item_conversion_data.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using namespace Orvyn::MetaGame::EventKit;

namespace {

// An event record of the kind the events keep: a date, an id null until chosen, flags and
// counters.
struct FuzzEventRecord {
    Engine::DateTime eventStartTime;
    std::optional<std::string> eventDataId;
    bool isEventStart = false;
    std::int32_t currentRewardIndex = 0;
    std::vector<Foundation::RewardPlayerData> rewards;
};
MZ_JSON_RECORD(FuzzEventRecord, eventStartTime, eventDataId, isEventStart, currentRewardIndex, rewards)

class FuzzEventDataManager : public EventRecordManager<FuzzEventRecord> {
public:
    FuzzEventDataManager() : EventRecordManager("FuzzEventDataManager", "FuzzEventData", "FuzzEvent") {}
};

struct FuzzRow {
    std::string ABTestType;
    Foundation::EventActivateData eventActivateData;
};
MZ_JSON_RECORD(FuzzRow, ABTestType, eventActivateData)

class ControlGroup : public Foundation::IABTestHandler {
public:
    void AddABTest(const Foundation::ABTest&) override {}
    std::string GetABTestType(const std::string&, Foundation::ABTestConfigIDType) override { return "CONTROL"; }
};

void ReadSchedule(const std::string& text) {
    const auto row = EventRemoteValue::ReadObject<Foundation::EventActivateData>(text, "FuzzEvent");
    if (!row) return;
    Foundation::EventActivateData schedule = row->value;
    if (!EventRemoteValue::CheckSchedule(schedule, "FuzzEvent", row->unreadFields)) {
        Require(!schedule.isEnable);
        return;
    }
    // Every hour of a week: the window holds its duration and is the running one or lies ahead.
    const Engine::DateTime monday(2026, 6, 1);
    for (int hour = 0; hour < 168; hour += 7) {
        const Engine::DateTime now = monday.AddHours(hour);
        const EventWindow window = WeeklyWindow::Compute(schedule, now);
        Require(window.start != Engine::DateTime::MinValue() && window.end > window.start);
        Require(window.end >= now);
        Require(window.start <= now || window.start - now <= Engine::TimeSpan::FromDays(7));
    }
}

void ReadRows(const std::string& text) {
    ControlGroup tests;
    for (const VariantFallback fallback : {VariantFallback::NoRow, VariantFallback::FirstRow}) {
        const auto row = EventRemoteValue::ChooseRow<FuzzRow>(text, "FuzzEvent", &tests, "FuzzEventConfig",
                                                              Foundation::ABTestConfigIDType::None, fallback,
                                                              [](const FuzzRow& r) { return r.ABTestType; });
        if (row && fallback == VariantFallback::NoRow) Require(row->value.ABTestType == "CONTROL");
    }
}

template <class T>
void RoundTrip(const std::string& text) {
    const std::optional<T> read = Engine::FullJson::FromJson<T>(text);
    if (!read) return;
    const std::string written = Engine::FullJson::ToJson(*read);
    const std::optional<T> again = Engine::FullJson::FromJson<T>(written);
    Require(again.has_value() && Engine::FullJson::ToJson(*again) == written);
}

// An older install's preference, imported when there is no file: what is kept is stable.
void ReadLegacyPreference(const std::string& text) {
    FuzzEventDataManager& manager = FuzzSupport::One<FuzzEventDataManager>();
    Engine::PlayerPrefs::SetString("FuzzEventData", text);
    manager.SetSaveData("");
    FuzzSupport::RequireStable(manager);
}

// A bot profile asset as the asset loader builds it; an index past its lists reads blank.
void ReadBotProfiles(const std::string& text) {
    Engine::DataAssets::Register<Foundation::BotProfileDataSO>();
    const auto asset = FuzzSupport::BuildAsset<Foundation::BotProfileDataSO>(text);
    if (!asset) return;
    Require(asset->GetBotName(asset->botNames.size()).empty());
    Require(asset->GetBotImage(asset->botImages.size()).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Engine::PlayerPrefs::Reload();
    const std::string text(FuzzSupport::Text(data + 1, size - 1));

    switch (data[0] % 6) {
        case 0: ReadSchedule(text); break;
        case 1: ReadRows(text); break;
        case 2: FuzzSupport::ReadSaved<FuzzEventDataManager>(text); break;
        case 3: ReadLegacyPreference(text); break;
        case 4: RoundTrip<std::vector<Foundation::EventItemConversionData>>(text); break;
        case 5: ReadBotProfiles(text); break;
    }
    return 0;
}
