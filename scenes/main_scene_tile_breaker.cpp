/*
 * Wires the tile breaker into the main scene: its data assets, its saved record, its manager, the
 * hammer pack offer, its remote configuration, and a bridge through which the feature and the
 * analytics reach each other. Calls go two ways through the bridge: the feature reports events,
 * hammers and rewards to the analytics, and the analytics ask it whether the event runs and for a
 * snapshot of its state. The bridge stores nothing and looks the other side up at each call. The
 * event data asset is shared by the manager and the remote configuration.
 */
#include <optional>
#include <string>

#include "analytics/data/feature_snapshot_sources.h"
#include "analytics/data/live_event_window_data.h"
#include "analytics/data/sdk_snapshot_sources.h"
#include "analytics/data/tile_breaker_data_nsec_event.h"
#include "analytics/events/event_board_analytics_handlers.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/tile_breaker/hammer_pack_offer.h"
#include "features/tile_breaker/i_tile_breaker_analytics.h"
#include "features/tile_breaker/tile_breaker_data_handler.h"
#include "features/tile_breaker/tile_breaker_data_manager.h"
#include "features/tile_breaker/tile_breaker_event_data_so.h"
#include "features/tile_breaker/tile_breaker_item_data_so.h"
#include "features/tile_breaker/tile_breaker_manager.h"
#include "features/tile_breaker/tile_breaker_remote_config.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::TileBreaker::TileBreakerEventDataSO;
using Feature::TileBreaker::TileBreakerItemDataSO;
using Feature::TileBreaker::TileBreakerManager;

// The remote configuration's default value: the shipped row, whose window covers the game's
// present, from level 3.
constexpr const char* kDefaultConfigAddress = "tile_breaker/TileBreakerRemoteConfig";

// The feature sits below the analytics: its reports, its entry among the SDK's running events
// and the snapshot of its window record go through here.
class TileBreakerAnalyticsBridge : public KestrunFramework::CustomBehaviour,
                                   public Feature::TileBreaker::ITileBreakerAnalytics,
                                   public Analytics::IRunningEventSource,
                                   public Analytics::ITileBreakerSnapshotSource {
public:
    void Tile_Break_Event_Announcement() override {
        // The receiver is looked up at the moment of each report, so it may be made before or
        // after the bridge. With none found the report is dropped without a log entry.
        if (auto* handler = FindOne<Analytics::TileBreakerAnalyticsHandler>()) handler->Tile_Break_Event_Announcement();
    }
    void Tile_Break_Event_Start() override {
        if (auto* handler = FindOne<Analytics::TileBreakerAnalyticsHandler>()) handler->Tile_Break_Event_Start();
    }
    void Tile_Break_Event_Reward_Collect(std::int32_t boardIndex) override {
        if (auto* handler = FindOne<Analytics::TileBreakerAnalyticsHandler>())
            handler->Tile_Break_Event_Reward_Collect(boardIndex);
    }
    // Earned hammers and rewards go to the live event window's data instead of the event handler
    // that takes the announcements above.
    void OnTileBreakerHammerEarnedFreeNsec(std::int32_t quantity) override {
        if (auto* window = FindOne<Analytics::LiveEventWindowData>()) window->OnTileBreakerHammerEarnedFreeNsec(quantity);
    }
    void OnTileBreakerHammerEarnedIAPNsec(std::int32_t quantity) override {
        if (auto* window = FindOne<Analytics::LiveEventWindowData>()) window->OnTileBreakerHammerEarnedIAPNsec(quantity);
    }
    void OnTileBreakerRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) override {
        if (auto* window = FindOne<Analytics::LiveEventWindowData>()) window->OnTileBreakerRewardsEarnedNsec(rewards);
    }
    void CaptureFinalNsecData() override { Analytics::TileBreakerDataNsecEvent::CaptureFinalNsecData(); }

    std::string RunningEventName() const override { return TileBreakerManager::kRunningEventName; }
    bool IsEventRunningNow() const override {
        // No manager counts as no running event, so this can be asked before the feature is set
        // up.
        const auto* manager = FindOne<TileBreakerManager>();
        return manager && manager->IsEventRunningRightNow();
    }

    std::optional<Analytics::TileBreakerSnapshotState> GetTileBreakerSnapshotState() const override {
        const auto* manager = FindOne<TileBreakerManager>();
        // No snapshot at all without a manager or its event data. Everything below may therefore
        // dereference both, while the record, the gifts and the item data can each still be
        // absent.
        if (!manager || !manager->tileBreakerEventDataSO) return std::nullopt;
        const TileBreakerEventDataSO& asset = *manager->tileBreakerEventDataSO;
        Analytics::TileBreakerSnapshotState state;
        state.eventStartDate = asset.eventStartDate;
        state.eventEndDate = asset.eventEndDate;
        const auto* record = manager->Record();
        // A player without a record gets the minimum date for both starts, and the hammer counters
        // at the end keep the state's own defaults.
        state.playerStartDate = record ? record->playerStartDate : Engine::DateTime::MinValue();
        state.playerEventStartDate = record ? record->eventStartDate : Engine::DateTime::MinValue();
        state.isEventStarted = manager->IsEventStarted();
        state.isEventActive = manager->IsEventActive();
        state.isEventRunningNow = manager->IsEventRunningRightNow();
        // Strictly later, by the manager's clock: at the exact end date the event does not yet
        // count as past.
        state.isEventEndDatePassed = manager->CustomTime() > asset.eventEndDate;
        state.isEventCompleted = manager->IsEventCompleted();
        const auto* gifts = manager->CurrentGiftTable();
        // One index serves the board list and the gift table: board 2 gets the gift at index 2. A
        // board without a gift, or a missing table, leaves giftRewards untouched and the board is
        // still listed. BoardCount must not exceed the length of the list.
        for (std::int32_t i = 0; i < asset.BoardCount(); ++i) {
            const auto& board = asset.tileBreakerBoardDataList[static_cast<std::size_t>(i)];
            Analytics::TileBreakerBoardState entry;
            entry.columns = board.columnCount;
            entry.rows = board.rowCount;
            std::vector<std::string> ids;
            for (auto id : board.itemIdList) ids.push_back(Feature::TileBreaker::ItemName(id));
            entry.itemIds = ids;
            if (const auto* gift = gifts ? gifts->GetGiftRewardData(i) : nullptr) entry.giftRewards = gift->giftRewardList;
            state.boards.push_back(std::move(entry));
        }
        state.currentBoardIndex = manager->GetCurrentBoardIndex();
        // The flag is set only here, so a reader can tell a missing asset from one that lists no
        // items.
        if (const TileBreakerItemDataSO* items = manager->tileBreakerItemDataSO.get()) {
            state.hasItemDataAsset = true;
            // Each size goes in as rows, then columns: an item 2 rows high and 3 columns wide
            // becomes {2, 3}.
            for (const auto& space : items->tileBreakerItemSpaceDataList)
                state.itemSpaces.push_back({Feature::TileBreaker::ItemName(space.itemId),
                                            {space.rowOccupancyCount, space.columnOccupancyCount}});
        }
        // Only the sizes of the saved lists are sent: 4 placed items and 9 broken tiles give {4,
        // 9}. Without a saved board the field stays unset.
        if (const auto* board = manager->GetSavedBoardData())
            state.savedBoard = Analytics::TileBreakerSavedBoardState{
                static_cast<std::int32_t>(board->currentItemPositionDataList.size()),
                static_cast<std::int32_t>(board->breackTileIdList.size())};
        if (record) {
            state.totalHammersSpent = record->totalHammerSpend;
            state.hammersSpentPreviousBoard = record->previousIndexHammerSpend;
            state.hammerBalance = record->currentTokenData.quantity;
            state.hammerOffersOpenedByPlayer = record->totalOfferOpenedUser;
            state.hammerOfferPurchases = record->totalOfferPurchaseCount;
            state.hammerOfferPurchaseIds = record->totalOfferPurchaseIDList;
        }
        return state;
    }
};

}  // namespace

