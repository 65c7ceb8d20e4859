#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/formats/level_data.h"
#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::Feature::PoolParty {

// The saved records of pool party ("PoolPartyDataManager"). Keys are the field names, in this
// order, and are the file's format (the legacy "PoolPartyPlayerData" preference had the same).

// One simulated opponent shown in the race.
struct BotData {
    // The bot's number in decimal, counting from 0.
    std::string botId;
    // A profile-picture id of the player-profile catalogue.
    std::string botProfileId;
    // A frame id of the data asset's bot frames.
    std::string botframeId;

    friend bool operator==(const BotData&, const BotData&) = default;
};
MZ_JSON_RECORD(BotData, botId, botProfileId, botframeId)

// The timed order of the current milestone. The order's window starts when the order is made
// and ends at the earlier of its configured minutes and one second before the event window's end.
struct MilestoneData {
    CoreGame::OrderData orderData;
    Engine::DateTime startTime;
    Engine::DateTime endTime;
    // Written for the readers of the file (end minus start, in minutes); what is read back is
    // ignored and computed again from the two times.
    double TimeGivenMinutes = 0.0;

    double GetTimeGivenMinutes() const { return (endTime - startTime).TotalMinutes(); }
};
MZ_JSON_RECORD(MilestoneData, orderData, startTime, endTime, TimeGivenMinutes)

// One race of 100 players over seven milestones.
struct PoolPartyRaceData {
    // Milestones served so far (0 to 7); also the index of the milestone being played.
    std::int32_t currentMileStoneIndex = 0;
    MilestoneData currentMilestoneData;
    // Eight entries drawn at the start: 100, then the players left after milestones 1 to 7;
    // the last is the number of winners.
    std::vector<std::int32_t> playerRemainingOnMilestone;
    // The bots still shown (17 at the start).
    std::vector<BotData> botDataList;
    // The seventh milestone was served (the prize is paid).
    bool isRaceCompleted = false;
    // Whether the player counted as paying at the start: picks the tier lists of the race.
    bool isPayingUser = false;
};
MZ_JSON_RECORD(PoolPartyRaceData, currentMileStoneIndex, currentMilestoneData, playerRemainingOnMilestone, botDataList,
               isRaceCompleted, isPayingUser)

// The feature's record: the origin of the repeating windows, the window the state belongs to,
// and the race of that window.
struct PoolPartySavedData {
    // When the player first became eligible: the origin of the windows.
    Engine::DateTime firstEventStartTime;
    Engine::DateTime currentEventStartTime;
    Engine::DateTime currentEventEndTime;
    // The announcement of the coming window was queued.
    bool isEventAnnounced = false;
    // PoolParty_Available was sent for the window.
    bool isAvailableEventLogged = false;
    // Races started in the current window.
    std::int32_t currentIterationRaceNumber = 0;
    // None until the player joins the window (saved as the JSON null).
    std::optional<PoolPartyRaceData> poolPartyRaceData;
};
MZ_JSON_RECORD(PoolPartySavedData, firstEventStartTime, currentEventStartTime, currentEventEndTime, isEventAnnounced,
               isAvailableEventLogged, currentIterationRaceNumber, poolPartyRaceData)

}  // namespace Orvyn::Feature::PoolParty
