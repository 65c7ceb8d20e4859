#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/formats/level_data.h"
#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::WaveRush {

// The records of wave rush. Keys are the field names, in this order; the saved ones are the
// file's format ("WaveRushDataManager", and the legacy "WaveRushPlayerData" preference before it).

// A pair of minutes after a race's start: x the earliest, y the latest time of one bot order.
// The bot's progress reads only x.
struct BotOrderTime {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const BotOrderTime&, const BotOrderTime&) = default;
};
MZ_JSON_RECORD(BotOrderTime, x, y)

// One opponent: the name shown and its picture (a glyph or sprite id).
struct BotProfileData {
    std::string name;
    std::string profileSprite;

    friend bool operator==(const BotProfileData&, const BotProfileData&) = default;
};
MZ_JSON_RECORD(BotProfileData, name, profileSprite)

// One race of the table: the player's orders, served one at a time in list order (the race's
// length), one bot time per bot order, and the two chests' rewards (the first paid on a win,
// the second only shown).
struct WaveRushRaceData {
    std::vector<CoreGame::OrderData> orderDataList;
    std::vector<BotOrderTime> botOrderCompleteTimeRange;
    std::vector<Foundation::RewardData> firstRankRewardList;
    std::vector<Foundation::RewardData> secondRankRewardList;

    std::int32_t OrderCount() const { return static_cast<std::int32_t>(orderDataList.size()); }
};
MZ_JSON_RECORD(WaveRushRaceData, orderDataList, botOrderCompleteTimeRange, firstRankRewardList, secondRankRewardList)

// The progress of one race. raceJoinedTime is the minimum date while no race runs (a new
// record, or a decided race); the two shown indexes are the counts the race screen last
// showed (-1 before it showed anything).
struct WaveRushRaceSavedData {
    Engine::DateTime raceJoinedTime = Engine::DateTime::MinValue();
    std::int32_t playerOrderCompletedCount = 0;
    std::int32_t botOrderCompletedCount = 0;
    std::int32_t playerLastOrderAnimationCompletedIndex = 0;
    std::int32_t botLastOrderAnimationCompletedIndex = 0;

    // A race not shown yet (a key missing from a file reads as 0, as it always has).
    static WaveRushRaceSavedData New() {
        WaveRushRaceSavedData race;
        race.playerLastOrderAnimationCompletedIndex = -1;
        race.botLastOrderAnimationCompletedIndex = -1;
        return race;
    }

    bool HasJoinedTime() const { return raceJoinedTime != Engine::DateTime::MinValue(); }
    // The race screen has counts to show.
    bool IsNeedToAnimate() const {
        return playerLastOrderAnimationCompletedIndex < playerOrderCompletedCount ||
               botLastOrderAnimationCompletedIndex < botOrderCompletedCount;
    }
};
MZ_JSON_RECORD(WaveRushRaceSavedData, raceJoinedTime, playerOrderCompletedCount, botOrderCompletedCount,
               playerLastOrderAnimationCompletedIndex, botLastOrderAnimationCompletedIndex)

// The event's saved state: the window it belongs to, the race of that window and the ranks of
// the races decided in it. The three tunables are copied when the window's state is made and
// are the ones in force for that window.
struct WaveRushEventSavedData {
    bool isEventEnded = false;
    bool isEventAnnounced = false;
    Engine::DateTime currentEventStartDate = Engine::DateTime::MinValue();
    Engine::DateTime currentEventEndDate = Engine::DateTime::MinValue();
    std::int32_t botplayerProfileIndex = 0;
    // -1 in a new state (the first race started is the table's first); a missing key reads 0.
    std::int32_t currentRaceIndex = 0;
    std::int32_t currentRaceCount = 0;
    // None until the first race of a window starts.
    std::optional<WaveRushRaceSavedData> currentEventData;
    // The race as it was when it started: its orders stay those it started with.
    std::optional<WaveRushRaceData> waveRushData;
    // 1 won, 2 lost, oldest first.
    std::optional<std::vector<std::int32_t>> playerRankOnCurrentRace;
    float minimumRemainingTimeToJoinEvent = 0.0f;
    float raceDuration = 0.0f;
    std::int32_t maxRacePerEvent = 0;
};
MZ_JSON_RECORD(WaveRushEventSavedData, isEventEnded, isEventAnnounced, currentEventStartDate, currentEventEndDate,
               botplayerProfileIndex, currentRaceIndex, currentRaceCount, currentEventData, waveRushData,
               playerRankOnCurrentRace, minimumRemainingTimeToJoinEvent, raceDuration, maxRacePerEvent)

}  // namespace Orvyn::Feature::WaveRush
