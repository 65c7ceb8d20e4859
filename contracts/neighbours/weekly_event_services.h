#pragma once

#include <vector>

#include "contracts/neighbours/neighbour.h"
#include "contracts/neighbours/order_extra_services.h"
#include "engine/math/vector3.h"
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
class IDogRescueEventHandler : public IOrderExtraSource {
public:
    virtual ~IDogRescueEventHandler() = default;
    virtual void Init(std::int32_t currentCoreLevel) = 0;
    virtual void OnLevelChange(std::int32_t level) = 0;
    virtual void OnCoreGamePlayStart() = 0;
    // While the event runs, every order served on the main board pays this extra.
    virtual bool IsEventStaredButNotEnded() const = 0;
    virtual std::vector<Foundation::RewardData> OrderServeReward() const = 0;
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
class IBalloonRiseHandler {
public:
    virtual ~IBalloonRiseHandler() = default;
    virtual void Init() = 0;
    virtual void OnLevelChange(std::int32_t level) = 0;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void OnCoreGamePlayExit() = 0;
};

class PlaceholderDogRescueEventHandler final : public IDogRescueEventHandler {
public:
    void Init(std::int32_t) override {}
    void OnLevelChange(std::int32_t) override {}
    void OnCoreGamePlayStart() override {}
    bool IsEventStaredButNotEnded() const override { return false; }
    std::vector<Foundation::RewardData> OrderServeReward() const override { return {}; }
};
class PlaceholderBalloonRiseHandler final : public IBalloonRiseHandler {
public:
    void Init() override {}
    void OnLevelChange(std::int32_t) override {}
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
};

MZ_PLACEHOLDER_OF(IDogRescueEventHandler, PlaceholderDogRescueEventHandler);
MZ_PLACEHOLDER_OF(IBalloonRiseHandler, PlaceholderBalloonRiseHandler);

}  // namespace Orvyn::CoreGame
