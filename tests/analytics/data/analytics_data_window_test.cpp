// The snapshot window's purchase and advert views, generator text, pool party and reset, and
// the live events' window hooks and texts.

#include <algorithm>

#include <gtest/gtest.h>

#include "analytics_data_scene.h"
#include "board/grid/board_item_data_handler.h"
#include "board/items/data/board_item_data_assets.h"
#include "board/items/data/board_items_data_so.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_assets.h"
#include "support/source_folders.h"

namespace {

using namespace AnalyticsDataScene;
using namespace Orvyn::Analytics;
using Orvyn::Foundation::RewardData;

// Starts each test with a loaded record and a saved board of 20 empty and 10 filled cells. The
// order in SetUp matters: the base creates the gameplay manager that SaveBoard writes to, and the
// board is in place before the record is loaded and initialised.
class AnalyticsDataWindowTest : public AnalyticsDataTest {
protected:
    void SetUp() override {
        AnalyticsDataTest::SetUp();
        SaveBoard(20, 10);
        StartHandler();
    }
};

TEST_F(AnalyticsDataWindowTest, PurchaseViewsListTheBestSellerFirstAndTellTheStartUpTracker) {
    for (const char* view : {"Shop", "EnergyOffer", "Daily"}) window->OnIapPurchaseView(view);
    // With the file gone, only a new save can bring it back, so the repeated Shop view can be
    // checked for writing nothing.
    ForgetFile();
    window->OnIapPurchaseView("Shop");
    EXPECT_FALSE(Saved()) << "a view already in the window saves nothing";
    window->OnIapPurchaseButtonClick("EnergyOffer", "$4.99");
    window->OnIapPurchaseSuccess("EnergyOffer", "$4.99");
    // The first part is the days since the last purchase; each view then gives its name, the price
    // clicked and the price bought. The currency sign is dropped from "$4.99". Shop and Daily sold
    // nothing and stay in the order they were viewed.
    EXPECT_EQ(window->GetIapDataNsecEvent(), "0&EnergyOffer_4.99_4.99&Shop_0_0&Daily_0_0");
    // The tracker is told of the second Shop view as well, although the window took no notice of
    // it.
    EXPECT_EQ(startup->views, (std::vector<std::string>{"Shop", "EnergyOffer", "Daily", "Shop"}));
}

TEST_F(AnalyticsDataWindowTest, DaysSinceTheLastPurchaseFollowTheGameClockAlone) {
    EXPECT_EQ(window->GetIapDataNsecEvent(), "-1") << "never bought";
    // Neither a view nor a click comes first: the purchase alone makes the entry, with 0 as its
    // clicked price. The decimal comma is read as a point, so "1,99" is written as 1.99.
    window->OnIapPurchaseSuccess("Shop", "1,99");
    // The device clock jumps ten days ahead; the game clock does not move with it.
    clock->SetDeviceUtc(AnchorTime() + Engine::TimeSpan(10, 0, 0, 0));
    EXPECT_EQ(window->GetIapDataNsecEvent(), "0&Shop_0_1.99");
    clock->Advance(Engine::TimeSpan(3, 5, 0, 0));
    // Three days and five hours count as three, since only whole days are written.
    EXPECT_EQ(window->GetIapDataNsecEvent().substr(0, 2), "3&");
}

TEST_F(AnalyticsDataWindowTest, AdvertOffersListTheMostShownFirst) {
    window->OnAdViewShown("OOE");
    for (int i = 0; i < 3; ++i) window->OnAdViewShown("SourceTime");
    window->OnAdButtonClickCount("SourceTime");
    window->OnAdButtonClickCount("DailyDeal");
    // Each entry is the offer, its times shown and its clicks. DailyDeal was clicked without
    // having been shown, so it still gets an entry, and comes last with 0 shown.
    EXPECT_EQ(window->GetAdViewDataNsecEvent(), "SourceTime_3_1&OOE_1_0&DailyDeal_0_1");
}

TEST_F(AnalyticsDataWindowTest, GeneratorChunksListEveryTierUpToTheHighest) {
    Orvyn::Analytics::SnapshotWindowData::SourceTierCounts counts;
    for (auto [source, tier] : std::vector<std::pair<std::string, int>>{{"Oven", 1}, {"Tap", 2}, {"Oven", 3}, {"Oven", 1}})
        Orvyn::Analytics::SnapshotWindowData::IncrementTierCount(counts, source, tier);
    // The Oven has two of tier 1, none of tier 2 and one of tier 3, which gives 2&0&1; the Tap has
    // only one of tier 2, which gives 0&1. The zeros hold the place of the empty tiers, so the
    // position of a number tells its tier.
    EXPECT_EQ(Orvyn::Analytics::SnapshotWindowData::BuildSourceItemsOnBoardNsecData(counts), "Oven&2&0&1_Tap&0&1");
    EXPECT_EQ(Orvyn::Analytics::SnapshotWindowData::BuildSourceItemsOnBoardNsecData({}), "");
    for (auto type : {Orvyn::Persistence::ItemType::Wrapped, Orvyn::Persistence::ItemType::Bubble,
                      Orvyn::Persistence::ItemType::Box})
        EXPECT_TRUE(Orvyn::Analytics::SnapshotWindowData::IsNonCountableCellType(type));
    EXPECT_FALSE(Orvyn::Analytics::SnapshotWindowData::IsNonCountableCellType(Orvyn::Persistence::ItemType::Source));
}

TEST_F(AnalyticsDataWindowTest, PoolPartyOrdersWaitForTheNextSave) {
    EXPECT_EQ(window->GetPoolPartyDataNsecEvent(), "");
    ForgetFile();
    // The negative last argument is written as "Null". Further down 12.7 is written as 12, with
    // its fraction cut off.
    window->SetPoolPartyDataNsecEvent(4, "Start", 30.0, -1.0);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(window->GetPoolPartyDataNsecEvent(), "PoolParty_4_Start_30_Null");
    window->SetPoolPartyDataNsecEvent(3, "End", 30.0, 12.7);
    // The second call replaced the first: the text has one entry, not one for each call.
    EXPECT_EQ(window->GetPoolPartyDataNsecEvent(), "PoolParty_3_End_30_12");
    window->ResetPoolPartyDataNsecEvent();
    EXPECT_EQ(window->GetPoolPartyDataNsecEvent(), "");
}

// Puts something into each kind of window data, resets the window once, then checks which values
// went back to zero and which were kept.
TEST_F(AnalyticsDataWindowTest, ANewWindowEmptiesItsCountsAndKeepsWhatOutlivesIt) {
    window->OnIapPurchaseView("Shop");
    window->OnIapPurchaseSuccess("Shop", "0.99");
    window->OnAdViewShown("OOE");
    tables->BubbleItemSpawnWithAd(3);
    window->OnButtonClick(Orvyn::UI::ButtonName::Coin);
    liveEvents->OnDiceRollScreenViewNsec();
    liveEvents->OnWaveRushRaceStartNsec();
    window->SetPoolPartyDataNsecEvent(2, "Start", 10, -1);
    manager->SubtractRewardValue("Energy", 7, true);

    window->ResetNSecTracking();

    // The Shop entry is gone, but the answer is 0 days and not the "-1" of a player who has not
    // bought.
    EXPECT_EQ(window->GetIapDataNsecEvent(), "0") << "the last purchase time stays";
    EXPECT_EQ(window->GetAdViewDataNsecEvent(), "");
    EXPECT_EQ(Sdk().GetBubbleItemAdData(), "0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0");
    EXPECT_EQ(Sdk().GetButtonClickCount(), "0_0_0_0_0_0_0_0");
    EXPECT_EQ(Sdk().diceRollDataNsecEvent.diceRollScreenViews, 0);
    EXPECT_EQ(Sdk().waveRushDataNsecEvent.raceStarts, 0);
    // The reset leaves the pool party text alone; it has its own reset,
    // ResetPoolPartyDataNsecEvent.
    EXPECT_EQ(window->GetPoolPartyDataNsecEvent(), "PoolParty_2_Start_10_Null");
    EXPECT_EQ(Sdk().nSecCurrencyTracking.size(), 7u);
    // The new window starts from the balance at the reset, which is what the spend of 7 had left,
    // and its own spend begins at zero.
    EXPECT_EQ(Sdk().nSecCurrencyTracking.at("Energy").StartValue, "93");
    EXPECT_EQ(Sdk().nSecCurrencyTracking.at("Energy").Spend, "0");
    // The level table covers a longer span than the window, so its spend of 7 stands.
    EXPECT_EQ(Sdk().levelCurrencyTracking.at("Energy").Spend, "7");
}

// The shipped item catalogue, for item values and generator chains.
class AnalyticsCatalogueTest : public AnalyticsDataWindowTest {
protected:
    // Runs while the scene is being put together, so the catalogue is in its handler before the
    // record starts. The asset root and the registration come before the load, which looks the
    // catalogue up by its address.
    void AddServices(Engine::GameObject* services) override {
        Engine::Assets::SetRoot(TestSourceFolders::Assets());
        Engine::DataAssets::Clear();
        Orvyn::CoreGame::RegisterBoardItemDataAssets();
        auto catalogue = Engine::DataAssets::Load<Orvyn::CoreGame::BoardItemsDataSO>(Orvyn::CoreGame::kCoreBoardItemsDataAddress);
        ASSERT_TRUE(catalogue);
        services->AddComponent<Orvyn::CoreGame::BoardItemDataHandler>()->boardItemsDataSOs = {catalogue};
    }
    // The base takes the scene down first, and only then are the data assets cleared, because the
    // scene's handler was given the catalogue.
    void TearDown() override {
        AnalyticsDataWindowTest::TearDown();
        Engine::DataAssets::Clear();
    }
    static Orvyn::Persistence::CellPlayerData Cell(Orvyn::Persistence::ItemType type, const std::string& itemId) {
        return {type, nlohmann::json{{"itemId", itemId}}.dump()};
    }
};

TEST_F(AnalyticsCatalogueTest, PlacedItemsAddTheirValueToTheBoardEntry) {
    for (const char* id : {"1_Pizza", "3_Pizza", "5_Pizza"}) tables->OnItemSpawn(id);
    tables->OnItemSpawn("NoSuchItem");
    // 21 is the sum for tiers 1, 3 and 5 when a tier is worth twice the one below it: 1 + 4 + 16.
    // The unknown id adds nothing, and the four tables must agree.
    for (auto* table : {&Sdk().levelCurrencyTracking, &Sdk().orderCurrencyTracking, &Sdk().sessionCurrencyTracking,
                        &Sdk().nSecCurrencyTracking})
        EXPECT_EQ(table->at("CUSTOM").Earn, "21");
}

// Only cells 1, 3 and 5 count: two generators of tier 1 and one of tier 3, hence 2&0&1. The pizza
// is no generator, the bubble and the wrapped cell are skipped by their type, and the cell whose
// text is not JSON is passed over without spoiling the rest.
TEST_F(AnalyticsCatalogueTest, TheGeneratorTextCountsGeneratorsByTierAndSkipsWrappedOnes) {
    using Orvyn::Persistence::ItemType;
    Orvyn::Persistence::BoardCells cells;
    cells[1] = Cell(ItemType::Source, "1_FoodTruck");
    cells[2] = Cell(ItemType::Simple, "2_Pizza");
    cells[3] = Cell(ItemType::Source, "3_FoodTruck");
    cells[4] = std::nullopt;
    cells[5] = Cell(ItemType::Source, "1_FoodTruck");
    cells[6] = Cell(ItemType::Bubble, "1_FoodTruck");
    cells[7] = Cell(ItemType::Wrapped, "2_FoodTruck");
    cells[8] = Orvyn::Persistence::CellPlayerData{ItemType::Source, "not json"};
    gameplay->SetBoardData(cells);
    window->RefreshSourceItemsOnBoardNsecData();
    const std::string text = window->GetSourceItemsOnBoardNsecData();
    // Only the ending is compared, which leaves the chain's name in front of the numbers open.
    EXPECT_TRUE(text.ends_with("&2&0&1")) << text;
    // Chunks of different chains are joined by an underscore, so none at all means a single chunk.
    EXPECT_EQ(std::count(text.begin(), text.end(), '_'), 0) << "one chain: " << text;
    ForgetFile();
    window->RefreshSourceItemsOnBoardNsecData();
    EXPECT_FALSE(Saved()) << "an unchanged board saves nothing";
}

// ---- Live events ----

TEST_F(AnalyticsDataWindowTest, CountedHooksIgnoreQuantitiesBelowOneWhereTheyShould) {
    // The file is removed first, so the check after the four refused calls shows that they also
    // wrote nothing.
    ForgetFile();
    liveEvents->OnDiceRollDiceEarnedNsec(DiceRollDiceEarnSource::Core, 0);
    liveEvents->OnDiceRollNotesSpentNsec(-1);
    liveEvents->OnMineBoardToolSpentNsec(0);
    liveEvents->OnMSBMergeOnEventBoardNsec(0);
    EXPECT_FALSE(Saved());
    liveEvents->OnDiceRollDiceEarnedNsec(DiceRollDiceEarnSource::Gems, 5);
    liveEvents->OnDiceRollNotesEarnedNsec(DiceRollNotesEarnSource::CashGrab, 2);
    liveEvents->OnDiceRollIapOfferViewNsec(DiceRollIapOfferViewSource::UserTriggered);
    liveEvents->OnMineBoardToolEarnedNsec(MineBoardToolEarnSource::IAP, 4);
    // The slot machine and tile breaker take any sign.
    liveEvents->OnSlotMachineSpinTokenSpentNsec(3);
    // 3 and -2 add up to the 1 expected below, so a negative quantity takes away from the count.
    liveEvents->OnSlotMachineSpinTokenSpentNsec(-2);
    liveEvents->OnTileBreakerHammerEarnedFreeNsec(-1);
    EXPECT_TRUE(Saved());
    const auto& dice = Sdk().diceRollDataNsecEvent;
    EXPECT_EQ(dice.diceEarnedGems, 5);
    EXPECT_EQ(dice.diceEarnedCore, 0);
    EXPECT_EQ(dice.notesEarnedCashGrab, 2);
    EXPECT_EQ(dice.iapOfferViewsUserTriggered, 1);
    EXPECT_EQ(Sdk().mineBoardDataNsecEvent.miningToolEarnedIap, 4);
    EXPECT_EQ(Sdk().slotMachineDataNsecEvent.spinTokenSpent, 1);
    EXPECT_EQ(Sdk().tileBreakerDataNsecEvent.hammerEarnedFree, -1);
}

TEST_F(AnalyticsDataWindowTest, DiceRewardSumsLeaveTheEventsOwnTokensOut) {
    ForgetFile();
    // Both rewards are tokens of the dice roll itself, so the sum stays empty.
    liveEvents->OnDiceRollRewardsEarnedNsec({RewardData("DiceRoll_Dice", 3), RewardData("DiceRoll_Note", 9)});
    EXPECT_FALSE(Saved()) << "nothing summed, nothing saved";
    liveEvents->OnDiceRollRewardsEarnedNsec(
        {RewardData("DiceRoll_Dice", 3), RewardData("Coin", 100), RewardData("Coin", 20), RewardData("Gem", 0)});
    EXPECT_TRUE(Saved());
    // The two Coin rewards are summed under one key, 100 + 20, and the Gem with quantity 0 leaves
    // no entry.
    EXPECT_EQ(Sdk().diceRollDataNsecEvent.rewardsEarned, (RewardTotals{{"Coin", 120}}));
    liveEvents->OnMSBRewardsEarnedNsec({RewardData("DiceRoll_Dice", 2)});
    EXPECT_EQ(Sdk().msbDataNsecEvent.rewardsEarned, (RewardTotals{{"DiceRoll_Dice", 2}})) << "only the dice roll skips them";
}

// An item of tier n is worth 2 to the power n - 1 items of tier 1, so two of tier 3 give 2 * 4 =
// 8. The doubling stops at 1 << 24, which is what tier 30 gets. An id without a leading tier or
// without the MSB part counts as 0, and so does a quantity of 0.
TEST_F(AnalyticsDataWindowTest, MultiStageBoardItemsCountAsTierOneEquivalents) {
    struct Case {
        const char* id;
        std::int32_t quantity;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"3_Cake_MSB_Main", 2, 8},
        {"30_Cake_MSB_Main", 1, 1 << 24},
        {"Cake_MSB_3", 5, 0},
        {"3_Cake_Main", 5, 0},
        {"2_Cake_MSB_Main", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The hook adds to the counter, so it is cleared to keep one case out of the next.
        Sdk().msbDataNsecEvent.t1ItemsEarnedDiscovery = 0;
        liveEvents->TrackMSBItemEarnedNsec(RewardData(c.id, c.quantity), MSBItemEarnSource::Discovery);
        EXPECT_EQ(Sdk().msbDataNsecEvent.t1ItemsEarnedDiscovery, c.expected);
    }
}

TEST_F(AnalyticsDataWindowTest, EventTextsWriteNegativeMinutesAndScoresAsZero) {
    liveEvents->OnWaveRushPopupViewNsec();
    // The first two numbers are the counted popup view and race starts. Of the arguments, the 0 is
    // raised to 1 and the -3 to 0, while 10 and 12 pass unchanged.
    EXPECT_EQ(liveEvents->GetWaveRushDataNsecEvent(0, -3, 10, 12), "1_0_1_0_10_12");
    EXPECT_EQ(liveEvents->GetWaveRushDataNsecEvent(4, 7, -1, -2), "1_0_4_7_0_0");

    liveEvents->OnMineBoardToolSpentNsec(2);
    const std::string dig = liveEvents->GetMineBoardDataNsecEvent("Dig1", 1700000000, -5, 2, 3, 4, 6, 9);
    EXPECT_TRUE(dig.starts_with("Dig1_1700000000_0_2_3_4_")) << dig;
    // The 2 is the tool spending counted above and the 6 is an argument of the call, so counted
    // and passed values meet in one group.
    EXPECT_NE(dig.find("_0&0&0&2&6_"), std::string::npos) << dig;

    liveEvents->OnMSBBoardViewNsec();
    const std::string msb = liveEvents->GetMSBDataNsecEvent("Msb1", 1700000000, -1, 1, 5, 3, 2);
    // The -1 is written as 0, and the last 1 shown is the board view counted just before.
    EXPECT_TRUE(msb.starts_with("Msb1_1700000000_0_1_0&0&0_5_3_2_1_")) << msb;

    liveEvents->OnDiceRollDiceRolledNsec(4);
    const std::string dice = liveEvents->GetDiceRollDataNsecEvent(7, -2, 3, 11, 12);
    EXPECT_EQ(dice.substr(0, 6), "7_0_3_") << dice;
    EXPECT_EQ(std::count(dice.begin(), dice.end(), '_'), 12) << "thirteen parts: " << dice;
}

TEST_F(AnalyticsDataWindowTest, RecordHooksSaveOnlyWhenTheRecordTookSomething) {
    ForgetFile();
    // An empty list and a reward of quantity 0 both leave the record as it was, so neither may
    // write the file.
    liveEvents->OnSlotMachineRewardsEarnedNsec({});
    liveEvents->OnSeasonPassFreeRewardsEarnedNsec({RewardData("Coin", 0)});
    EXPECT_FALSE(Saved());
    // The argument true lands in popupOpenedAuto, as the check at the end shows.
    liveEvents->OnAdPassPopupOpenedNsec(true);
    liveEvents->OnAdPassAdWatchedNsec();
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Sdk().adPassDataNsecEvent.popupOpenedAuto, 1);
    EXPECT_EQ(Sdk().adPassDataNsecEvent.adsWatched, 1);
}

}  // namespace
