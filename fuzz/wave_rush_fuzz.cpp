// Wave rush's state and remote rows as a crash, a hand edit, an older install or a bad remote
// value may leave them: the first byte picks the reader, the rest is its text. The state read as
// the start reads it (from the file or the legacy preference) is stable and holds counts the
// handler can run on (no negative count, shown indexes within -1 and the count, ranks of 1 or 2
// only, finite non-negative hours); the remote row written into the data asset leaves a window
// and a race time above 0 hours, no negative gap, joining time or announcement, and a race limit
// of at least 1; the race tables read from any two texts either fail whole or give races whose
// bot times match their orders.
#include <cmath>
#include <memory>
#include <string>

#include "features/wave_rush/wave_rush_config.h"
#include "features/wave_rush/wave_rush_data_manager.h"
#include "features/wave_rush/wave_rush_event_data_so.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using Feature::WaveRush::WaveRushDataManager;

namespace {

void RequireSound(WaveRushDataManager& store) {
    const auto* record = store.GetSavedData();
    if (!record) return;
    Require(record->currentRaceIndex >= -1 && record->currentRaceCount >= 0);
    Require(record->maxRacePerEvent >= 0 && record->botplayerProfileIndex >= 0);
    for (float hours : {record->raceDuration, record->minimumRemainingTimeToJoinEvent})
        Require(std::isfinite(hours) && hours >= 0.0f);
    if (record->currentEventData) {
        const auto& race = *record->currentEventData;
        Require(race.playerOrderCompletedCount >= 0 && race.botOrderCompletedCount >= 0);
        Require(race.playerLastOrderAnimationCompletedIndex >= -1 &&
                race.playerLastOrderAnimationCompletedIndex <= race.playerOrderCompletedCount);
        Require(race.botLastOrderAnimationCompletedIndex >= -1 &&
                race.botLastOrderAnimationCompletedIndex <= race.botOrderCompletedCount);
    }
    if (record->playerRankOnCurrentRace)
        for (std::int32_t rank : *record->playerRankOnCurrentRace) Require(rank == 1 || rank == 2);
}

// The authored values a remote row overrides.
void Author(Feature::WaveRush::WaveRushEventDataSO& asset) {
    asset.eventDuration = 48.0f;
    asset.raceDuration = 1.0f;
    asset.maxRacePerEvent = 3;
}

void ReadRemoteRows(const std::string& text) {
    static Feature::WaveRush::WaveRushConfig* config = [] {
        auto* made = Engine::GameObject::Create("fuzz config")->AddComponent<Feature::WaveRush::WaveRushConfig>();
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    static std::unique_ptr<Feature::WaveRush::WaveRushEventDataSO> fresh;
    fresh = std::make_unique<Feature::WaveRush::WaveRushEventDataSO>();
    Author(*fresh);
    const Feature::WaveRush::WaveRushEventDataSO& asset = *fresh;
    config->_waveRushEventDataSO = Engine::Ref<Feature::WaveRush::WaveRushEventDataSO>(fresh.get());
    config->Init(text);
    Require(std::isfinite(asset.eventDuration) && asset.eventDuration > 0.0f);
    Require(std::isfinite(asset.raceDuration) && asset.raceDuration > 0.0f);
    for (float hours : {asset.eventGap, asset.minimumRemainingTimeToJoinEvent, asset.announcementHour})
        Require(std::isfinite(hours) && hours >= 0.0f);
    Require(asset.maxRacePerEvent >= 1);
    // Whatever the text says, the date reads as a date or as no schedule.
    (void)asset.referenceDateTime();
}

void ReadTables(const std::string& text) {
    // The two texts split at the first NUL.
    const std::size_t cut = text.find('\0');
    const std::string orders = text.substr(0, cut);
    const std::string rewards = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    Feature::WaveRush::WaveRushEventDataSO asset;
    std::string error;
    if (!asset.FillWaveRushRaceDataListFromCSVs(orders, rewards, error)) {
        Require(asset.waveRushRaceDataList.empty() && !error.empty());
        return;
    }
    for (const auto& race : asset.waveRushRaceDataList) {
        Require(race.orderDataList.size() == race.botOrderCompleteTimeRange.size());
        Require(race.orderDataList.size() % 4 == 0 && !race.orderDataList.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Engine::PlayerPrefs::Reload();
    const std::string text(FuzzSupport::Text(data + 1, size - 1));

    switch (data[0] % 4) {
        case 0:
            FuzzSupport::ReadSaved<WaveRushDataManager>(text);
            RequireSound(FuzzSupport::One<WaveRushDataManager>());
            break;
        case 1: {
            // An older install's preference, imported when there is no file.
            WaveRushDataManager& store = FuzzSupport::One<WaveRushDataManager>();
            Engine::PlayerPrefs::SetString(WaveRushDataManager::kLegacyPrefsKey, text);
            store.SetSaveData("");
            FuzzSupport::RequireStable(store);
            RequireSound(store);
            break;
        }
        case 2: ReadRemoteRows(text); break;
        case 3: ReadTables(text); break;
    }
    return 0;
}
