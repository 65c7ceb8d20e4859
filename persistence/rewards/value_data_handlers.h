#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "persistence/rewards/base_data_handler.h"
#include "persistence/rewards/reward_item_data_save_utility.h"

namespace Orvyn::Persistence {

// The common part of the plain value handlers: one observable integer per reward id, stored
// as {"id":value,...}. Sums are taken in 64 bits and held at the 32-bit limits, since the
// values have no upper limit of their own.
//
// An operation on an id this handler claims but holds no value for (an id added to the
// asset after the save was made) starts that value at 0, with a warning; reading it gives 0.
class RewardValueDataHandler : public BaseDataHandler {
public:
    void Init(RewardIdMap& rewardItemTargetMapperDict) override;
    // Only an empty handler is filled: each id of the asset with its starting value, each
    // reported once to analytics as the player's initial currency.
    void InitBasicData() override;
    // Change, listeners (old, new), then the whole reward record is saved.
    void AddRewardById(const std::string& rewardName, std::int32_t value) override;
    // The balance is not checked here: the reward data manager refuses spends it cannot cover.
    void SubtractRewardById(const std::string& rewardName, std::int32_t value) override;
    std::int32_t GetRewardValue(const std::string& rewardName) override;
    // Listeners live in the values' cells, in registration order; the same listener may be
    // added twice. Loading new data (SetData) replaces the cells and drops their listeners.
    void AddDelegate(const std::string& id, const Engine::Object* owner, Listener onChange,
                     Engine::SignalKey key) override;
    void RemoveDelegate(const std::string& id, Engine::SignalKey key) override;
    void Raise(const std::string& id, std::int32_t oldValue, std::int32_t newValue) override;
    // Stored text that cannot be read at all leaves the handler with its starting values
    // (logged); members that cannot be read are skipped.
    void SetData(const std::string& data) override;
    std::string GetData() override;
    std::function<std::string()> DataSnapshot() override;
    bool HoldsRewardValues() const override { return true; }

    // Reward id to value, in the stored order.
    RewardValueMap Values() const;

protected:
    // The least a stored value may be; one below it reads as this, with a warning.
    virtual std::int32_t LowestValue() const { return std::numeric_limits<std::int32_t>::min(); }
    // How a change reaches the listeners after an add or subtract.
    virtual void RaiseChange(const std::string& id, std::int32_t oldValue, std::int32_t newValue) = 0;
    // Puts each id of the asset with its starting value; reports each to analytics when asked.
    void FillDefaults(bool reportToAnalytics);
    void ChangeValue(const std::string& rewardName, std::int64_t change);
    std::shared_ptr<Foundation::RewardItemData> CellFor(const std::string& id);
    void ReplaceCells(const RewardItemDataMap& cells);

    // Shared cells: a listener may replace or add cells while its own cell raises.
    Engine::OrderedMap<std::string, std::shared_ptr<Foundation::RewardItemData>> _rewardItemDataDict;
};

// Coins, gems, the star currency: changes reach the listeners through the reward data
// manager; grants and spends are reported to analytics by the manager.
class CurrencyDataHandler : public RewardValueDataHandler {
protected:
    // A balance is never below 0: a saved negative one reads as 0.
    std::int32_t LowestValue() const override { return 0; }
    void RaiseChange(const std::string& id, std::int32_t oldValue, std::int32_t newValue) override;
};

// Energy: raises its own listeners; grants and spends are reported like currencies.
class EnergyDataHandler : public RewardValueDataHandler {
protected:
    void RaiseChange(const std::string& id, std::int32_t oldValue, std::int32_t newValue) override;
};

// Event tickets and points (the experience's too): like the currency handler, not reported
// to analytics, and ids that a stored record lacks get their starting value when it loads, so the tickets of an
// event added in an update start right in an old save.
class EventTicketDataHandler : public RewardValueDataHandler {
public:
    void SetData(const std::string& data) override;

protected:
    // Tickets, event points and the experience points are never below 0: a saved negative
    // count reads as 0.
    std::int32_t LowestValue() const override { return 0; }
    void RaiseChange(const std::string& id, std::int32_t oldValue, std::int32_t newValue) override;
};

}  // namespace Orvyn::Persistence
