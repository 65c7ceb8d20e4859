#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/json/json_detail.h"
#include "engine/json/ordered_map.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/serialization/json_serialization_service.h"
#include "foundation/values/reward_item_data.h"
#include "persistence/rewards/reward_ids_so.h"

namespace Orvyn::Persistence {

class BaseDataHandler;
class RewardDataManager;

// Reward id to the handler that keeps it, in the order the ids were claimed.
using RewardIdMap = Engine::OrderedMap<std::string, Engine::Ref<BaseDataHandler>>;

// Base of the value handlers: each keeps a group of reward values with their change
// listeners, stores them as one JSON text inside the reward record under its handler key,
// and is reached only through the reward data manager, which routes every reward id to the
// handler that claimed it. A handler is a scene component listed in the manager.
//
// The reward data manager calls Init once at start, InitBasicData and SetData while it loads,
// GetData whenever it refreshes its record, and the value operations for its callers.
class BaseDataHandler : public KestrunFramework::CustomBehaviour {
public:
    using Listener = Foundation::RewardItemData::Listener;

    // Set in the editor.
    Engine::Ref<RewardIdsSO> rewardIdHelperSO;
    bool isSyncWithCloud = false;
    KestrunFramework::ComponentId _prefsKeyString;

    // The handler key: names the handler's entry in the reward record.
    const std::string& DataHandlerPrefsKey() const { return _prefsKeyString.stringId; }

    // Claims the handler's reward ids, each mapped to this handler. An id another handler
    // claimed first stays with that handler (logged as a configuration error).
    virtual void Init(RewardIdMap& rewardItemTargetMapperDict) = 0;
    // Sets up the starting values when the handler holds none.
    virtual void InitBasicData() = 0;
    virtual void AddRewardById(const std::string& rewardName, std::int32_t value) = 0;
    // Only handlers of timed rewards take a duration.
    virtual void AddRewardWithDuration(const std::string& rewardName, std::int32_t value, std::int32_t duration);
    // Replaces the handler's values by the stored text (empty when nothing was stored).
    virtual void SetData(const std::string& data) = 0;
    virtual void SubtractRewardById(const std::string& rewardName, std::int32_t value);
    virtual std::int32_t GetRewardValue(const std::string& rewardName);
    virtual void AddDelegate(const std::string& id, const Engine::Object* owner, Listener onChange,
                             Engine::SignalKey key);
    virtual void RemoveDelegate(const std::string& id, Engine::SignalKey key);
    virtual void Raise(const std::string& id, std::int32_t oldValue, std::int32_t newValue);
    // The handler's values as JSON text; the empty text leaves it out of the reward record.
    virtual std::string GetData() = 0;
    // GetData's text made later, on the save writer's thread, from the values as they are now;
    // a handler whose text costs more than a copy of its values copies them here.
    virtual std::function<std::string()> DataSnapshot() {
        return [text = GetData()] { return text; };
    }

    // Whether the legacy import reads this handler's data as reward values (id to integer).
    virtual bool HoldsRewardValues() const { return false; }

    // Writes the whole reward record; false when it was not written (or parked).
    bool SaveRewardDataManager();
    // The manager this handler belongs to: the one that initialised it, else the library's.
    RewardDataManager* Manager() const;
    void AttachTo(RewardDataManager* manager);

    template <class T>
    static std::string SerializeData(const std::optional<T>& data) {
        return data ? Foundation::JsonSerializationService::Service().Serialize(*data) : std::string();
    }
    template <class T>
    static std::string SerializeData(const T& data) {
        return Foundation::JsonSerializationService::Service().Serialize(data);
    }
    // Blank text gives none without a log line; unreadable text gives none (logged).
    template <class T>
    static std::optional<T> DeserializeData(std::string_view text) {
        if (Engine::JsonDetail::IsBlank(text)) return std::nullopt;
        return Foundation::JsonSerializationService::Service().Deserialize<T>(text);
    }

protected:
    // Adds each of the asset's ids to the map, mapped to this handler.
    void ClaimRewardIds(RewardIdMap& rewardItemTargetMapperDict);
    // The class name for log lines.
    std::string HandlerName() const;

private:
    Engine::Ref<RewardDataManager> _rewardDataManager;
};

}  // namespace Orvyn::Persistence
