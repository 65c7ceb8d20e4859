#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "foundation/tasks/i_reward_data_manager.h"
#include "foundation/tasks/task_engine_data_so.h"
#include "foundation/tasks/task_id.h"
#include "foundation/tasks/task_trigger_data.h"
#include "foundation/utilities/manager.h"

namespace Orvyn::Foundation {

// The game-wide bus of player actions. Publishers raise a TaskID with a payload; features
// register listeners for the ids they count. The engine also turns the changes of the four
// main currencies into earn and spend actions.
//
// A publication walks a snapshot of the id's listeners in registration order, all with the
// same payload: a listener added during it hears the next publication, and a listener
// removed during it (by itself or by another listener) is not called after its removal, so
// an owner may drop its listener and die inside a publication. An exception thrown by a
// listener ends the publication there and reaches the publisher.
class TaskEngine : public Manager<TaskEngine> {
public:
    using Action = std::function<void(const BaseTaskTriggerData&)>;
    using Token = Engine::Signal<const BaseTaskTriggerData&>::Token;

    // The reward ids whose changes are published, with their earn and spend ids.
    static constexpr const char* kCoin = "Coin";
    static constexpr const char* kGem = "Gem";
    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kLeaf = "Leaf";

    Engine::Ref<TaskEngineDataSO> _taskEngineDataSO;

    // Subscribes to the currency changes of the reward store found in the component library
    // (an error is logged when there is none). Subscribing again first drops the earlier
    // subscriptions, so a second Init does not double every earn and spend.
    void Init();
    void Init(IRewardDataManager& rewardDataManager);

    // Appends a listener, never called once its owner is gone; the same listener may be added
    // twice and is then called twice. The key (owner and method) is what DeregisterAction
    // compares.
    Token RegisterAction(TaskID taskID, const Engine::Object* owner, Action action, Engine::SignalKey key = {});
    // For a listener that is no engine object: it goes with the returned handle.
    [[nodiscard]] Engine::ScopedConnection ConnectAction(TaskID taskID, Action action);
    // Removes the first listener of the id added with this key (an empty key removes
    // nothing), or the one with this token. False when there was none.
    bool DeregisterAction(TaskID taskID, Engine::SignalKey key);
    bool DeregisterAction(TaskID taskID, Token token);
    // Publishes to the id's listeners; nothing happens when it has none.
    void InvokeAction(TaskID id, const BaseTaskTriggerData& taskData);
    void InvokeAction(TaskID id, std::int32_t value) { InvokeAction(id, BaseTaskTriggerData(value)); }

    std::size_t ListenerCount(TaskID taskID) const;

    // From the first entry of the id in the data asset; an id missing from it logs an error
    // and gives an empty handle or text.
    Engine::Ref<Engine::Sprite> GetTaskIcon(TaskID taskID) const;
    std::string GetTaskPreFix(TaskID taskID) const;
    std::string GetTaskPostFix(TaskID taskID) const;
    // Prefix, a blank, postfix.
    std::string GetTaskTitle(TaskID taskID) const;

    void OnDestroy() override;

private:
    void OnCurrencyChange(TaskID earn, TaskID spend, std::int32_t oldValue, std::int32_t newValue);
    void DropCurrencySubscriptions();
    const TaskEngineData* FindData(TaskID taskID) const;

    std::map<TaskID, Engine::OwnedSignal<TaskEngine, const BaseTaskTriggerData&>> _taskActionDict;
    Engine::Ref<IRewardDataManager> _dataManager;
};

}  // namespace Orvyn::Foundation
