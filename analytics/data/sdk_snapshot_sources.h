#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/date_time.h"

namespace Orvyn::Analytics {

// What the SDK analytics handler reads of features that have not landed yet, or that live
// above the analytics layer. Each is found in the scene library at every use; an absent one
// reads as "not running", and its snapshot slot stays unset.

// A live event under its tracking name ("SlotMachine", "DiceRoll", "MSB", ...), answering
// whether it runs right now. Each feature's manager implements it once.
class IRunningEventSource {
public:
    virtual ~IRunningEventSource() = default;
    virtual std::string RunningEventName() const = 0;
    virtual bool IsEventRunningNow() const = 0;
};

// Whether any popup is open now: the board's puzzle time does not run behind one.
class IPopupOpenState {
public:
    virtual ~IPopupOpenState() = default;
    virtual bool IsAnyPopupOpen() const = 0;
};

// The meta game's current area, counted from 1.
class IAreaNumberSource {
public:
    virtual ~IAreaNumberSource() = default;
    virtual std::int32_t CurrentAreaNo() const = 0;
};

// Dice roll: the save data with the event's live values.
struct DiceRollSnapshotValues {
    bool runningNow = false;
    bool over = false;
    bool canStillPlay = false;
    std::int32_t eventId = 0;
    // The end of the remote date the event runs on; absent when the remote date is unknown.
    std::optional<Engine::DateTime> remoteDateEnd;
    std::int32_t currentStage = 0;
    std::int32_t diceBalance = 0;
    std::int32_t notesBalance = 0;
};
class IDiceRollSnapshotSource {
public:
    virtual ~IDiceRollSnapshotSource() = default;
    // Absent when the save data does not load.
    virtual std::optional<DiceRollSnapshotValues> DiceRollSnapshot() const = 0;
};

// Wave rush: the saved race progress.
struct WaveRushRace {
    std::int32_t playerServedOrders = 0;
    std::int32_t botServedOrders = 0;
};
struct WaveRushSnapshotValues {
    std::int32_t savedRaceCount = 0;
    std::int32_t racesPerEvent = 0;
    std::optional<Engine::DateTime> raceEndTime;
    std::optional<WaveRushRace> currentRace;
};
class IWaveRushSnapshotSource {
public:
    virtual ~IWaveRushSnapshotSource() = default;
    virtual bool IsEventRunningNow() const = 0;
    // Absent without saved data.
    virtual std::optional<WaveRushSnapshotValues> WaveRushSnapshot() const = 0;
    // A race order is open on the board.
    virtual bool HasOpenOrder() const = 0;
};

// Pool party: its open order and whether its window record may be dropped after a snapshot.
class IPoolPartySnapshotSource {
public:
    virtual ~IPoolPartySnapshotSource() = default;
    virtual bool HasOpenOrder() const = 0;
    virtual bool CanResetNSecEventData() const = 0;
};

// The schedule and discoveries shared by the two event boards.
struct EventBoardSchedule {
    // Read as local time; an unset start leaves the slot unset.
    std::optional<Engine::DateTime> startDate;
    Engine::DateTime endDate;
};
struct EventBoardDiscoveries {
    // Without the categories the event data ignores in tracking.
    std::int32_t totalDiscovered = 0;
    std::int32_t mainChainDiscovered = 0;
    std::int32_t subChainDiscovered = 0;
};
struct EventBoardState {
    bool started = false;
    bool runningNowOrActive = false;
    std::string eventId;
    std::optional<EventBoardSchedule> schedule;
    std::int32_t currentStage = 0;
    // Absent when the discovery player data does not load.
    std::optional<EventBoardDiscoveries> discoveries;
};

// Multi-stage board.
class IMultiStageBoardSnapshotSource {
public:
    virtual ~IMultiStageBoardSnapshotSource() = default;
    virtual EventBoardState MultiStageBoardState() const = 0;
};

// Dig board: the event board's state with its milestones and tools.
struct DigBoardSnapshotValues {
    EventBoardState board;
    std::int32_t milestoneClaimedLevel = 0;
    std::int32_t milestoneTokens = 0;
    std::int32_t miningToolBalance = 0;
};
class IDigBoardSnapshotSource {
public:
    virtual ~IDigBoardSnapshotSource() = default;
    virtual DigBoardSnapshotValues DigBoardSnapshot() const = 0;
};

}  // namespace Orvyn::Analytics
