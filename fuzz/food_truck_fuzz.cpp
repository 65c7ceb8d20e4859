// The food truck race's record and remote rows as a crash, a hand edit, an older install or a
// bad remote value may leave them: the first byte picks the reader, the rest is its text. The
// record read as the start reads it (from the file or the legacy preference) is stable and holds
// a race the manager can run: at most three distinct places, each of a racer, and, in a race,
// the player first beside distinct bots; the remote row that switches the event on gives a
// window the weekly rule can place and an announcement lead of 0 or more.
#include <cmath>
#include <set>
#include <string>

#include "engine/time/date_time.h"
#include "features/event_kit/weekly_window.h"
#include "features/food_truck/food_truck_data_manager.h"
#include "features/food_truck/food_truck_event_config.h"
#include "features/food_truck/food_truck_event_so.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using Events::FoodTruckEvent::FoodTruckDataManager;
using Events::FoodTruckEvent::FoodTruckEventPlayerData;
using Events::FoodTruckEvent::PlayerID;

namespace {

void RequireSound(FoodTruckDataManager& store) {
    const FoodTruckEventPlayerData* record = store.GetPlayerData();
    if (!record) return;
    Require(record->CurrentRaceIndex >= 0 && record->remainToAddScore >= 0);
    Require(record->playerNamesByRank.size() <= FoodTruckEventPlayerData::kRankedPlaces);
    std::set<PlayerID> places(record->playerNamesByRank.begin(), record->playerNamesByRank.end());
    Require(places.size() == record->playerNamesByRank.size());
    for (PlayerID id : record->playerNamesByRank) Require(record->Racer(id) != nullptr);
    const bool inRace = record->RaceStartTime != Engine::DateTime::MinValue();
    Require(inRace || record->playerRaceDataList.empty());
    if (!inRace) return;
    Require(!record->playerRaceDataList.empty() && record->playerRaceDataList.front().playerID == PlayerID::You);
    std::set<PlayerID> racers;
    for (const auto& racer : record->playerRaceDataList) {
        Require(racers.insert(racer.playerID).second);
        Require(racer.playerScore >= 0);
    }
}

void ReadRemoteRows(const std::string& text) {
    static Events::FoodTruckEvent::FoodTruckEventSO asset;
    static Events::FoodTruckEvent::FoodTruckEventConfig* config = [] {
        auto* made = Engine::GameObject::Create("fuzz config")->AddComponent<Events::FoodTruckEvent::FoodTruckEventConfig>();
        made->_foodTruckEventSO = Engine::Ref<Events::FoodTruckEvent::FoodTruckEventSO>(&asset);
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    asset.eventActivateData = Foundation::EventActivateData{true, 4, 2, 0.0f, 144.0f};
    asset.announcementHour = 24;
    config->Init(text);
    Require(asset.announcementHour >= 0);
    const Foundation::EventActivateData& schedule = asset.eventActivateData;
    if (!schedule.isEnable) return;
    Require(schedule.startDay >= 0 && schedule.startDay <= 6);
    Require(std::isfinite(schedule.startOffset) && schedule.startOffset >= 0);
    Require(std::isfinite(schedule.duration) && schedule.duration > 0);
    for (const Engine::DateTime now :
         {Engine::DateTime(2027, 3, 1, 0, 0, 0), Engine::DateTime(2027, 3, 4, 23, 59, 0)}) {
        const auto window = MetaGame::EventKit::WeeklyWindow::Compute(schedule, now);
        Require(window.start < window.end);
        Require(now <= window.end);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Engine::PlayerPrefs::Reload();
    const std::string text(FuzzSupport::Text(data + 1, size - 1));

    switch (data[0] % 3) {
        case 0:
            FuzzSupport::ReadSaved<FoodTruckDataManager>(text);
            RequireSound(FuzzSupport::One<FoodTruckDataManager>());
            break;
        case 1: {
            // An older install's preference, imported when there is no file.
            FoodTruckDataManager& store = FuzzSupport::One<FoodTruckDataManager>();
            Engine::PlayerPrefs::SetString(FoodTruckDataManager::kLegacyPrefsKey, text);
            store.SetSaveData("");
            FuzzSupport::RequireStable(store);
            RequireSound(store);
            break;
        }
        case 2: ReadRemoteRows(text); break;
    }
    return 0;
}
