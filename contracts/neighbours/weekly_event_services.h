#pragma once

#include <vector>

#include "contracts/neighbours/neighbour.h"
#include "contracts/neighbours/order_extra_services.h"
#include "engine/math/vector3.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// The weekly events.

class IFoodTruckEventHandler {
public:
    virtual ~IFoodTruckEventHandler() = default;
    virtual void Init() = 0;
    virtual void OnLevelChange(std::int32_t level) = 0;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void CheckForAnnounceEvent() = 0;
};
// The dog rescue event (features/dog_rescue/): the game flow's rows, the order cards' extra
// (IOrderExtraSource: the token while the event is started and not ended on the board), and
// what its token items on the board ask of it.
class IDogRescueEventHandler : public IOrderExtraSource {
public:
    virtual ~IDogRescueEventHandler() = default;
    virtual void Init(std::int32_t currentCoreLevel) = 0;
    virtual void OnLevelChange(std::int32_t level) = 0;
    virtual void OnCoreGamePlayStart() = 0;
    // The player entered the event in this window and its end flow has not run: every order
    // served on the main board pays the token.
    virtual bool IsEventStaredButNotEnded() const = 0;
    // The token every such order pays (one reward; none without the event's data).
    virtual std::vector<Foundation::RewardData> OrderServeReward() const = 0;
    // Token items may be collected: the window runs for the player and not every goal is
    // reached. A token tapped otherwise stays on the board for the leftover conversion.
    virtual bool IsEventRunning() const = 0;
    // A collected token item's quantity, pending until AddProgressToEventIfNeeded moves it into
    // the goals.
    virtual void IncreaseRemainingProgress(std::int32_t tokens) = 0;
    virtual void AddProgressToEventIfNeeded() = 0;
};

// The event token flight of the main board's event items (dog rescue's tokens, balloon rise's
// balloons): a burst of token images around the item, then one flight after another to the
// event's reward target (the RewardTargetLocation whose id is the item's category id). The
// action runs once, when the first token arrives, or when the flight ends without one having
// arrived (so an item's bookkeeping never waits on a flight that is gone).
class ICoreGameEventAnimationHandler {
public:
    virtual ~ICoreGameEventAnimationHandler() = default;
    virtual void PlayDogRescueEventTokenCollectionAnimation(const KestrunFramework::ComponentId& itemId,
                                                            const Engine::Vector3& itemPosition, std::int32_t count,
                                                            float spread, NeighbourAction onFirstArrival) = 0;
    virtual void PlayBalloonRiseEventTokenCollectionAnimation(const KestrunFramework::ComponentId& itemId,
                                                              const Engine::Vector3& itemPosition, std::int32_t count,
                                                              float spread, NeighbourAction onFirstArrival) = 0;
};
class IMergeManiaEventHandler {
public:
    virtual ~IMergeManiaEventHandler() = default;
    // With the handler's own event data, which the game manager would only hand back to it.
    virtual void OnSystemLoaded() = 0;
    virtual void OnLevelChange(std::int32_t level) = 0;
    // The action may be none.
    virtual void WaitAndAddProgress(bool isTokenCollectAnimation, NeighbourAction onDone) = 0;
};

// What merge mania counts; progress reported with another kind than its own is dropped.
enum class EventGoalType : std::int32_t { None = 0, MergeItem = 1 };

// Merge mania's points: the merges of the main board (2 a merge, toasted at the merged cell)
// and the developer tools hand their points here. Points arriving while the event is not
// running for the player are dropped.
class IMergeManiaProgress {
public:
    virtual ~IMergeManiaProgress() = default;
    virtual void IncreaseRemainingProgress(const Engine::Vector3& toastPosition, EventGoalType goalType,
                                           std::int32_t value) = 0;
};
// The balloon rise event (features/balloon_rise/): the game flow's rows, and what its balloons
// on the board ask of it.
class IBalloonRiseHandler {
public:
    virtual ~IBalloonRiseHandler() = default;
    virtual void Init() = 0;
    virtual void OnLevelChange(std::int32_t level) = 0;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void OnCoreGamePlayExit() = 0;
    // Balloons may be collected: the window runs for the player and its end has not come. A
    // balloon tapped otherwise stays where it is, for the leftover conversion.
    virtual bool IsEventRunning() const = 0;
    // A tapped balloon's points, pending in the record until the event's popup applies them.
    virtual void OnCollectItem(std::int32_t value) = 0;
};

}  // namespace Orvyn::CoreGame
