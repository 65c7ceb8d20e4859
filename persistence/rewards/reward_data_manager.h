#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/tasks/i_reward_data_manager.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/i_legacy_data_migration.h"
#include "persistence/rewards/base_data_handler.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/raw_json_data.h"
#include "persistence/rewards/reward_data.h"

namespace Orvyn::Persistence {

// The one store of every countable reward. Each reward id is kept by the value handler that
// claimed it; callers name only the id to add, subtract, read and watch values. The store owns
// one save record holding every handler's data, the part that goes to the cloud under "sync"
// and the part that stays on the device under "nonSync":
//     {"sync":{"Currency":{"Coin":250,"Gem":15},...},"nonSync":{...}}
// Its id (the save file's name and cloud key) is its component identifier,
// "RewardDataManager" in the main scene.
//
// Each change is saved at once by the handler; listeners run inside the add or subtract,
// before the save. Reward ids that no handler keeps are caller errors: they are logged and
// the operation does nothing (reads give 0, spends fail).
//
// While a record is being applied (load, cloud copy, legacy import), saves asked for by the
// handlers are not written: half-applied data must never reach the file, and whoever applies
// the record saves it afterwards.
class RewardDataManager : public KestrunFramework::CustomBehaviour,
                          public ICloudSyncDataManager,
                          public ILegacyDataMigration,
                          public Foundation::IRewardDataManager {
public:
    using Response = std::function<void(bool)>;

    // Set in the editor: the order of initialisation and of default set-up.
    std::vector<Engine::Ref<BaseDataHandler>> _dataHandlers;

    // Maps every handler's reward ids and keys. Called once at start, before the load.
    void Init();

    // ---- Values ----
    std::int32_t GetRewardValue(const std::string& rewardName);
    // Timed rewards take the duration; every other reward ignores it. With canUIUpdate the
    // counters on screen are told the new value at once; otherwise the caller's animation does.
    void AddRewardValue(const std::string& rewardName, std::int32_t value, bool canUIUpdate, std::int32_t duration = 0);
    // The same, then currencies and energy are reported to analytics as earned.
    void AddRewardValue(const std::string& rewardName, std::int32_t value, bool canUIUpdate, CurrencyEarnType earnType,
                        std::int32_t duration = 0);
    void AddRewardValue(const RewardData& reward, bool canUIUpdate, CurrencyEarnType earnType);
    void AddRewardValue(const RewardPlayerData& reward, bool canUIUpdate, CurrencyEarnType earnType);
    void AddRewardValue(const std::vector<RewardData>& rewards, bool canUIUpdate, CurrencyEarnType earnType);
    void AddRewardValue(const RewardData& reward, bool canUIUpdate);
    void AddRewardValue(const std::vector<RewardData>& rewards, bool canUIUpdate);
    // Refused when the balance is below the value: response(false), the shortage offer for the
    // id, nothing changes. Otherwise response(true) first (it still sees the old balance),
    // then the subtraction; exactly the balance is allowed and leaves 0.
    void SubtractRewardValue(const std::string& rewardName, std::int32_t value, bool canUIUpdate,
                             const Response& response = nullptr);

    // Listeners of one id's value: (old value, new value) after each change, while their owner
    // lives. The key names the listener for removal (the first one added with it goes).
    void RegisterOnRewardItemChange(const std::string& id, const Engine::Object* owner, RewardChangeListener onChange,
                                    Engine::SignalKey key = {}) override;
    void DeregisterOnRewardItemChange(const std::string& id, Engine::SignalKey key) override;
    void RaiseOnRewardItemChange(const std::string& id, std::int32_t oldValue, std::int32_t newValue);

    // ---- Which handler keeps an id (its exact class; false for an id no handler keeps) ----
    bool IsItCurrencyOrEnergy(const std::string& rewardId) const;
    bool IsItTimeBasedReward(const std::string& rewardId) const;
    bool IsIdManagedByCharacter(const std::string& rewardId) const;
    bool IsIdManagedByTimeBoosters(const std::string& rewardId) const;
    bool IsIdManagedByCollection(const std::string& rewardId) const;
    bool IsIdManagedByMSB(const std::string& rewardId) const;
    bool IsIdManagedByMineBoard(const std::string& rewardId) const;
    bool IsIdManagedByTileBreaker(const std::string& rewardId) const;
    bool IsIdManagedByMiniGrid(const std::string& rewardId) const;
    // The component identifier (not the handler key) of the id's handler is the event id.
    bool IsRewardManagedByEvent(const std::string& eventId, const std::string& rewardId) const;

    // The handler that keeps the id, or none.
    BaseDataHandler* HandlerOf(const std::string& rewardId) const;
    // The handler under the key, or none.
    BaseDataHandler* HandlerByKey(const std::string& handlerKey) const;
    template <class T>
    T* HandlerOfType() const {
        for (const Engine::Ref<BaseDataHandler>& handler : _dataHandlers)
            if (T* typed = dynamic_cast<T*>(handler.get())) return typed;
        return nullptr;
    }

    // ---- Save contract ----
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override;
    // The record's text made on the save writer's thread: the handlers' values are copied in the
    // frame, their texts checked and the record put together there.
    std::function<std::string()> SaveSnapshot() override;
    // Empty text: every handler's defaults. Text that cannot be read is logged, gives the same
    // defaults and false.
    bool SetSaveData(const std::string& data) override;
    bool SaveData() override;
    // The "sync" part alone: handler key to handler data, compact.
    std::string GetCloudSyncData() override;
    // Replaces the cloud part; local-only handlers keep their values. Text that cannot be read
    // changes nothing and gives false. Nothing is saved here.
    bool SetCloudSyncData(const std::string& cloudSyncData) override;
    bool ApplyCloudSyncData(const std::string& cloudSyncData) { return SetCloudSyncData(cloudSyncData); }
    // Imports a record of the older layouts (values as numbers, numeric strings or objects
    // with a "value" member, JSON kept as strings in JSON). Nothing is saved here.
    void SetLegacySyncData(const std::string& legacySyncData) override;
    void SetLegacyNotSyncData(const std::string& legacyNotSyncData) override;

    // A handler's text can be kept in the record: not blank and one whole JSON value.
    // Anything else is left out, logged when it is not blank.
    static bool CanStoreData(std::string_view text);

    // The record as last refreshed, for inspection.
    const RawJsonMap& CloudPart() const { return handlerDataDict; }
    const RawJsonMap& LocalPart() const { return notCloudSyncDataDict; }

    static constexpr std::string_view ParseErrorFormat = "Failed to parse RewardDataManager data: {0}";
    static constexpr std::string_view InvalidHandlerDataPrefix = "Invalid RewardDataManager handler data skipped: ";

private:
    bool IsExactly(const std::string& rewardId, std::string_view className) const;
    // The id's handler, or none with an error naming the operation.
    BaseDataHandler* RequireHandler(const std::string& rewardId, std::string_view operation) const;

    void AddBase(const std::string& rewardName, std::int32_t value, bool canUIUpdate, std::int32_t duration);
    void ReportEarn(const std::string& rewardName, std::int32_t value, CurrencyEarnType earnType);
    void UpdateUI(const std::string& rewardName);

    void GenerateHandlerData(const std::string& handlerKey);
    void ApplyCloudPart(RawJsonMap cloudPart);
    void ApplyLocalPart(RawJsonMap localPart);
    void ApplyDefaults();
    RawJsonMap ReadLegacy(const std::string& legacyText) const;

    // Saves are held while a record is applied.
    struct ApplyingScope;

    RewardIdMap _rewardItemTargetMapperDict;
    Engine::OrderedMap<std::string, Engine::Ref<BaseDataHandler>> handlerDict;
    // Each handler's exact class without namespaces: the classification names classes of
    // other subsystems, which this library cannot see. Only looked up, never iterated.
    std::unordered_map<const BaseDataHandler*, std::string> _handlerClassNames;
    RawJsonMap handlerDataDict;
    RawJsonMap notCloudSyncDataDict;
    int _applyingDepth = 0;
};

}  // namespace Orvyn::Persistence
