#pragma once

#include <cstdint>
#include <string>

#include "content/orders/long_order/long_order_config_data.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/i_legacy_data_migration.h"

namespace Orvyn::CoreGame {

class OrderInviteIcon;
class OrderRequestStartView;

// The long-order analytics events, which arrive with the analytics catalogue. Found in the
// scene library; without one nothing is reported.
class ILongOrderAnalyticsHandler {
public:
    virtual ~ILongOrderAnalyticsHandler() = default;
    virtual void Long_Order_Accepted(std::int32_t orderIndex, std::int32_t coreLevel) = 0;
    virtual void Long_Order_Served(std::int32_t orderIndex, std::int32_t coreLevel) = 0;
};

// The long-order chain's progress: which entry is current, whether the player accepted it and
// which was served last. A saved, cloud-synced data manager; its component id is the save id.
// An entry becomes current only when the game starts (Initialize), so a level-up during play
// brings the next entry at the next start.
class LongOrderManager : public KestrunFramework::CustomBehaviour,
                         public Persistence::ICloudSyncDataManager,
                         public Persistence::ILegacyDataMigration,
                         public ILongOrderManager {
public:
    static constexpr const char* DataId = "LongOrderManager";

    // Registers its fan-out rows.
    void Awake() override;

    // The core level from which the whole feature runs.
    std::int32_t unlockAt = 0;
    Engine::Ref<OrderSystem::LongOrdersConfigData> longOrdersConfigData;
    // The invite icon on the map screen and the request popup it and the popup queue open.
    Engine::Ref<OrderInviteIcon> orderInviteIcon;
    Engine::Ref<OrderRequestStartView> orderRequestStartView;
    // Where story pictures are created: the popup canvas.
    Engine::Ref<Engine::Transform> pictureParent;

    LongOrderManager() { id = KestrunFramework::ComponentId(DataId); }

    // ---- Start ----
    void Initialize() override;

    // ---- Queries ----
    bool IsLocked() const;
    bool HasValidCurrentOrder() const;
    bool IsRequestAccepted() const { return playerData.isRequestAccepted; }
    std::int32_t GetOrderIndex() const { return playerData.currentOrderIndex; }
    bool IsLongOrderAvailable() const;
    std::int32_t GetRemainingOrderCount() const { return IsLongOrderAvailable() ? 1 : 0; }
    // Null when no entry is current.
    const OrderSystem::LongOrderConfigData* CurrentOrderData() const;
    const OrderSystem::LongOrderPlayerData& PlayerData() const { return playerData; }

    // ---- Commands ----
    // The request popup's start button: the unlock reward is paid and the card shows from the
    // next board start on.
    void AcceptOrderRequest();
    // The card was served: its rewards are paid and the chain closes until the next start.
    void ServeCurrentOrder();
    void CloseSystem();
    // Shows the picture (when there is one), then runs the action.
    void ShowPictureView(const std::string& pictureId, NeighbourAction action);
    void CheckForTutorial();
    void InitOrderIcon();
    // The entry after the last served one, when the core level reaches it; else the chain closes.
    bool TryToPickNextOrder();
    void SetCurrentOrderData(std::int32_t index);
    void GiveCurrentOrderReward() const;

    // ---- Save contract ----
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override;
    bool SetSaveData(const std::string& data) override;
    bool SaveData() override;
    std::string GetCloudSyncData() override { return GetSaveData(); }
    bool SetCloudSyncData(const std::string& cloudSyncData) override;
    void SetLegacySyncData(const std::string& legacySyncData) override;
    void SetLegacyNotSyncData(const std::string&) override {}
    void ApplyDefaultData();

private:
    bool ReadPlayerData(const std::string& data);
    std::int32_t ChainLength() const;
    std::int32_t CoreLevel() const;
    void Grant(const Foundation::RewardData& reward, bool canUIUpdate) const;

    OrderSystem::LongOrderPlayerData playerData;
    std::int32_t currentOrderIndex = -1;
};

}  // namespace Orvyn::CoreGame
