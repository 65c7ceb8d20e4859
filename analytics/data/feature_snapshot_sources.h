#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/analytics/i_ad_pass_snapshot_source.h"
#include "engine/time/date_time.h"
#include "foundation/tasks/task_records.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Analytics {

struct CoreGameAnalyticsData;

// The live state the self-reporting snapshot records read from their features. Each feature
// implements its source on one of its components, found in the scene library at every use;
// with none registered the feature reads as absent and its snapshot part is the empty text.
// A source answers nullopt where the feature's manager lacks its save, event or board data.

// The analytics record held in the scene library; null without its keeper.
CoreGameAnalyticsData* FindHeldCoreGameAnalyticsData();
// The source of a feature in the scene library, null when the feature is absent.
template <class Source>
Source* FindSnapshotSource();

// ---- Slot machine ----

struct SlotMachineSnapshotState {
    Engine::DateTime eventStartDate;   // the event data's start date
    Engine::DateTime eventEndDate;     // the event data's end date
    Engine::DateTime playerStartTime;  // the save data's player start time
    bool isEventActive = false;
    bool isEventEnded = false;
    bool hasLastChancePending = false;  // the save data still offers the last chance
    bool canPlayEvent = false;          // the save data lets the player still play
    bool isMaxLevelReached = false;
    std::int32_t currentIndex = 0;
    std::int32_t progress = 0;  // milestone points collected in the event
    // Point threshold and rewards of each milestone, by index.
    std::vector<std::int32_t> milestonePoints;
    std::vector<std::vector<Foundation::RewardData>> milestoneRewards;
    std::int32_t totalSpinTokenSpent = 0;
    std::int32_t spinBalance = 0;
    float currentMultiplier = 1.0f;

    // The threshold of an index: 0 below the first milestone, the last one past the end.
    std::int32_t GetIndexPoint(std::int32_t index) const;
};

class ISlotMachineSnapshotSource {
public:
    virtual ~ISlotMachineSnapshotSource() = default;
    virtual std::optional<SlotMachineSnapshotState> GetSlotMachineSnapshotState() const = 0;
};

// ---- Tile breaker ----

struct TileBreakerBoardState {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::optional<std::vector<std::string>> itemIds;  // none when the board has no item list
    std::vector<Foundation::RewardData> giftRewards;  // from the current gift reward asset
};

// How much of the board an item covers.
struct TileBreakerItemSpace {
    std::int32_t rowOccupancy = 0;
    std::int32_t columnOccupancy = 0;
};

// What the manager keeps of the board being played.
struct TileBreakerSavedBoardState {
    std::int32_t savedItemPositionCount = 0;
    std::optional<std::int32_t> brokenTileCount;  // none without a broken-tile list
};

struct TileBreakerSnapshotState {
    Engine::DateTime eventStartDate;
    Engine::DateTime eventEndDate;
    Engine::DateTime playerStartDate;       // unset (minimum) when never recorded
    Engine::DateTime playerEventStartDate;  // used when playerStartDate is unset
    bool isEventStarted = false;
    bool isEventActive = false;
    bool isEventRunningNow = false;
    bool isEventEndDatePassed = false;
    bool isEventCompleted = false;
    std::vector<TileBreakerBoardState> boards;
    std::int32_t currentBoardIndex = 0;
    bool hasItemDataAsset = false;
    // Space of each item id; an id without an entry covers nothing.
    std::vector<std::pair<std::string, TileBreakerItemSpace>> itemSpaces;
    std::optional<TileBreakerSavedBoardState> savedBoard;
    std::int32_t totalHammersSpent = 0;
    std::int32_t hammersSpentPreviousBoard = 0;
    std::int32_t hammerBalance = 0;
    std::int32_t hammerOffersOpenedByPlayer = 0;
    std::int32_t hammerOfferPurchases = 0;
    std::vector<std::string> hammerOfferPurchaseIds;
};

class ITileBreakerSnapshotSource {
public:
    virtual ~ITileBreakerSnapshotSource() = default;
    virtual std::optional<TileBreakerSnapshotState> GetTileBreakerSnapshotState() const = 0;
};

// ---- Dog rescue ----

struct DogRescueSnapshotState {
    Engine::DateTime eventStartTime;
    Engine::DateTime eventEndTime;
    Engine::DateTime playerStartTime;
    bool isEventRunning = false;
    std::vector<std::int32_t> goalCounts;  // the goal data asset's goals in order
    std::int32_t currentLevel = 0;         // milestones completed
    std::int32_t currentRewardIndex = 0;   // milestones claimed
    std::int32_t actualProgress = 0;
    std::int32_t tier1DogTokenBalance = 0;
};

class IDogRescueSnapshotSource {
public:
    virtual ~IDogRescueSnapshotSource() = default;
    // nullopt without progress data or a goal data asset.
    virtual std::optional<DogRescueSnapshotState> GetDogRescueSnapshotState() const = 0;
};

// ---- Season (star) pass ----

struct SeasonPassCardState {
    std::int32_t targetPoints = 0;
    std::vector<Foundation::RewardData> freeRewards;
    std::vector<Foundation::RewardData> premiumRewards;
};

// One entry of the daily task set; a premium task is daily task type 1.
struct SeasonPassDailyTask {
    Foundation::TaskPlayerData task;
    std::int32_t dailyTaskType = 0;
};

struct SeasonPassSnapshotState {
    bool isHandlerEnabled = false;
    bool isAnyPassActive = false;
    bool isFinishQueued = false;
    bool isPassEnded = false;
    bool isRewardRemainingToClaim = false;
    Engine::DateTime passStartTime;
    Engine::DateTime passEndTime;
    Engine::DateTime playerStartTime;
    bool hasPlayerData = false;
    std::vector<SeasonPassCardState> cards;
    std::int32_t totalPoints = 0;
    std::int32_t currentIndex = 0;
    bool isPremiumPassBought = false;
    bool isDailyTaskPremiumBought = false;
    std::vector<std::int32_t> unclaimedFreeIndices;
    std::vector<std::int32_t> unclaimedPremiumIndices;
    std::int32_t vipPassPurchases = 0;
    std::int32_t plusPassPurchases = 0;
    std::int32_t supplementPurchases = 0;
    // none without a daily task manager or task set; a missing task is nullopt.
    std::optional<std::vector<std::optional<SeasonPassDailyTask>>> dailyTasks;
};

class ISeasonPassSnapshotSource {
public:
    virtual ~ISeasonPassSnapshotSource() = default;
    // nullopt without the star pass data handler.
    virtual std::optional<SeasonPassSnapshotState> GetSeasonPassSnapshotState() const = 0;
    // Whether the star pass handler is enabled (the plain current text needs it).
    virtual bool IsStarPassHandlerEnabled() const = 0;
};

// ---- Advert pass: IAdPassSnapshotSource (contracts/analytics/i_ad_pass_snapshot_source.h) ----

}  // namespace Orvyn::Analytics