// Can be called without adding the services. AddTileBreaker runs it ahead of its loads, which ask
// for these types.
void RegisterTileBreakerTypes() {
    TileBreakerEventDataSO::RegisterType();
    TileBreakerItemDataSO::RegisterType();
    Feature::TileBreaker::HammerPackOfferDataSO::RegisterType();
    TileBreakerDataHandler::RegisterHandlerClass();
}

void AddTileBreaker(MainSceneParts& parts) {
    RegisterTileBreakerTypes();
    const Engine::Ref<TileBreakerEventDataSO> asset =
        Engine::DataAssets::Load<TileBreakerEventDataSO>(TileBreakerEventDataSO::kAddress);
    const Engine::Ref<TileBreakerItemDataSO> items =
        Engine::DataAssets::Load<TileBreakerItemDataSO>(TileBreakerItemDataSO::kAddress);
    if (!asset || !items)
        Engine::Log::Error(std::string("GameScenes: no tile breaker data at \"") + TileBreakerEventDataSO::kAddress +
                           "\" or \"" + TileBreakerItemDataSO::kAddress + "\"; the tile breaker is off");
    // The boards are checked against the item data, so both assets are needed. With either missing
    // the error above is logged and the services below are still made, with an empty reference for
    // what is missing.
    if (asset && items) asset->CheckBoards(*items);
    // Its record, which MainDataManager loads at the start.
    Service<Feature::TileBreaker::TileBreakerDataManager>(parts.services,
                                                          Feature::TileBreaker::TileBreakerDataManager::kDataId);
    // Registers its own start-up, level and board rows when it wakes.
    auto* manager = Service<TileBreakerManager>(parts.services, "TileBreakerManager");
    // Set once Service has returned, so code that runs while the manager is being made finds no
    // assets yet.
    manager->tileBreakerEventDataSO = asset;
    manager->tileBreakerItemDataSO = items;
    Service<TileBreakerAnalyticsBridge>(parts.services, "TileBreakerAnalyticsBridge");
    // The grants of the hammer packs once the store reports a purchase.
    auto* offer = Service<Feature::TileBreaker::HammerPackOffer>(parts.services, "HammerPackOffer");
    offer->_hammerPackOfferDataSO = Engine::DataAssets::Load<Feature::TileBreaker::HammerPackOfferDataSO>(
        Feature::TileBreaker::HammerPackOfferDataSO::kAddress);
    auto* config = Service<Feature::TileBreaker::TileBreakerRemoteConfig>(parts.services, "TileBreakerRemoteConfig");
    // The same reference the manager holds: a window written into the asset through the
    // configuration is the one the manager reads.
    config->_tileBreakerEventDataSO = asset;
    SetShippedDefault(*config, kDefaultConfigAddress, "the tile breaker keeps its data asset's window");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
