/*
 * Feeds reward store changes into the task bus and looks up display data for tasks. Init hooks one
 * callback per row of the currency table into the store. A change then runs through
 * OnCurrencyChange, which picks the id by the sign, to InvokeAction, which finds the id's signal
 * and runs its listeners. The icon and title getters share no state with that path: they read the
 * data asset through FindData.
 */
#include "foundation/tasks/task_engine.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/assets/sprites.h"
#include "engine/core/log.h"

namespace Orvyn::Foundation {

namespace {

// One row per currency. The row's position also matters: its index plus one is the number in the
// subscription key, so Init and DropCurrencySubscriptions must walk the same table.
struct CurrencyActions {
    const char* rewardId;
    TaskID earn;
    TaskID spend;
};

// Note the numbering: for coin and gem the spend id is the lower number, for energy the earn id.
constexpr std::array<CurrencyActions, 4> kCurrencyActions{{
    {TaskEngine::kCoin, TaskID::CoinEarn, TaskID::CoinSpend},
    {TaskEngine::kGem, TaskID::GemEarn, TaskID::GemSpend},
    {TaskEngine::kEnergy, TaskID::EnergyEarn, TaskID::EnergySpend},
    {TaskEngine::kLeaf, TaskID::LeafEarn, TaskID::LeafSpend},
}};

// Saturates instead of wrapping: a rise from -2147483648 to 2147483647 is a change of 4294967295
// and is published as 2147483647.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void TaskEngine::Init() {
    // Without the reward store, earn and spend tasks stay silent.
    if (IRewardDataManager* manager = Require<IRewardDataManager>()) Init(*manager);
}

void TaskEngine::Init(IRewardDataManager& rewardDataManager) {
    // Has to come before _dataManager is replaced, because the old subscriptions are removed from
    // the store it still refers to.
    DropCurrencySubscriptions();
    _dataManager = Engine::Ref<IRewardDataManager>(&rewardDataManager);
    for (std::size_t i = 0; i < kCurrencyActions.size(); ++i) {
        const CurrencyActions actions = kCurrencyActions[i];
        rewardDataManager.RegisterOnRewardItemChange(
            actions.rewardId, this,
            [this, actions](std::int32_t oldValue, std::int32_t newValue) {
                OnCurrencyChange(actions.earn, actions.spend, oldValue, newValue);
            },
            Engine::SignalKey{this, i + 1});
    }
}

// Does nothing when no store is held, so it can run before the first Init and repeatedly.
void TaskEngine::DropCurrencySubscriptions() {
    IRewardDataManager* manager = _dataManager.get();
    _dataManager.reset();
    if (!manager) return;
    for (std::size_t i = 0; i < kCurrencyActions.size(); ++i)
        manager->DeregisterOnRewardItemChange(kCurrencyActions[i].rewardId, Engine::SignalKey{this, i + 1});
}

void TaskEngine::OnCurrencyChange(TaskID earn, TaskID spend, std::int32_t oldValue, std::int32_t newValue) {
    // In 64 bits: a change across the whole integer range must not wrap into the wrong sign.
    const std::int64_t change = static_cast<std::int64_t>(newValue) - oldValue;
    // The payload is always positive and the id carries the direction: 100 to 70 publishes the
    // spend id with 30. Equal values publish nothing.
    if (change > 0)
        InvokeAction(earn, BaseTaskTriggerData(ClampToInt32(change)));
    else if (change < 0)
        InvokeAction(spend, BaseTaskTriggerData(ClampToInt32(-change)));
}

TaskEngine::Token TaskEngine::RegisterAction(TaskID taskID, const Engine::Object* owner, Action action,
                                             Engine::SignalKey key) {
    // The index operator creates the id's signal on first use; the lookups below use find, so
    // asking about an unknown id adds no entry.
    return _taskActionDict[taskID].Add(owner, std::move(action), key);
}

Engine::ScopedConnection TaskEngine::ConnectAction(TaskID taskID, Action action) {
    return _taskActionDict[taskID].Connect(std::move(action));
}

bool TaskEngine::DeregisterAction(TaskID taskID, Engine::SignalKey key) {
    if (!key) return false;
    auto it = _taskActionDict.find(taskID);
    // Only the listener goes. The map entry stays even when its signal is empty, and InvokeAction
    // depends on that: erasing it here could destroy a signal that is being walked.
    return it != _taskActionDict.end() && it->second.RemoveFirst(key);
}

bool TaskEngine::DeregisterAction(TaskID taskID, Token token) {
    auto it = _taskActionDict.find(taskID);
    return it != _taskActionDict.end() && it->second.Remove(token);
}

void TaskEngine::InvokeAction(TaskID id, const BaseTaskTriggerData& taskData) {
    auto it = _taskActionDict.find(id);
    if (it == _taskActionDict.end()) return;
    // The signal walks its own snapshot, so listeners may change the map's lists meanwhile;
    // std::map keeps the entry's address stable.
    it->second.Invoke(taskData);
}

std::size_t TaskEngine::ListenerCount(TaskID taskID) const {
    auto it = _taskActionDict.find(taskID);
    return it == _taskActionDict.end() ? 0 : it->second.Count();
}

// The result points into the asset's list, so use it at once and don't keep it across a change of
// the asset. An unset asset logs the same error as a missing id.
const TaskEngineData* TaskEngine::FindData(TaskID taskID) const {
    const TaskEngineDataSO* data = _taskEngineDataSO.get();
    const TaskEngineData* entry = data ? data->Find(taskID) : nullptr;
    if (!entry)
        Engine::Log::Error("TaskEngine: the task data asset has no entry for " + std::string(TaskIDName(taskID)) + " (" +
                           std::to_string(static_cast<std::int32_t>(taskID)) + ")");
    return entry;
}

Engine::Ref<Engine::Sprite> TaskEngine::GetTaskIcon(TaskID taskID) const {
    const TaskEngineData* entry = FindData(taskID);
    // An entry with an empty icon gives an empty handle without an error; only a missing entry has
    // been logged by FindData.
    if (!entry || entry->icon.empty()) return {};
    return Engine::Sprites::Get(entry->icon);
}

std::string TaskEngine::GetTaskPreFix(TaskID taskID) const {
    const TaskEngineData* entry = FindData(taskID);
    return entry ? entry->titlePrefix : std::string();
}

std::string TaskEngine::GetTaskPostFix(TaskID taskID) const {
    const TaskEngineData* entry = FindData(taskID);
    return entry ? entry->titlePostfix : std::string();
}

std::string TaskEngine::GetTaskTitle(TaskID taskID) const {
    const TaskEngineData* entry = FindData(taskID);
    // The blank is added even when one half is empty: an empty prefix with "coins" gives " coins".
    return entry ? entry->titlePrefix + " " + entry->titlePostfix : std::string();
}

void TaskEngine::OnDestroy() {
    Manager<TaskEngine>::OnDestroy();
    // The store's callbacks capture this, so they must be gone before the object is.
    DropCurrencySubscriptions();
}

}  // namespace Orvyn::Foundation
