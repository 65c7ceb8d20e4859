/*
 * Fills the main scene's services object with the analytics side of the game: the attribution
 * adapter, the saved record with its parts, the handlers, and the remote configurations.
 * AddAnalyticsServices does the work in one pass from top to bottom, and the objects it makes meet
 * through the shared services object or through the few fields it sets. The asset types are
 * registered by a separate function, which belongs before that pass because the pass loads assets
 * of those types. A missing asset or entry point never stops the pass; the field concerned just
 * stays unset or null.
 */
#include "analytics/data/analytics_record.h"
#include "analytics/data/analytics_spend_tallies.h"
#include "analytics/data/currency_tracking_tables.h"
#include "analytics/data/dog_rescue_event_sources.h"
#include "analytics/data/level_analytics_data.h"
#include "analytics/data/live_event_window_data.h"
#include "analytics/data/snapshot_window_data.h"
#include "analytics/events/ad_impression_analytics_config.h"
#include "analytics/events/ad_pass_analytics.h"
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
#include "analytics/events/purchase_analytics_handler.h"
#include "analytics/events/time_based_analytics_handler.h"
#include "analytics/events/tutorial_analytics_handler.h"
#include "analytics/events/weekly_event_analytics_handlers.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "scenes/main_scene_content.h"
#include "services/sdk_bridge/reports/ts_sdk_attribution_forwarder.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

constexpr const char* kMarketingAsset = "analytics/marketing_milestones";
constexpr const char* kStreakAsset = "analytics/daily_puzzle_streaks";

// Early advert revenue milestones (tokens are the attribution service's settings).
const std::vector<Analytics::AttributionAdRevenueData> kAdRevenueMilestones = {
    {"ar005x", 0.05f}, {"ar010x", 0.10f}, {"ar050x", 0.50f}, {"ar100x", 1.00f}};

// The attribution service's token for a completed store purchase.
constexpr const char* kIapRevenueToken = "iaptot";

// The entry point's attribution events reach the in-house SDK's attribution bridge.
void AddAttribution(Engine::GameObject* services) {
    // The adapter is given its token and its forwarder before the entry point is pointed at it, so
    // the entry point never holds a half-configured adapter.
    auto* attribution = Service<Foundation::AttributionAdapter>(services, "AttributionAdapter");
    attribution->_iapRevenue = kIapRevenueToken;
    // The forwarder is made here and handed over in a shared pointer. This function keeps no copy,
    // so nothing here holds on to it afterwards.
    attribution->SetSdkAttribution(std::make_shared<TessaraSdk::TsSdkAttributionForwarder>());
    // The entry point has to stand under the services object before this runs, because the search
    // is made only once. When it finds none, the adapter still exists with its token and
    // forwarder, but nothing is pointed at it and the error is logged.
    if (auto* analytics = services->GetComponentInChildren<Foundation::AnalyticsManager>(true))
        analytics->attributionAdapter = attribution;
    else
        Engine::Log::Error("GameScenes: no analytics entry point for the attribution adapter");
}

}  // namespace

// AddAnalyticsServices loads assets of the first two types, the ranges for the daily puzzle
// streaks and the marketing milestones, and does not register them itself. A new asset type loaded
// there needs its line here.
void RegisterAnalyticsTypes() {
    Engine::DataAssets::Register<Analytics::AnalyticsCurrencyRangeDataSO>();
    Engine::DataAssets::Register<Analytics::MarketingAnalyticsDataSO>();
    Engine::DataAssets::Register<Analytics::BusinessEventMappingDataSO>();
}

