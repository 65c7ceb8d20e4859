#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/formats/level_data.h"
#include "content/formats/level_data_runtime_validation.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/signal.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/gameplay/core_game_play_data.h"

namespace Orvyn::CoreGame {

class GameContentHandler;
using Persistence::LevelPlayerData;

// The player's place in the main board's levels: which level is current, which of its orders
// were served, what a serve pays and what the claim of a finished level does. The level's
// orders and rewards come from its level string (through the content handler); the progress
// is the level part of the core gameplay record, saved after every serve, after orders the
// content left without items were counted as served, and at the claim.
//
// A serve (Serve) of any order kind goes through here: a level order is recorded, saved once and
// paid; a welcome-back or long order is settled by its own handler or manager, exactly as that
// kind pays and saves. Then onServed is raised, which the live events' extras, the order
// analytics and the served card hear.
//
// The claim is the only way forward: it pays the level rewards, starts the next level, renews
// the board's orders, raises onClaimed and then the level change once to every subscriber (the
// game manager's fan-out among them, registered while the board is open).
class CoreLevelManager : public KestrunFramework::CustomBehaviour, public ICoreLevelManager {
public:
    static constexpr const char* kOrderSourceItemType = "Core";
    static constexpr const char* kOrderSourceItemId = "Order";
    static constexpr const char* kLevelSourceItemId = "Level AB Test";

    // ---- Set by the scene builder ----
    // The rules every read of a level string is held to; none: the reader's built-in rules.
    Engine::Ref<LevelDataRuntimeValidationConfigSO> levelDataRuntimeValidationConfigSO;

    // ICoreLevelManager
    void Init() override;
    void RegisterOnLevelChangeAction(const Engine::Object* owner, LevelAction action, Engine::SignalKey key) override;
    void DeRegisterOnLevelChangeAction(Engine::SignalKey key) override;
    bool IsLevelCompleted() override;
    bool IsOrderServed(const std::string& orderId) const override;
    void Serve(const std::string& orderId, ServeKind kind) override;
    std::int32_t GetCurrentLevelNo() const override { return _levelPlayerData.levelNo; }
    const LevelDataSO* GetCurrentLevelDataSO() const override { return currentLevelDataSO.get(); }
    void ShowLevelCompleteView() override;
    void GrantServeExtra(const std::vector<Foundation::RewardData>& rewards, const char* sourceItemId) const override {
        Grant(rewards, false, sourceItemId);
    }
    void OnLevelCompleteAnalyticsEvent() override;
    std::vector<Foundation::RewardData> GetCurrentLevelRewardData() const override;
    void ClaimLevel(std::int32_t rewardTimes) override;

    void SaveLevelPlayerData();
    // Reads the current level's data; without a string, or with one that does not read, the
    // previous data stays.
    void SetCurrentLevel();
    // Moves to the level and saves, reading no level data.
    void SetCurrentLevel(std::int32_t currentLevel);

    // The current level's orders not served yet, in level order.
    std::vector<OrderData> GetPendingOrders() const;
    // The orders of the level that far ahead, less those the content left without items;
    // none when there is no such level or it does not read.
    std::vector<OrderData> GetUpcomingLevelOrders(std::int32_t levelOffset) const;
    bool TryGetLevelStringFromJson(std::int32_t levelNo, std::string& levelString) const;
    std::string GetLevelStringFromJson(std::int32_t levelNo) const;
    // The number of level lines, 0 while unknown.
    std::int32_t GetTotalLevelCountFromJson();

    const LevelPlayerData& LevelProgress() const { return _levelPlayerData; }
    const std::set<std::string>& RuntimeAutoCompletedOrderIds() const { return _runtimeAutoCompletedOrderIds; }

private:
    GameContentHandler* ContentHandler() const;
    const LevelDataRuntimeValidationRules* ValidationRules() const;

public:
    // Grants through the reward store, free earn; a currency or energy is reported as income
    // from sourceItemId (kOrderSourceItemId, an event's extra).
    void Grant(const std::vector<Foundation::RewardData>& rewards, bool canUIUpdate, const char* sourceItemId) const;

private:
    // The three serves of Serve, each raising onServed once it took effect.
    void ServeLevelOrder(const std::string& orderId);
    void ServeWelcomeBackOrder(const std::string& orderId, ServeKind kind);
    void ServeLongOrder(const std::string& orderId);
    void ServePoolPartyOrder(const std::string& orderId);
    void ServeWaveRushOrder(const std::string& orderId);

    // Reads one level's string into the current data; false (and the data unchanged) when
    // the level has no string or it does not read.
    bool ReadLevelData(std::int32_t level, bool warnWithoutString);
    // A start on a level past the content: the data of the last level below it that reads
    // becomes current, as it would have stayed current since that level in the same run.
    void ReadLastReadableLevelBelowCurrent();

    std::shared_ptr<LevelDataSO> currentLevelDataSO;
    LevelPlayerData _levelPlayerData{1, {}};
    std::int32_t _cachedTotalLevelCount = -1;
    Engine::OwnedSignal<CoreLevelManager, std::int32_t> _onLevelChange;
    std::set<std::string> _runtimeAutoCompletedOrderIds;
};

}  // namespace Orvyn::CoreGame
