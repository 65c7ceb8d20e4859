#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "foundation/values/reward_records.h"

namespace Engine {
class Sprite;
}

namespace Orvyn::Feature::WaveRush {

// The race as the race screen and the card draw it: the race copy's orders (the first item of
// each, one step per order) and the record's counts, served and shown.
struct WaveRushRaceState {
    // A race record exists; `joined` when it has a joined time (the race runs).
    bool hasRecord = false;
    bool joined = false;
    // The first item id of every order of the race copy, in race order.
    std::vector<std::string> stepItemIds;
    std::int32_t playerCount = 0;
    std::int32_t botCount = 0;
    // The counts as last shown on the race screen; -1 before anything was shown.
    std::int32_t playerShown = -1;
    std::int32_t botShown = -1;

    std::int32_t OrderCount() const { return static_cast<std::int32_t>(stepItemIds.size()); }
    bool IsNeedToAnimate() const { return playerShown < playerCount || botShown < botCount; }
};

// What the event's views read of the handler and hand back to it. Found through the component
// library at every use; without one the views show nothing and their buttons do nothing.
class IWaveRushViewSource {
public:
    using ScoreListener = std::function<void(std::int32_t current, std::int32_t total)>;

    virtual ~IWaveRushViewSource() = default;

    // ---- The window ----
    virtual bool IsEventRunning() const = 0;
    virtual bool CanAnnouncement() const = 0;
    virtual Engine::DateTime AnnouncementTime() const = 0;
    // The coming (or current) window's start.
    virtual Engine::DateTime EventStartTime() const = 0;
    // The saved "isEventEnded": the player is done with the window.
    virtual bool IsEventEnded() const = 0;

    // ---- The race ----
    virtual bool IsRaceTimeExpired() const = 0;
    // The joined time plus the race duration; no date without a running race.
    virtual Engine::DateTime RaceEndTime() const = 0;
    virtual WaveRushRaceState RaceState() const = 0;
    // The saved "currentRaceCount", the asset's `maxRacePerEvent` (the heading rule), the count
    // the next-race popup shows, the last rank (-1 without one) and every rank of the window.
    virtual std::int32_t CurrentRaceCount() const = 0;
    virtual std::int32_t MaxRacePerEvent() const = 0;
    virtual std::int32_t UpcomingRaceDisplayCount() const = 0;
    virtual std::int32_t LatestPlayerRank() const = 0;
    virtual std::vector<std::int32_t> PlayerRanks() const = 0;
    // The table race's first-rank list for rank 1, else its second-rank list.
    virtual std::vector<Foundation::RewardData> RankReward(std::int32_t rank) const = 0;
    virtual std::string BotName() const = 0;
    virtual Engine::Sprite* BotSprite() const = 0;
    virtual Engine::Sprite* PlayerSprite() const = 0;
    // Whether the merge board is the screen shown.
    virtual bool IsInCoreGame() const = 0;

    // ---- Listeners (one per key; the key removes it again) ----
    virtual void AddOnBotScoreUpdated(const void* key, ScoreListener listener) = 0;
    virtual void RemoveOnBotScoreUpdated(const void* key) = 0;
    virtual void AddOnPlayerScoreUpdated(const void* key, ScoreListener listener) = 0;
    virtual void RemoveOnPlayerScoreUpdated(const void* key) = 0;

    // ---- Commands ----
    // The intro's join: a race starts (the next race of the table).
    virtual void StartRace(bool advanceToNextRace) = 0;
    // The end popup's continue and the announcement's countdown: the event evaluated again.
    virtual void Init() = 0;
    // The winner or reward popup's continuation.
    virtual void CheckForNextRace() = 0;
    // The race screen: both boats have stopped at the counts it shows; the handler stores them
    // and decides the race when one side has completed every order.
    virtual void AddSetPlayerAndBotAnimationCompleteCount() = 0;

    // ---- The race order's card ----
    // The card's serve: the open race order with the id is served and paid ("Leaf", dog
    // rescue's and the dice roll's extras), the player's count rises (listeners told) and the
    // SDK records the order. The card flies the items and raises the ServeOrder task. False,
    // with nothing done, when no open order has the id.
    virtual bool ServeOrder(const std::string& orderId) = 0;
    // The served card's customer has left: the race screen opens and the next order is built.
    virtual void OrderServeAnimationComplete() = 0;
    // The card's race countdown ended: the order leaves the handler and the board's items
    // re-sync their ready marks.
    virtual void OnRaceComplete() = 0;
};

}  // namespace Orvyn::Feature::WaveRush
