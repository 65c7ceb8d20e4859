/*
 * Wires wave rush into the main scene: AddWaveRushOrders puts its order handler on a given root
 * object, while AddWaveRush loads the event asset and creates the services around it. The handler
 * and the configuration receive the same asset reference, so both work on one set of values. The
 * tracking component keeps no state of its own; it looks up the handler or the analytics data on
 * every call, so it gives an empty answer or does nothing when its target is absent.
 */
#include <optional>
#include <string>

#include "analytics/data/live_event_window_data.h"
#include "analytics/data/sdk_snapshot_sources.h"
#include "content/orders/game_order_handler.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/wave_rush/wave_rush_config.h"
#include "features/wave_rush/wave_rush_data_manager.h"
#include "features/wave_rush/wave_rush_event_data_so.h"
#include "features/wave_rush/wave_rush_handler.h"
#include "features/wave_rush/wave_rush_order_handler.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::WaveRush::WaveRushEventDataSO;
using Feature::WaveRush::WaveRushHandler;

// The remote configuration's default value: the shipped row.
constexpr const char* kDefaultConfigAddress = "wave_rush/WaveRushConfig";

// The SDK's tracking reads wave rush through the analytics seams, and the race counts go into
// the analytics record; the feature sits below the analytics and answers neither itself.
class WaveRushTracking : public KestrunFramework::CustomBehaviour,
                         public Analytics::IRunningEventSource,
                         public Analytics::IWaveRushSnapshotSource,
                         public Feature::WaveRush::IWaveRushSnapshotSink {
public:
    std::string RunningEventName() const override { return WaveRushHandler::kRunningEventName; }
    bool IsEventRunningNow() const override {
        const auto* handler = FindOne<WaveRushHandler>();
        return handler && handler->IsEventRunningRightNow();
    }
    // Absence is reported in steps: no handler or no saved data gives nullopt, while a missing end
    // time or race leaves just that field as constructed. For example, a saved count of 2 with a
    // maximum of 3 and a null currentEventData still yields a snapshot holding 2 and 3, without
    // currentRace.
    std::optional<Analytics::WaveRushSnapshotValues> WaveRushSnapshot() const override {
        const auto* handler = FindOne<WaveRushHandler>();
        const Feature::WaveRush::WaveRushEventSavedData* saved = handler ? handler->SavedData() : nullptr;
        if (!saved) return std::nullopt;
        Analytics::WaveRushSnapshotValues values;
        values.savedRaceCount = saved->currentRaceCount;
        values.racesPerEvent = saved->maxRacePerEvent;
        // A non-null saved implies a non-null handler, so the handler needs no second check here.
        // MinValue means no end time is set and must not be passed on as a real date.
        if (const Engine::DateTime end = handler->RaceEndTime(); end != Engine::DateTime::MinValue())
            values.raceEndTime = end;
        if (saved->currentEventData)
            values.currentRace = Analytics::WaveRushRace{saved->currentEventData->playerOrderCompletedCount,
                                                         saved->currentEventData->botOrderCompletedCount};
        return values;
    }
    bool HasOpenOrder() const override {
        const auto* handler = FindOne<WaveRushHandler>();
        return handler && handler->GetRemainingOrderCount() > 0;
    }
    void OnWaveRushRaceStartNsec() override {
        if (auto* events = FindOne<Analytics::LiveEventWindowData>()) events->OnWaveRushRaceStartNsec();
    }
    void OnWaveRushPopupViewNsec() override {
        if (auto* events = FindOne<Analytics::LiveEventWindowData>()) events->OnWaveRushPopupViewNsec();
    }
};

}  // namespace

void AddWaveRushOrders(Engine::GameObject& root, OrderSystem::GameOrderHandler& orders) {
    // Appended at the end, so its place among the order handlers follows from when this function
    // is called.
    orders._orderHandlers.emplace_back(root.AddComponent<Feature::WaveRush::WaveRushOrderHandler>());
}

void AddWaveRush(MainSceneParts& parts) {
    // Kept ahead of the load below, which requests an asset of this type.
    WaveRushEventDataSO::RegisterType();
    const Engine::Ref<WaveRushEventDataSO> asset =
        Engine::DataAssets::Load<WaveRushEventDataSO>(WaveRushEventDataSO::kAddress);
    if (asset)
        asset->LoadRaceTables();
    else
        Engine::Log::Error(std::string("GameScenes: no wave rush data at \"") + WaveRushEventDataSO::kAddress +
                           "\"; wave rush is off");
    // Its state, which MainDataManager loads at the start.
    Service<Feature::WaveRush::WaveRushDataManager>(parts.services, Feature::WaveRush::WaveRushDataManager::kDataId);
    auto* handler = Service<WaveRushHandler>(parts.services, "WaveRushHandler");
    // May be null after a failed load; the services are still created, so lookups of them keep
    // working.
    handler->waveRushEventDataSO = asset;
    Service<WaveRushTracking>(parts.services, "WaveRushTracking");
    // Found by the remote configuration manager with the other configurations of the scene; it
    // writes into the asset the handler reads.
    auto* config = Service<Feature::WaveRush::WaveRushConfig>(parts.services, "WaveRushConfig");
    // Assigned before the shipped default is set up, so the configuration already has its target
    // by then.
    config->_waveRushEventDataSO = asset;
    SetShippedDefault(*config, kDefaultConfigAddress, "wave rush keeps its data asset's values");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