// Expects the services object in parts to be set, since it is used without a check. The order of
// the calls matters for the record's parts, and for the time-based handler, which needs the record
// made before it.
void AddAnalyticsServices(MainSceneParts& parts) {
    using namespace Analytics;
    Engine::GameObject* services = parts.services;

    AddAttribution(services);
    // The ranges are loaded as soon as the finder exists, so they are in place before the handlers
    // below are made.
    Service<AnalyticsCurrencyRangeFinder>(services, "AnalyticsCurrencyRangeFinder")->LoadShippedRanges();

    // The analytics record's keeper and its parts, in the order they complete a loaded record
    // and start listening (the tallies' currency listeners before the tables' merges);
    // time-based analytics loads and starts them.
    auto* record = Service<AnalyticsRecord>(services, "AnalyticsRecord");
    // The record's parts are made for their presence and their order alone: no field is set on
    // them here. Only the record's own pointer is kept, for the time-based handler further down.
    Service<AnalyticsSpendTallies>(services, "AnalyticsSpendTallies");
    Service<LevelAnalyticsData>(services, "LevelAnalyticsData");
    Service<CurrencyTrackingTables>(services, "CurrencyTrackingTables");
    Service<SnapshotWindowData>(services, "SnapshotWindowData");
    Service<LiveEventWindowData>(services, "LiveEventWindowData");
    // The start's summaries and the only writer of the play counters.
    Service<TimeBasedAnalyticsHandler>(services, "TimeBasedAnalyticsHandler")->analyticsRecord =
        Engine::Ref<AnalyticsRecord>(record);

    // The milestones go over in rising order of amount, 0.05, 0.10, 0.50 and 1.00, each paired
    // with its own token.
    Service<AdsAnalyticsHandler>(services, "AdsAnalyticsHandler")->_attributionAdRevenueDatas = kAdRevenueMilestones;
    // Like the currency ranges, the mappings are loaded by the handler itself right after it is
    // made, so no address for them appears here.
    Service<IAPAnalyticsHandler>(services, "IAPAnalyticsHandler")->LoadShippedMappings();
    Service<IAPOfferAnalyticsHandler>(services, "IAPOfferAnalyticsHandler");
    auto* marketing = Service<MarketingAnalyticsHandler>(services, "MarketingAnalyticsHandler");
    // The load result is stored before it is tested, so the handler is in the scene either way.
    // Without the asset its field is null and the error names the address that was tried.
    marketing->_marketingAnalyticsDataSO = Engine::DataAssets::Load<MarketingAnalyticsDataSO>(kMarketingAsset);
    if (!marketing->_marketingAnalyticsDataSO)
        Engine::Log::Error("GameScenes: no marketing milestones at \"" + std::string(kMarketingAsset) + "\"");

    // From here to the treasure hunt's handler each service is made by its name alone, with no
    // field to set. A handler added to this run that needs an asset or a reference has to be wired
    // here as well, as the marketing handler is above.
    Service<ItemAnalyticsHandler>(services, "ItemAnalyticsHandler");
    Service<DiscoveryAnalyticsHandler>(services, "DiscoveryAnalyticsHandler");
    Service<OrderSystemAnalyticsHandler>(services, "OrderSystemAnalyticsHandler");
    Service<LongOrderAnalyticsHandler>(services, "LongOrderAnalyticsHandler");
    Service<LevelAnalyticsHandler>(services, "LevelAnalyticsHandler");
    Service<LevelAnalyticsReports>(services, "LevelAnalyticsReports");

    Service<EnergySystemAnalyticsHandler>(services, "EnergySystemAnalyticsHandler");
    Service<StorageSystemAnalyticsHandler>(services, "StorageSystemAnalyticsHandler");
    Service<DealAnalyticsHandler>(services, "DealAnalyticsHandler");
    Service<PurchaseAnalyticsHandler>(services, "PurchaseAnalyticsHandler");
    Service<PopUpAnalyticsHandler>(services, "PopUpAnalyticsHandler");
    Service<MiscellaneousAnalyticsHandler>(services, "MiscellaneousAnalyticsHandler");
    Service<MetaAnalyticsHandler>(services, "MetaAnalyticsHandler");
    Service<TutorialAnalyticsHandler>(services, "TutorialAnalyticsHandler");

    Service<FeaturesAnalyticsHandler>(services, "FeaturesAnalyticsHandler");
    Service<SeasonPassAnalyticManager>(services, "SeasonPassAnalyticManager");
    Service<AdPassAnalytics>(services, "AdPassAnalytics");
    Service<BalloonRiseAnalyticsHandler>(services, "BalloonRiseAnalyticsHandler");
    Service<DogRescueAnalyticsHandler>(services, "DogRescueAnalyticsHandler");
    Service<DogRescueEventSources>(services, "DogRescueEventSources");
    Service<HotPlateAnalyticsHandler>(services, "HotPlateAnalyticsHandler");
    Service<TreasureHuntAnalyticsHandler>(services, "TreasureHuntAnalyticsHandler");

    auto* puzzle = Service<DailyPuzzleAnalyticsHandler>(services, "DailyPuzzleAnalyticsHandler");
    // The streaks reuse the currency range asset type, with a table of their own at a separate
    // address. The result is stored as it comes, so the field is null when nothing loads from
    // there.
    puzzle->dailyPuzzleStreakRangeDataSO = Engine::DataAssets::Load<AnalyticsCurrencyRangeDataSO>(kStreakAsset);
    Service<LeaderBoardAnalyticsHandler>(services, "LeaderBoardAnalyticsHandler");
    Service<PuzzleMasterAnalyticsHandler>(services, "PuzzleMasterAnalyticsHandler");
    Service<MiniGridAnalyticsHandler>(services, "MiniGridAnalyticsHandler");
    Service<TileBreakerAnalyticsHandler>(services, "TileBreakerAnalyticsHandler");
    Service<MSBAnalyticsHandler>(services, "MSBAnalyticsHandler");

    // Their remote values arrive with the others'.
    Service<AdImpressionAnalyticsConfig>(services, "AdImpressionAnalyticsConfig");
    // No shipped default is set on these three configurations here, while the advert quotas, for
    // example, pass each of theirs through SetShippedDefault.
    Service<AttributionRemoteConfig>(services, "AttributionRemoteConfig");
    Service<AnalyticsServiceRemoteConfig>(services, "AnalyticsServiceRemoteConfig");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
