/*
 * Adds hot plate's record, manager, tracking bridge and configuration to the scene's services, and
 * turns the feature's tracking fields into the record that the analytics handler sends. The data
 * type is registered before its asset is loaded. A failed load is logged but does not stop the
 * set-up: the manager and the configuration then both receive the empty reference. The bridge
 * keeps nothing between calls and builds a new record for each one.
 */
#include <string>

#include "analytics/data/hot_plate_shared_tracking_data.h"
#include "analytics/data/tessara_sdk_analytics_handler.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/hot_plate/hot_plate_config.h"
#include "features/hot_plate/hot_plate_data_manager.h"
#include "features/hot_plate/hot_plate_data_so.h"
#include "features/hot_plate/hot_plate_manager.h"
#include "features/hot_plate/hot_plate_tracking.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::HotPlate::HotPlateDataSO;
using Feature::HotPlate::HotPlateManager;
using Feature::HotPlate::HotPlateTracking;

// The remote configuration's default value: the shipped row that switches the feature on.
constexpr const char* kDefaultConfigAddress = "hot_plate/HotPlateConfig";

// The feature keeps its shared-tracker fields below the analytics; the SDK's record is made
// from them here and sent by the analytics' handler.
class HotPlateTrackingBridge : public KestrunFramework::CustomBehaviour,
                               public Feature::HotPlate::IHotPlateTrackingSink {
public:
    void OnHotPlateSharedTracking(const HotPlateTracking& tracking) override {
        auto* sdk = FindOne<Analytics::TessaraSdkAnalyticsHandler>();
        // Without the analytics handler the tracking is dropped and not kept for later.
        if (!sdk) return;
        Analytics::HotPlateSharedTrackingData record;
        // Without an entry the entry fields keep the record's own initial values. The cast carries
        // the number over unchanged, so the feature's entry types and the analytics' ones must
        // agree value for value: a 2 on one side arrives as whatever 2 means on the other.
        if (tracking.hasEntry)
            record.SetEntry(static_cast<Analytics::HotPlateEntryType>(tracking.entryType), tracking.entryTime,
                            tracking.ticketBalanceAtEntry, tracking.roundsAvailable, tracking.nextFreeEntryMins,
                            tracking.gemBalanceAtRoundStart);
        // Copied outside the entry branch as well, so the record carries the wait even when there
        // is no entry. The gem balance below is treated the same way.
        record.nextFreeEntryMins = tracking.nextFreeEntryMins;
        record.roundIndex = tracking.roundIndex;
        // Only the type depends on there being a round, and its cast needs matching values as the
        // entry's does. The other round fields are copied as they stand.
        if (tracking.hasRound)
            record.roundType =
                Analytics::HotPlateSharedTrackingData::GetRoundType(static_cast<Analytics::HotPlateRoundType>(tracking.roundType));
        record.roundOutcome = tracking.roundOutcome;
        record.roundPlates = tracking.roundPlates;
        record.gemBalanceAtRoundStart = tracking.gemBalanceAtRoundStart;
        record.roundReviveGemCost = tracking.roundReviveGemCost;
        record.roundReviveGemSpend = tracking.roundReviveGemSpend;
        record.roundReviveAdAvailable = tracking.roundReviveAdAvailable;
        record.roundReviveAdWatched = tracking.roundReviveAdWatched;
        record.roundFailConfirmationOpened = tracking.roundFailConfirmationOpened;
        record.roundForfeitConfirmationOpened = tracking.roundForfeitConfirmationOpened;
        record.miniShopOpenCount = tracking.miniShopOpenCount;
        record.miniShopPurchaseID = tracking.miniShopPurchaseID;
        // Only the first of the round's rewards is passed: a round with three reports the first,
        // and a round with none passes null, since front() may not be called on an empty list. The
        // totals below take the whole list.
        record.SetCurrentRoundReward(tracking.currentRoundRewards.empty() ? nullptr : &tracking.currentRoundRewards.front());
        record.SetTotalRewards(tracking.totalRewards);
        record.totalAdRevivals = tracking.totalAdRevivals;
        record.totalGemRevivals = tracking.totalGemRevivals;
        record.totalGemSpent = tracking.totalGemSpent;
        // The record is a local, so the pointer is good only until this call returns.
        sdk->OnHotPlateSharedTracking(&record);
    }
};

}  // namespace

void AddHotPlate(MainSceneParts& parts) {
    HotPlateDataSO::RegisterType();
    const Engine::Ref<HotPlateDataSO> asset = Engine::DataAssets::Load<HotPlateDataSO>(HotPlateDataSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no hot plate data at \"") + HotPlateDataSO::kAddress +
                           "\"; hot plate is off");
    // Its record, which MainDataManager loads at the start.
    Service<Feature::HotPlate::HotPlateDataManager>(parts.services, Feature::HotPlate::HotPlateDataManager::kDataId);
    auto* manager = Service<HotPlateManager>(parts.services, "HotPlateManager");
    manager->hotPlateDataSO = asset;
    Service<HotPlateTrackingBridge>(parts.services, "HotPlateTracking");
    // Found by the remote configuration manager with the other configurations of the scene; it
    // writes into the asset the manager reads.
    auto* config = Service<Feature::HotPlate::HotPlateConfig>(parts.services, "HotPlateConfig");
    // Assigned before the default is set, so the configuration has its target by the time the
    // default reaches it.
    config->_hotPlateDataSO = asset;
    SetShippedDefault(*config, kDefaultConfigAddress, "hot plate keeps its data asset's values");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
