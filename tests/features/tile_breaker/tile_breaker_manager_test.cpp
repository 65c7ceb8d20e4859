// The tile breaker's run on a scripted clock: the window and its announcement, the start with 2
// hammers, hammers from energy, tiles broken and items found, a cloche once per cleared board,
// the next board, completion, the end and the reset into the next run; the last chance, the
// end as a deadline on the game clock, and the content faults that must not cost a run.

#include "tests/features/tile_breaker/tile_breaker_scene.h"

#include "engine/core/log.h"
#include "features/tile_breaker/tile_breaker_placement.h"

namespace TileBreakerScene {

// Items already found have left the record's list, so their tiles are not returned. With no board
// laid out, or no layout to read, the result is empty. Each item on the board needs an entry in
// the scene's catalogue, because its size is read from there.
std::vector<std::int32_t> TileBreakerSceneTest::ItemTiles() const {
    std::vector<std::int32_t> tiles;
    const CurrentBoardData* board = manager->GetSavedBoardData();
    const TileBreakerBoardData* layout = manager->GetCurrentBoardData();
    if (!board || !layout) return tiles;
    for (const CurrentItemPositionData& entry : board->currentItemPositionDataList) {
        const TileBreakerItemSpaceData* space = items->GetTileBreakerItemSpaceDataById(entry.tileBreakerItemId);
        for (std::int32_t tile : TileBreakerPlacement::UnbrokenTiles(entry.firstTileId, layout->columnCount,
                                                                     space->rowOccupancyCount,
                                                                     space->columnOccupancyCount, board->breackTileIdList))
            tiles.push_back(tile);
    }
    return tiles;
}

// The tile list is computed once, before the first tap. That matters because the tap that clears a
// board may lay out the next one, and the loop must not run on into its tiles. The balance must
// hold a hammer per tile, and with no board there is nothing to tap and the result is true.
bool TileBreakerSceneTest::ClearBoard() {
    for (std::int32_t tile : ItemTiles())
        if (manager->TapTile(tile) != TileBreakerManager::TapResult::Broken) return false;
    return true;
}

namespace {

// The window opens on the 2nd at 10:00 and the announcement leads it by 24 hours, so the 1st at
// 10:00 is the boundary: that instant is still outside, 10:01 is inside. The journal is not
// cleared between the restarts, so the last check covers all three launches.
TEST_F(TileBreakerSceneTest, TheAnnouncementOpensADayBeforeAndNeitherRunsAtTheExactStart) {
    clock->SetDeviceUtc(At(1, 10));
    Start();
    EXPECT_FALSE(manager->CanAnnouncement()) << "at the announcement's own instant (strict)";
    Restart(At(1, 10, 1));
    EXPECT_TRUE(manager->CanAnnouncement());
    EXPECT_TRUE(Has("icon.show"));
    EXPECT_TRUE(Has("an.announcement"));
    queue->RunAll();
    EXPECT_TRUE(Has("announcement.show"));
    EXPECT_TRUE(Record().isEventAnnounced);
    Restart(At(2, 10));
    EXPECT_FALSE(manager->CanAnnouncement());
    EXPECT_FALSE(manager->IsEventActive()) << "at the exact start neither runs";
    EXPECT_FALSE(Has("intro.show"));
}

TEST_F(TileBreakerSceneTest, ARunPlaysItsBoardsWithOneClochePerBoardCompletesEndsAndResetsIntoTheNextRun) {
    Start();
    ASSERT_NE(manager->Record(), nullptr);
    // The starting hammers come with the record itself, before the intro has been shown or the run
    // started.
    EXPECT_EQ(manager->GetHammerCount(), TileBreakerManager::kStartingHammers);
    EXPECT_EQ(Record().eventDataId, "Default");
    ASSERT_NO_FATAL_FAILURE(StartTheRun());
    EXPECT_TRUE(Record().isEventStarted);
    EXPECT_EQ(Record().playerStartDate, manager->CustomTime());
    EXPECT_TRUE(Has("an.start"));
    EXPECT_TRUE(Has("screen.show")) << "without a start conversation the screen opens";
    ASSERT_TRUE(Record().boardData.has_value()) << "the screen laid out board 0";
    EXPECT_EQ(manager->GetCurrentProgress(), 0.0f);

    // Board 0: a 2 x 1 soda bottle, two taps, the two starting hammers.
    const std::vector<std::int32_t> soda = ItemTiles();
    // The soda bottle covers two tiles and the record starts with two hammers, so this board uses
    // up the balance exactly: 2, then 1, then 0. The out-of-hammers checks further down depend on
    // that.
    ASSERT_EQ(soda.size(), 2u);
    EXPECT_EQ(manager->TapTile(soda[0]), TileBreakerManager::TapResult::Broken);
    EXPECT_EQ(manager->TapTile(soda[0]), TileBreakerManager::TapResult::Ignored) << "a broken tile is broken once";
    EXPECT_EQ(manager->GetHammerCount(), 1);
    EXPECT_EQ(manager->TapTile(soda[1]), TileBreakerManager::TapResult::Broken);
    // The break is recorded first, then the item found, then the cloche; the hammer last.
    EXPECT_TRUE(Has("found SodaBottle after 2 breaks with 1 hammers"));
    EXPECT_TRUE(Has("cloche 1"));
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(Record().previousIndexHammerSpend, 2);
    EXPECT_EQ(Record().currentBoardIndex, 1);
    EXPECT_TRUE(Has("cloche.place"));
    ASSERT_TRUE(Record().boardData.has_value()) << "the next board was laid out afresh";
    EXPECT_TRUE(Record().boardData->breackTileIdList.empty());
    // With two boards, progress reads 0 on board 0 and already 1 on arrival at board 1, before
    // that board is cleared.
    EXPECT_EQ(manager->GetCurrentProgress(), 1.0f);

    // No hammer left: the toast, and the tile stays.
    const std::vector<std::int32_t> sweets = ItemTiles();
    EXPECT_EQ(manager->TapTile(sweets[0]), TileBreakerManager::TapResult::NotEnoughHammers);
    EXPECT_TRUE(Has("toast Not Enough Hammers"));
    EXPECT_TRUE(Record().boardData->breackTileIdList.empty());

    // Energy on the board earns them: one per energy by this table.
    manager->OnCoreGamePlayStart();
    // The balance is 0 here, and each call spends one energy against a table that pays one hammer
    // for one energy: 0 + 1 + 1 = 2, just enough for the two single-tile sweets.
    Energy(1);
    Energy(1);
    EXPECT_EQ(manager->GetHammerCount(), 2);
    EXPECT_TRUE(Has("an.free 1"));

    ASSERT_TRUE(ClearBoard());
    EXPECT_EQ(Balance("Gem"), 5);
    EXPECT_EQ(Balance("Coin"), 10) << "each cloche is granted once";
    EXPECT_TRUE(Record().isEventCompleted);
    EXPECT_TRUE(Record().isEventEnd) << "the last cloche's completion ends the run at once";
    EXPECT_TRUE(Has("an.final"));
    queue->RunAll();
    ASSERT_TRUE(views->endHidden);
    // The action is taken out of the view before it runs, so it cannot run twice and a new end
    // popup could store its own. The completed run is not reset here: the run count stays 1 until
    // the next window is met.
    std::exchange(views->endHidden, nullptr)();
    EXPECT_EQ(manager->Record()->eventRunCount, 1) << "a completed run keeps its record while its event runs";

    // The next window: the ended record gives way to run 2, with exactly 2 hammers again.
    asset->eventId = 2;
    asset->eventStartDate = At(16, 10);
    asset->eventEndDate = At(23, 10);
    // The first run has already journaled its intro and its end popup, so without this the checks
    // below would read the old lines.
    journal.clear();
    Restart(At(16, 12));
    ASSERT_NE(manager->Record(), nullptr);
    EXPECT_EQ(Record().eventRunCount, 2);
    EXPECT_EQ(manager->GetHammerCount(), 2);
    EXPECT_FALSE(Record().isEventStarted);
    EXPECT_EQ(Record().currentBoardIndex, 0);
    queue->RunAll();
    EXPECT_TRUE(Has("intro.show"));
    EXPECT_FALSE(Has("end.show"));
}

// No tile is tapped, so both starting hammers are left when time runs out. That is what separates
// this path from the next test: the end waits until the offered screen has been closed.
TEST_F(TileBreakerSceneTest, TimeOverWithHammersLeftOffersTheScreenOnceAndItsClosingEndsAndResets) {
    Start();
    ASSERT_NO_FATAL_FAILURE(StartTheRun());
    views->HideGamePlayView();
    journal.clear();
    // Two days in the background: no frame ran, yet the first second's check ends the run.
    clock->Advance(Engine::TimeSpan::FromDays(8));
    // The clock went from the 2nd at 12:00 to the 10th at 12:00, 26 hours past the window's end on
    // the 9th at 10:00. At this point the last chance is open but the record is not yet marked as
    // ended.
    Pass(1.5, 0.5);
    EXPECT_TRUE(manager->IsLastChance());
    EXPECT_FALSE(Record().isEventEnd);
    queue->RunAll();
    EXPECT_TRUE(Has("screen.show")) << "the last chance";
    EXPECT_FALSE(Has("end.show"));
    views->HideGamePlayView();
    EXPECT_TRUE(Has("an.final"));
    queue->RunAll();
    ASSERT_TRUE(views->endHidden);
    std::exchange(views->endHidden, nullptr)();
    ASSERT_NE(manager->Record(), nullptr) << "the reset made the next run's record";
    EXPECT_EQ(Record().eventRunCount, 2);
    EXPECT_EQ(manager->GetHammerCount(), 2);
    EXPECT_TRUE(Has("board.reset"));

    // The fresh record was made under the old window and never started: the next window
    // replaces it quietly, with no last-chance screen and no end popup.
    asset->eventId = 2;
    asset->eventStartDate = At(16, 10);
    asset->eventEndDate = At(23, 10);
    journal.clear();
    Restart(At(16, 12));
    queue->RunAll();
    EXPECT_FALSE(Has("screen.show"));
    EXPECT_FALSE(Has("end.show"));
    EXPECT_TRUE(Has("intro.show"));
    EXPECT_EQ(Record().eventId, 2);
    EXPECT_EQ(Record().eventRunCount, 2) << "a run never played keeps its number";
}

// Clearing board 0 spends both hammers, so there is no last chance to offer. No frames are run
// after the clock jumps: the energy call itself must notice that the end has passed, before it
// converts anything.
TEST_F(TileBreakerSceneTest, TimeOverWithNoHammerEndsAtOnceAndEnergyAfterTheEndEarnsNothing) {
    Start();
    ASSERT_NO_FATAL_FAILURE(StartTheRun());
    ASSERT_TRUE(ClearBoard());
    ASSERT_EQ(manager->GetHammerCount(), 0);
    views->HideGamePlayView();
    manager->OnCoreGamePlayStart();
    journal.clear();
    clock->Advance(Engine::TimeSpan::FromDays(8));
    Energy(1);
    EXPECT_EQ(manager->GetHammerCount(), 0) << "energy spent past the end is not converted";
    EXPECT_TRUE(Record().isEventEnd);
    queue->RunAll();
    EXPECT_TRUE(Has("end.show"));
    EXPECT_FALSE(Has("screen.show"));
}

// Any 2 x 2 item on a 3 x 3 grid covers the centre tile, so two of them always collide although
// they need just 8 of 9 tiles. The run must move on to board 1, both in memory and in the saved
// record.
TEST_F(TileBreakerSceneTest, ABoardNoArrangementFitsIsSkippedWithOneErrorAndNeverSavedEmpty) {
    // Two 2 x 2 on 3 x 3: the area fits, no arrangement does.
    asset->tileBreakerBoardDataList.insert(asset->tileBreakerBoardDataList.begin(),
                                           {3, 3, 1, 1, {TileBreakerItemId::GelatoTub, TileBreakerItemId::GelatoTub}});
    Start();
    Engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(StartTheRun());
    EXPECT_TRUE(log.Contains(TileBreakerManager::kPlacementFailure));
    EXPECT_EQ(Record().currentBoardIndex, 1);
    ASSERT_TRUE(Record().boardData.has_value());
    EXPECT_FALSE(Record().boardData->currentItemPositionDataList.empty());
    const auto saved = SavedAs<TileBreakerPlayerData>(TileBreakerDataManager::kDataId);
    ASSERT_TRUE(saved && saved->boardData);
    EXPECT_FALSE(saved->boardData->currentItemPositionDataList.empty());

    Engine::LogCapture load;
    asset->CheckBoards(*items);
    EXPECT_FALSE(load.Contains("tileBreakerBoardDataList[0]")) << "fits by area; only the search can tell";
    // Index 1 is the soda board, moved up by the insertion at the front. The scene's catalogue has
    // no entry for the cake, so this fault can be seen from the content alone, without a search.
    asset->tileBreakerBoardDataList[1].itemIdList.push_back(TileBreakerItemId::Cake);
    asset->CheckBoards(*items);
    EXPECT_TRUE(load.Contains("tileBreakerBoardDataList[1]"));
}

// The first board is also the last here. The two-board rule, full on reaching the last board,
// would show a finished bar at once, so a lone board has to stay at 0 until it is cleared.
TEST_F(TileBreakerSceneTest, ASingleBoardShowsNoProgressUntilClearedThenAll) {
    asset->tileBreakerBoardDataList.resize(1);
    Start();
    ASSERT_NO_FATAL_FAILURE(StartTheRun());
    EXPECT_EQ(manager->GetCurrentProgress(), 0.0f);
    ASSERT_TRUE(ClearBoard());
    EXPECT_EQ(manager->GetCurrentProgress(), 1.0f);
}

TEST_F(TileBreakerSceneTest, AHalfPlayedBoardIsRestoredAsSavedAndALockedPlayerMeetsNothing) {
    Start();
    ASSERT_NO_FATAL_FAILURE(StartTheRun());
    // This is a copy, because the restart replaces the record that the positions belong to.
    const std::vector<CurrentItemPositionData> positions = Record().boardData->currentItemPositionDataList;
    const std::int32_t tile = ItemTiles().front();
    ASSERT_EQ(manager->TapTile(tile), TileBreakerManager::TapResult::Broken);
    Restart(At(3, 12));
    ASSERT_TRUE(Record().boardData.has_value());
    EXPECT_EQ(Record().boardData->breackTileIdList, std::vector<std::int32_t>{tile});
    ASSERT_EQ(Record().boardData->currentItemPositionDataList.size(), positions.size());
    EXPECT_EQ(Record().boardData->currentItemPositionDataList.front().firstTileId, positions.front().firstTileId);
    EXPECT_EQ(manager->GetHammerCount(), 1);

    // The steps of a restart are written out because Restart would copy the game's level back over
    // the 2 set here. The clock has to be set before Start, which anchors the game clock to it.
    NewProcess();
    level = 2;
    journal.clear();
    clock->SetDeviceUtc(At(3, 12));
    Start();
    EXPECT_EQ(manager->Record(), nullptr) << "below the unlock level nothing is loaded";
    EXPECT_TRUE(journal.empty());
    // Level 3 is the asset's unlock level, so the bound is inclusive. Changing the field tells
    // nobody; the call after it is what makes the manager load its record.
    game->level = 3;
    manager->OnLevelChange(3);
    EXPECT_NE(manager->Record(), nullptr);
}

TEST_F(TileBreakerSceneTest, OfferCountsAndAddedHammersNeedARecord) {
    level = 1;
    Start();
    manager->AddHammer(3);
    manager->OnHammerOfferPurchase("hammer_small");
    EXPECT_EQ(manager->Record(), nullptr);
    game->level = 3;
    manager->OnLevelChange(3);
    manager->AddHammer(3);
    manager->OnHammerOfferOpenedUser();
    manager->OnHammerOfferPurchase("");
    manager->OnHammerOfferPurchase("hammer_small");
    manager->OnHammerOfferPurchase("hammer_all");
    // The starting 2 plus the 3 added once the record exists. The 3 added while the player was
    // locked are dropped, not kept for later, or this would read 8.
    EXPECT_EQ(manager->GetHammerCount(), 5);
    EXPECT_EQ(Record().totalOfferOpenedUser, 1);
    EXPECT_EQ(Record().totalOfferPurchaseCount, 2) << "an empty id is no purchase";
    EXPECT_EQ(manager->TotalOfferPurchaseID(), "hammer_small&hammer_all");
}

// Each pack holds two reward lists. AB1 grants the second, 12 hammers for the small pack; AB2
// grants the first, so the bundle adds 10 + 35 + 70 hammers together with the medium pack's coins
// and the large pack's gems. The bundle is recorded under its own id, which makes two purchases
// and not four.
TEST_F(TileBreakerSceneTest, BoughtPacksGrantTheirVariantsRewardsWithHammersIntoTheBalanceAndTheBundleCountsOnce) {
    Start();
    shop->variant = "AB1";
    offer->OnPurchaseSmallHammerPack();
    EXPECT_EQ(manager->GetHammerCount(), 2 + 12) << "AB1's rewards, through the reward store's hammer handler";
    EXPECT_TRUE(Has("an.iap 12"));
    shop->variant = "AB2";
    offer->OnAllPackPurchse();
    EXPECT_EQ(manager->GetHammerCount(), 2 + 12 + 10 + 35 + 70);
    EXPECT_EQ(Balance("Coin"), 100);
    EXPECT_EQ(Balance("Gem"), 20);
    EXPECT_EQ(Record().totalOfferPurchaseIDList, (std::vector<std::string>{"mz.hammers.small", "mz.hammers.all"}));
    EXPECT_EQ(Record().totalOfferPurchaseCount, 2);
}

}  // namespace
}  // namespace TileBreakerScene
