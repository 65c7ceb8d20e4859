/*
 * Puts the analytics services into the main scene and gives the few that need shipped data their
 * settings. Two steps work together: one registers the asset types, the other adds the services
 * and loads assets of those types, so registration has to come first. The services go in through
 * the scene's shared services object, and the pointer that Service returns is used on the spot to
 * fill in fields. The remaining handlers are added with no settings from here.
 */
#include "analytics/data/analytics_data_handler.h"
#include "analytics/events/ad_impression_analytics_config.h"
#include "analytics/events/ads_analytics_handler.h"
#include "analytics/events/analytics_currency_range_finder.h"
#include "analytics/events/analytics_service_configs.h"
#include "analytics/events/economy_analytics_handlers.h"
#include "analytics/events/event_board_analytics_handlers.h"
#include "analytics/events/features_analytics_handler.h"
#include "analytics/events/hot_plate_analytics_handler.h"
#include "analytics/events/iap_analytics_handler.h"
#include "analytics/events/item_analytics_handler.h"
#include "analytics/events/level_analytics_handlers.h"
#include "analytics/events/level_analytics_reports.h"
#include "analytics/events/marketing_analytics_handler.h"
#include "analytics/events/meta_analytics_handler.h"
#include "analytics/events/miscellaneous_analytics_handler.h"
#include "analytics/events/tutorial_analytics_handler.h"
#include "analytics/events/weekly_event_analytics_handlers.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "gameflow/boot/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// Used for both the load and the error message, so the log names the address that was really asked
// for.
constexpr const char* kMarketingAsset = "analytics/marketing_milestones";
constexpr const char* kStreakAsset = "analytics/daily_puzzle_streaks";

// Early advert revenue milestones (tokens are the attribution service's settings).
const std::vector<Analytics::AttributionAdRevenueData> kAdRevenueMilestones = {
    {"ar005x", 0.05f}, {"ar010x", 0.10f}, {"ar050x", 0.50f}, {"ar100x", 1.00f}};

}  // namespace

// Covers both asset types that AddAnalyticsServices loads. A further asset type loaded there needs
// its own line here.
void RegisterAnalyticsTypes() {
    Engine::DataAssets::Register<Analytics::AnalyticsCurrencyRangeDataSO>();
    Engine::DataAssets::Register<Analytics::MarketingAnalyticsDataSO>();
}

// Expects parts.services to be set already. Nothing is returned: the services stay reachable
// through the scene, and a marketing asset that fails to load is logged without stopping the rest.
void AddAnalyticsServices(MainSceneParts& parts) {
    using namespace Analytics;
    Engine::GameObject* services = parts.services;

    // Loaded at once, before the handlers below are added, so the ranges are already in place when
    // those handlers come to life.
    Service<AnalyticsCurrencyRangeFinder>(services, "AnalyticsCurrencyRangeFinder")->LoadShippedRanges();

    // The analytics record's keeper; time-based analytics loads and starts it.
    Service<AnalyticsDataHandler>(services, "AnalyticsDataHandler");

    // The thresholds run upwards from 0.05 to 1.00, each paired with its own token. A total of
    // 0.60, for example, lies past the first three and short of the last.
    Service<AdsAnalyticsHandler>(services, "AdsAnalyticsHandler")->_attributionAdRevenueDatas = kAdRevenueMilestones;
    Service<IAPAnalyticsHandler>(services, "IAPAnalyticsHandler");
    Service<IAPOfferAnalyticsHandler>(services, "IAPOfferAnalyticsHandler");
    // The pointer is kept because the milestones are assigned after the service exists.
    auto* marketing = Service<MarketingAnalyticsHandler>(services, "MarketingAnalyticsHandler");
    marketing->_marketingAnalyticsDataSO = Engine::DataAssets::Load<MarketingAnalyticsDataSO>(kMarketingAsset);
    // A failed load leaves the service in the scene with an empty milestone pointer. The log line
    // is the only sign of it here, as the start-up carries on.
    if (!marketing->_marketingAnalyticsDataSO)
        Engine::Log::Error("GameScenes: no marketing milestones at \"" + std::string(kMarketingAsset) + "\"");

    Service<ItemAnalyticsHandler>(services, "ItemAnalyticsHandler");
    Service<DiscoveryAnalyticsHandler>(services, "DiscoveryAnalyticsHandler");
    Service<OrderSystemAnalyticsHandler>(services, "OrderSystemAnalyticsHandler");
    Service<LongOrderAnalyticsHandler>(services, "LongOrderAnalyticsHandler");
    Service<LevelAnalyticsHandler>(services, "LevelAnalyticsHandler");
    Service<LevelAnalyticsReports>(services, "LevelAnalyticsReports");

    Service<EnergySystemAnalyticsHandler>(services, "EnergySystemAnalyticsHandler");
    Service<StorageSystemAnalyticsHandler>(services, "StorageSystemAnalyticsHandler");
    Service<DealAnalyticsHandler>(services, "DealAnalyticsHandler");
    Service<PopUpAnalyticsHandler>(services, "PopUpAnalyticsHandler");
    Service<MiscellaneousAnalyticsHandler>(services, "MiscellaneousAnalyticsHandler");
    Service<MetaAnalyticsHandler>(services, "MetaAnalyticsHandler");
    Service<TutorialAnalyticsHandler>(services, "TutorialAnalyticsHandler");

    Service<FeaturesAnalyticsHandler>(services, "FeaturesAnalyticsHandler");
    Service<SeasonPassAnalyticManager>(services, "SeasonPassAnalyticManager");
    Service<BalloonRiseAnalyticsHandler>(services, "BalloonRiseAnalyticsHandler");
    Service<DogRescueAnalyticsHandler>(services, "DogRescueAnalyticsHandler");
    Service<HotPlateAnalyticsHandler>(services, "HotPlateAnalyticsHandler");
    Service<TreasureHuntAnalyticsHandler>(services, "TreasureHuntAnalyticsHandler");

    // Kept in a variable for the same reason as the marketing handler: its data is attached once
    // it has been added.
    auto* puzzle = Service<DailyPuzzleAnalyticsHandler>(services, "DailyPuzzleAnalyticsHandler");
    // The streak ranges reuse the currency range asset type, so a single registration serves them
    // and no separate streak type is needed.
    puzzle->dailyPuzzleStreakRangeDataSO = Engine::DataAssets::Load<AnalyticsCurrencyRangeDataSO>(kStreakAsset);
    Service<LeaderBoardAnalyticsHandler>(services, "LeaderBoardAnalyticsHandler");
    Service<PuzzleMasterAnalyticsHandler>(services, "PuzzleMasterAnalyticsHandler");
    Service<MiniGridAnalyticsHandler>(services, "MiniGridAnalyticsHandler");
    Service<TileBreakerAnalyticsHandler>(services, "TileBreakerAnalyticsHandler");
    Service<MSBAnalyticsHandler>(services, "MSBAnalyticsHandler");

    // Their remote values arrive with the others'.
    Service<AdImpressionAnalyticsConfig>(services, "AdImpressionAnalyticsConfig");
    Service<AttributionRemoteConfig>(services, "AttributionRemoteConfig");
    Service<AnalyticsServiceRemoteConfig>(services, "AnalyticsServiceRemoteConfig");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
