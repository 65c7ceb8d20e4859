/*
 * Keeps one shared cell per reward id, holding its value and its listeners, and turns the map of
 * cells into saved text and back. Adds and subtracts meet in ChangeValue, which clamps the sum,
 * writes the cell, hands the old and new value to the subclass's RaiseChange and then asks for a
 * save. SetData rebuilds the map from stored text, so listeners have to be added after loading,
 * while InitBasicData fills a map that is still empty. The subclasses differ in the route to the
 * listeners, the lowest stored value accepted and whether loading fills in missing ids.
 */
#include "persistence/rewards/value_data_handlers.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Persistence {

namespace {

// Callers widen to 64 bits before adding, so the true sum arrives here: 2147483647 + 5 comes out
// as 2147483647 instead of wrapping to a negative balance.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void RewardValueDataHandler::Init(RewardIdMap& rewardItemTargetMapperDict) { ClaimRewardIds(rewardItemTargetMapperDict); }

void RewardValueDataHandler::InitBasicData() {
    // Cells from a load or an earlier fill end it here; otherwise ids missing from an old save
    // would be added and reported as initial currency.
    if (!_rewardItemDataDict.empty()) return;
    FillDefaults(true);
}

void RewardValueDataHandler::FillDefaults(bool reportToAnalytics) {
    const RewardIdsSO* ids = rewardIdHelperSO.get();
    if (!ids) {
        Engine::Log::Error(HandlerName() + " \"" + DataHandlerPrefsKey() + "\" has no reward ids asset: no starting values");
        return;
    }
    Foundation::AnalyticsManager* analytics = nullptr;
    if (reportToAnalytics) {
        analytics = FindOne<Foundation::AnalyticsManager>();
        if (!analytics) Engine::Log::Warning(HandlerName() + ": no analytics manager; the initial currencies go unreported");
    }
    for (std::size_t i = 0; i < ids->rewardIds.size(); ++i) {
        const std::string& id = ids->rewardIds[i].stringId;
        // An id that has a cell keeps its value and listeners, which lets EventTicketDataHandler
        // call this after a load. An id listed twice takes its first starting value.
        if (_rewardItemDataDict.contains(id)) continue;
        const std::int32_t startValue = ids->DefaultAt(i);
        _rewardItemDataDict.insert_or_assign(id, std::make_shared<Foundation::RewardItemData>(startValue));
        if (analytics) analytics->ResourceEvent_Source(id, static_cast<float>(startValue), "Core", "Initial Currency");
    }
}

// Finds or creates, so a listener can be registered before the id has a value. GetRewardValue and
// Raise do their own lookup and add no cell.
std::shared_ptr<Foundation::RewardItemData> RewardValueDataHandler::CellFor(const std::string& id) {
    auto it = _rewardItemDataDict.find(id);
    if (it != _rewardItemDataDict.end()) return it->second;
    Engine::Log::Warning(HandlerName() + " \"" + DataHandlerPrefsKey() + "\" holds no value for reward id \"" + id +
                         "\"; it starts at 0");
    auto cell = std::make_shared<Foundation::RewardItemData>();
    _rewardItemDataDict.insert_or_assign(id, cell);
    return cell;
}

void RewardValueDataHandler::ReplaceCells(const RewardItemDataMap& cells) {
    _rewardItemDataDict = {};
    for (const auto& [id, cell] : cells)
        _rewardItemDataDict.insert_or_assign(id, std::make_shared<Foundation::RewardItemData>(cell.value));
}

RewardValueMap RewardValueDataHandler::Values() const {
    RewardValueMap values;
    for (const auto& [id, cell] : _rewardItemDataDict) values.insert_or_assign(id, cell->value);
    return values;
}

// The cell is written before the listeners run, so a listener reading the reward sees the new
// value. The save comes last and so includes changes the listeners made. From 10, a change of -4
// stores 6 and passes on (10, 6).
void RewardValueDataHandler::ChangeValue(const std::string& rewardName, std::int64_t change) {
    const std::shared_ptr<Foundation::RewardItemData> cell = CellFor(rewardName);
    const std::int32_t oldValue = cell->value;
    const std::int32_t newValue = Saturate(static_cast<std::int64_t>(oldValue) + change);
    cell->value = newValue;
    // A listener may add values (and cells) again: nothing held across the call.
    RaiseChange(rewardName, oldValue, newValue);
    SaveRewardDataManager();
}

void RewardValueDataHandler::AddRewardById(const std::string& rewardName, std::int32_t value) { ChangeValue(rewardName, value); }

void RewardValueDataHandler::SubtractRewardById(const std::string& rewardName, std::int32_t value) {
    // Widened before the sign flips: the negative of -2147483648 does not fit in 32 bits.
    ChangeValue(rewardName, -static_cast<std::int64_t>(value));
}

std::int32_t RewardValueDataHandler::GetRewardValue(const std::string& rewardName) {
    auto it = _rewardItemDataDict.find(rewardName);
    if (it != _rewardItemDataDict.end()) return it->second->value;
    Engine::Log::Warning(HandlerName() + " \"" + DataHandlerPrefsKey() + "\" holds no value for reward id \"" + rewardName +
                         "\"; reading 0");
    return 0;
}

void RewardValueDataHandler::AddDelegate(const std::string& id, const Engine::Object* owner, Listener onChange,
                                         Engine::SignalKey key) {
    CellFor(id)->AddDelegate(owner, std::move(onChange), key);
}

void RewardValueDataHandler::RemoveDelegate(const std::string& id, Engine::SignalKey key) {
    auto it = _rewardItemDataDict.find(id);
    if (it != _rewardItemDataDict.end()) it->second->RemoveDelegate(key);
}

void RewardValueDataHandler::Raise(const std::string& id, std::int32_t oldValue, std::int32_t newValue) {
    auto it = _rewardItemDataDict.find(id);
    if (it == _rewardItemDataDict.end()) return;
    // Held for the walk: a listener may replace the cells (or add one) meanwhile.
    const std::shared_ptr<Foundation::RewardItemData> cell = it->second;
    cell->Raise(oldValue, newValue);
}

void RewardValueDataHandler::SetData(const std::string& data) {
    std::vector<std::string> skipped;
    std::optional<RewardItemDataMap> cells = RewardItemDataSaveUtility::Deserialize(data, &skipped);
    if (!cells) {
        Engine::Log::Error(HandlerName() + " \"" + DataHandlerPrefsKey() +
                           "\": stored values cannot be read; starting values are used");
        _rewardItemDataDict = {};
        FillDefaults(false);
        return;
    }
    const std::int32_t lowest = LowestValue();
    // Corrected in the parsed map, before ReplaceCells copies from it: with a lowest value of 0, a
    // stored -7 becomes 0. Under the base class's 32-bit minimum nothing is too low.
    for (auto& [id, cell] : *cells) {
        if (cell.value >= lowest) continue;
        Engine::Log::Warning(HandlerName() + " \"" + DataHandlerPrefsKey() + "\": the stored \"" + id + "\" is " +
                             std::to_string(cell.value) + ", below " + std::to_string(lowest) + "; it is read as " +
                             std::to_string(lowest));
        cell.value = lowest;
    }
    ReplaceCells(*cells);
    // A value that did not read takes its starting value, not 0: the player keeps what a new
    // game would give rather than losing the value outright.
    const RewardIdsSO* ids = rewardIdHelperSO.get();
    // Has to follow ReplaceCells, which empties the map first. Without an asset the loop does not
    // run, and the skipped ids stay without a cell.
    for (std::size_t i = 0; ids && i < ids->rewardIds.size(); ++i) {
        const std::string& id = ids->rewardIds[i].stringId;
        if (std::find(skipped.begin(), skipped.end(), id) == skipped.end() || _rewardItemDataDict.contains(id))
            continue;
        _rewardItemDataDict.insert_or_assign(id, std::make_shared<Foundation::RewardItemData>(ids->DefaultAt(i)));
    }
}

std::string RewardValueDataHandler::GetData() { return DataSnapshot()(); }

// Copies the ids and numbers now; the returned function owns that copy, so it can make the text
// later while the cells go on changing. An empty id is left out.
std::function<std::string()> RewardValueDataHandler::DataSnapshot() {
    // The values alone (as Serialize keeps them): the cells' listeners stay on this thread.
    RewardValueMap values;
    for (const auto& [id, cell] : _rewardItemDataDict)
        if (!id.empty()) values.insert_or_assign(id, cell->value);
    return [values = std::move(values)] { return RewardItemDataSaveUtility::Serialize(values); };
}

void CurrencyDataHandler::RaiseChange(const std::string& id, std::int32_t oldValue, std::int32_t newValue) {
    if (RewardDataManager* manager = Manager())
        manager->RaiseOnRewardItemChange(id, oldValue, newValue);
    else
        Raise(id, oldValue, newValue);
}

void EnergyDataHandler::RaiseChange(const std::string& id, std::int32_t oldValue, std::int32_t newValue) {
    Raise(id, oldValue, newValue);
}

// The base call comes first because it replaces the whole map. If the text holds a = 3 and the
// asset lists a and b, a stays 3 and b gets its starting value.
void EventTicketDataHandler::SetData(const std::string& data) {
    RewardValueDataHandler::SetData(data);
    FillDefaults(false);
}

void EventTicketDataHandler::RaiseChange(const std::string& id, std::int32_t oldValue, std::int32_t newValue) {
    if (RewardDataManager* manager = Manager())
        manager->RaiseOnRewardItemChange(id, oldValue, newValue);
    else
        Raise(id, oldValue, newValue);
}

}  // namespace Orvyn::Persistence
