#include <string>

#include "analytics/data/sdk_snapshot_sources.h"
#include "analytics/data/snapshot_window_data.h"
#include "content/orders/game_order_handler.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/pool_party/pool_party_data_manager.h"
#include "features/pool_party/pool_party_data_so.h"
#include "features/pool_party/pool_party_manager.h"
#include "features/pool_party/pool_party_order_handler.h"
#include "features/pool_party/pool_party_remote_config.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::PoolParty::PoolPartyDataSO;
using Feature::PoolParty::PoolPartyManager;

// The remote configuration's default value: the shipped rows (a low unlock, paying and
// non-paying tiers).
constexpr const char* kDefaultConfigAddress = "pool_party/PoolPartyRemoteConfig";

// The SDK's tracking reads pool party through the analytics seams, and the race snapshot goes
// into the analytics record; the feature sits below the analytics and answers neither itself.
class PoolPartyTracking : public KestrunFramework::CustomBehaviour,
                          public Analytics::IRunningEventSource,
                          public Analytics::IPoolPartySnapshotSource,
                          public Feature::PoolParty::IPoolPartySnapshotSink {
public:
    std::string RunningEventName() const override { return PoolPartyManager::kRunningEventName; }
    bool IsEventRunningNow() const override {
        const auto* manager = FindOne<PoolPartyManager>();
        return manager && manager->IsEventRunningRightNow();
    }
    bool HasOpenOrder() const override {
        const auto* manager = FindOne<PoolPartyManager>();
        return manager && manager->GetRemainingOrderCount() > 0;
    }
    bool CanResetNSecEventData() const override {
        const auto* manager = FindOne<PoolPartyManager>();
        return !manager || manager->CanResetNSecEventData();
    }
    void SetPoolPartyDataNsecEvent(std::int32_t orderNumber, const std::string& status, double minutesGiven,
                                   double minutesTaken) override {
        if (auto* window = FindOne<Analytics::SnapshotWindowData>())
            window->SetPoolPartyDataNsecEvent(orderNumber, status, minutesGiven, minutesTaken);
    }
    void ResetPoolPartyDataNsecEvent() override {
        if (auto* window = FindOne<Analytics::SnapshotWindowData>()) window->ResetPoolPartyDataNsecEvent();
    }
};

}  // namespace

void AddPoolPartyOrders(Engine::GameObject& root, OrderSystem::GameOrderHandler& orders) {
    orders._orderHandlers.emplace_back(root.AddComponent<Feature::PoolParty::PoolPartyOrderHandler>());
}

void AddPoolParty(MainSceneParts& parts) {
    PoolPartyDataSO::RegisterType();
    const Engine::Ref<PoolPartyDataSO> asset = Engine::DataAssets::Load<PoolPartyDataSO>(PoolPartyDataSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no pool party data at \"") + PoolPartyDataSO::kAddress +
                           "\"; pool party is off");
    // Its record, which MainDataManager loads at the start.
    Service<Feature::PoolParty::PoolPartyDataManager>(parts.services,
                                                      Feature::PoolParty::PoolPartyDataManager::kDataId);
    auto* manager = Service<PoolPartyManager>(parts.services, "PoolPartyManager");
    manager->poolPartyDataSO = asset;
    Service<PoolPartyTracking>(parts.services, "PoolPartyTracking");
    // Found by the remote configuration manager with the other configurations of the scene; it
    // writes into the asset the manager reads.
    auto* config = Service<Feature::PoolParty::PoolPartyRemoteConfig>(parts.services, "PoolPartyRemoteConfig");
    config->_poolPartyDataSO = asset;
    SetShippedDefault(*config, kDefaultConfigAddress, "pool party keeps its data asset's values");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
