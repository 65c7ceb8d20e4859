#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/random/random.h"
#include "engine/time/date_time.h"
#include "features/wave_rush/wave_rush_race_data.h"

namespace Orvyn::Feature::WaveRush {

// Wave rush's editor data. The remote configuration overwrites its ten tunables once at
// start-up, before the handler initialises; the race table comes from the two CSV texts named
// by orderCsvAddress and rewardCsvAddress (under the assets' data folder), read when the asset
// is loaded (LoadRaceTables). Defaults are those of a newly made asset.
class WaveRushEventDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "wave_rush/WaveRushEventData";

    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    // Available only while the player's calendar day count is greater than this.
    std::int32_t unlockAtDay = 0;
    // Start of the first window; blank is no schedule.
    std::string referenceDate;
    // Hours.
    float eventGap = 0.0f;
    float eventDuration = 0.0f;
    float raceDuration = 0.0f;
    float minimumRemainingTimeToJoinEvent = 0.0f;
    float announcementHour = 0.0f;
    std::int32_t maxRacePerEvent = 0;
    std::vector<WaveRushRaceData> waveRushRaceDataList;
    std::vector<BotProfileData> botProfileDataList;
    // The two CSV texts of the race table, as data-folder paths ("wave_rush/WaveRushOrders.csv").
    std::string orderCsvAddress;
    std::string rewardCsvAddress;

    static void RegisterType();

    // referenceDate under the game's date parser; the minimum date (no schedule) when blank,
    // and also, with one warning, when it does not parse.
    Engine::DateTime referenceDateTime() const;
    // A uniform index of the profile list (the first occurrence of the profile drawn); 0 for
    // an empty list.
    std::int32_t SelectRandomPlayerDataExceptCurrentPlayer(Engine::RandomSource& random) const;
    // The profile at the index when index < count - 1, else the first (the last profile is
    // never shown, as the event always drew them); a blank profile for an empty list.
    BotProfileData GetBotProfileData(std::int32_t index) const;
    // Null outside the table.
    const WaveRushRaceData* RaceAt(std::int32_t index) const;
    std::int32_t RaceCount() const { return static_cast<std::int32_t>(waveRushRaceDataList.size()); }

    // Fills the race table from the two CSV files at the asset's addresses. False, with one
    // error naming the file and what failed, when a file is missing or the import stops; the
    // table then stays as it was.
    bool LoadRaceTables();
    // Rebuilds the race table from the two CSV texts (the authoring import). False, with the
    // reason, when a column is missing or a number cell is not an integer; the table then
    // stays as it was.
    bool FillWaveRushRaceDataListFromCSVs(std::string_view orderCsv, std::string_view rewardCsv, std::string& error);
    // One profile per picture, named by the name of the same index (a blank name past the names).
    void FillDatabotProfileDataDict(const std::vector<std::string>& pictures, const std::vector<std::string>& names);

    // The race table can run: at least one race, every race with at least one order and one
    // bot time per order, every order with at least one item, and a bot profile. Otherwise the
    // reason.
    std::optional<std::string> WhyNotPlayable() const;

private:
    mutable bool referenceDateWarned_ = false;
};
MZ_JSON_RECORD(WaveRushEventDataSO, isEnable, unlockLevel, unlockAtDay, referenceDate, eventGap, eventDuration,
               raceDuration, minimumRemainingTimeToJoinEvent, announcementHour, maxRacePerEvent, waveRushRaceDataList,
               botProfileDataList, orderCsvAddress, rewardCsvAddress)

}  // namespace Orvyn::Feature::WaveRush
