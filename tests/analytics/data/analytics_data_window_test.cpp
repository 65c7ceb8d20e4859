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

class AnalyticsDataWindowTest : public AnalyticsDataTest {
protected:
    void SetUp() override {
        AnalyticsDataTest::SetUp();
        SaveBoard(20, 10);
        StartHandler();
    }
};

TEST_F(AnalyticsDataWindowTest, PurchaseViewsListTheBestSellerFirstAndTellTheStartUpTracker) {
    for (const char* view : {"Shop", "EnergyOffer", "Daily"}) handler->OnIapPurchaseView(view);
    ForgetFile();
    handler->OnIapPurchaseView("Shop");
    EXPECT_FALSE(Saved()) << "a view already in the window saves nothing";
    handler->OnIapPurchaseButtonClick("EnergyOffer", "$4.99");
    handler->OnIapPurchaseSuccess("EnergyOffer", "$4.99");
    EXPECT_EQ(handler->GetIapDataNsecEvent(), "0&EnergyOffer_4.99_4.99&Shop_0_0&Daily_0_0");
    EXPECT_EQ(startup->views, (std::vector<std::string>{"Shop", "EnergyOffer", "Daily", "Shop"}));
}

TEST_F(AnalyticsDataWindowTest, DaysSinceTheLastPurchaseFollowTheGameClockAlone) {
    EXPECT_EQ(handler->GetIapDataNsecEvent(), "-1") << "never bought";
    handler->OnIapPurchaseSuccess("Shop", "1,99");
    // The device clock jumps ten days ahead; the game clock does not move with it.
    clock->SetDeviceUtc(AnchorTime() + Engine::TimeSpan(10, 0, 0, 0));
    EXPECT_EQ(handler->GetIapDataNsecEvent(), "0&Shop_0_1.99");
    clock->Advance(Engine::TimeSpan(3, 5, 0, 0));
    EXPECT_EQ(handler->GetIapDataNsecEvent().substr(0, 2), "3&");
}

TEST_F(AnalyticsDataWindowTest, AdvertOffersListTheMostShownFirst) {
    handler->OnAdViewShown("OOE");
    for (int i = 0; i < 3; ++i) handler->OnAdViewShown("SourceTime");
    handler->OnAdButtonClickCount("SourceTime");
    handler->OnAdButtonClickCount("DailyDeal");
    EXPECT_EQ(handler->GetAdViewDataNsecEvent(), "SourceTime_3_1&OOE_1_0&DailyDeal_0_1");
}

TEST_F(AnalyticsDataWindowTest, GeneratorChunksListEveryTierUpToTheHighest) {
    AnalyticsDataHandler::SourceTierCounts counts;
    for (auto [source, tier] : std::vector<std::pair<std::string, int>>{{"Oven", 1}, {"Tap", 2}, {"Oven", 3}, {"Oven", 1}})
        AnalyticsDataHandler::IncrementTierCount(counts, source, tier);
    EXPECT_EQ(AnalyticsDataHandler::BuildSourceItemsOnBoardNsecData(counts), "Oven&2&0&1_Tap&0&1");
    EXPECT_EQ(AnalyticsDataHandler::BuildSourceItemsOnBoardNsecData({}), "");
    for (auto type : {Orvyn::Persistence::ItemType::Wrapped, Orvyn::Persistence::ItemType::Bubble,
                      Orvyn::Persistence::ItemType::Box})
        EXPECT_TRUE(AnalyticsDataHandler::IsNonCountableCellType(type));
    EXPECT_FALSE(AnalyticsDataHandler::IsNonCountableCellType(Orvyn::Persistence::ItemType::Source));
}

TEST_F(AnalyticsDataWindowTest, PoolPartyOrdersWaitForTheNextSave) {
    EXPECT_EQ(handler->GetPoolPartyDataNsecEvent(), "");
    ForgetFile();
    handler->SetPoolPartyDataNsecEvent(4, "Start", 30.0, -1.0);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(handler->GetPoolPartyDataNsecEvent(), "PoolParty_4_Start_30_Null");
    handler->SetPoolPartyDataNsecEvent(3, "End", 30.0, 12.7);
    EXPECT_EQ(handler->GetPoolPartyDataNsecEvent(), "PoolParty_3_End_30_12");
    handler->ResetPoolPartyDataNsecEvent();
    EXPECT_EQ(handler->GetPoolPartyDataNsecEvent(), "");
}

TEST_F(AnalyticsDataWindowTest, ANewWindowEmptiesItsCountsAndKeepsWhatOutlivesIt) {
    handler->OnIapPurchaseView("Shop");
    handler->OnIapPurchaseSuccess("Shop", "0.99");
    handler->OnAdViewShown("OOE");
    handler->BubbleItemSpawnWithAd(3);
    handler->OnButtonClick(Orvyn::UI::ButtonName::Coin);
    handler->OnDiceRollScreenViewNsec();
    handler->OnWaveRushRaceStartNsec();
    handler->SetPoolPartyDataNsecEvent(2, "Start", 10, -1);
    manager->SubtractRewardValue("Energy", 7, true);

    handler->ResetNSecTracking();

    EXPECT_EQ(handler->GetIapDataNsecEvent(), "0") << "the last purchase time stays";
    EXPECT_EQ(handler->GetAdViewDataNsecEvent(), "");
    EXPECT_EQ(Sdk().GetBubbleItemAdData(), "0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0");
    EXPECT_EQ(Sdk().GetButtonClickCount(), "0_0_0_0_0_0_0_0");
    EXPECT_EQ(Sdk().diceRollDataNsecEvent.diceRollScreenViews, 0);
    EXPECT_EQ(Sdk().waveRushDataNsecEvent.raceStarts, 0);
    EXPECT_EQ(handler->GetPoolPartyDataNsecEvent(), "PoolParty_2_Start_10_Null");
    EXPECT_EQ(Sdk().nSecCurrencyTracking.size(), 7u);
    EXPECT_EQ(Sdk().nSecCurrencyTracking.at("Energy").StartValue, "93");
    EXPECT_EQ(Sdk().nSecCurrencyTracking.at("Energy").Spend, "0");
    EXPECT_EQ(Sdk().levelCurrencyTracking.at("Energy").Spend, "7");
}

// The shipped item catalogue, for item values and generator chains.
class AnalyticsCatalogueTest : public AnalyticsDataWindowTest {
protected:
    void AddServices(Engine::GameObject* services) override {
        Engine::Assets::SetRoot(TestSourceFolders::Assets());
        Engine::DataAssets::Clear();
        Orvyn::CoreGame::RegisterBoardItemDataAssets();
        auto catalogue = Engine::DataAssets::Load<Orvyn::CoreGame::BoardItemsDataSO>(Orvyn::CoreGame::kCoreBoardItemsDataAddress);
        ASSERT_TRUE(catalogue);
        services->AddComponent<Orvyn::CoreGame::BoardItemDataHandler>()->boardItemsDataSOs = {catalogue};
    }
    void TearDown() override {
        AnalyticsDataWindowTest::TearDown();
        Engine::DataAssets::Clear();
    }
    static Orvyn::Persistence::CellPlayerData Cell(Orvyn::Persistence::ItemType type, const std::string& itemId) {
        return {type, nlohmann::json{{"itemId", itemId}}.dump()};
    }
};

TEST_F(AnalyticsCatalogueTest, PlacedItemsAddTheirValueToTheBoardEntry) {
    for (const char* id : {"1_Pizza", "3_Pizza", "5_Pizza"}) handler->OnItemSpawn(id);
    handler->OnItemSpawn("NoSuchItem");
    for (auto* table : {&Sdk().levelCurrencyTracking, &Sdk().orderCurrencyTracking, &Sdk().sessionCurrencyTracking,
                        &Sdk().nSecCurrencyTracking})
        EXPECT_EQ(table->at("CUSTOM").Earn, "21");
}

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
    handler->RefreshSourceItemsOnBoardNsecData();
    const std::string text = handler->GetSourceItemsOnBoardNsecData();
    EXPECT_TRUE(text.ends_with("&2&0&1")) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '_'), 0) << "one chain: " << text;
    ForgetFile();
    handler->RefreshSourceItemsOnBoardNsecData();
    EXPECT_FALSE(Saved()) << "an unchanged board saves nothing";
}

// ---- Live events ----

TEST_F(AnalyticsDataWindowTest, CountedHooksIgnoreQuantitiesBelowOneWhereTheyShould) {
    ForgetFile();
    handler->OnDiceRollDiceEarnedNsec(DiceRollDiceEarnSource::Core, 0);
    handler->OnDiceRollNotesSpentNsec(-1);
    handler->OnMineBoardToolSpentNsec(0);
    handler->OnMSBMergeOnEventBoardNsec(0);
    EXPECT_FALSE(Saved());
    handler->OnDiceRollDiceEarnedNsec(DiceRollDiceEarnSource::Gems, 5);
    handler->OnDiceRollNotesEarnedNsec(DiceRollNotesEarnSource::CashGrab, 2);
    handler->OnDiceRollIapOfferViewNsec(DiceRollIapOfferViewSource::UserTriggered);
    handler->OnMineBoardToolEarnedNsec(MineBoardToolEarnSource::IAP, 4);
    // The slot machine and tile breaker take any sign.
    handler->OnSlotMachineSpinTokenSpentNsec(3);
    handler->OnSlotMachineSpinTokenSpentNsec(-2);
    handler->OnTileBreakerHammerEarnedFreeNsec(-1);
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
    handler->OnDiceRollRewardsEarnedNsec({RewardData("DiceRoll_Dice", 3), RewardData("DiceRoll_Note", 9)});
    EXPECT_FALSE(Saved()) << "nothing summed, nothing saved";
    handler->OnDiceRollRewardsEarnedNsec({RewardData("DiceRoll_Dice", 3), RewardData("Coin", 100), RewardData("Coin", 20),
                                          RewardData("Gem", 0)});
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Sdk().diceRollDataNsecEvent.rewardsEarned, (RewardTotals{{"Coin", 120}}));
    handler->OnMSBRewardsEarnedNsec({RewardData("DiceRoll_Dice", 2)});
    EXPECT_EQ(Sdk().msbDataNsecEvent.rewardsEarned, (RewardTotals{{"DiceRoll_Dice", 2}})) << "only the dice roll skips them";
}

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
        Sdk().msbDataNsecEvent.t1ItemsEarnedDiscovery = 0;
        handler->TrackMSBItemEarnedNsec(RewardData(c.id, c.quantity), MSBItemEarnSource::Discovery);
        EXPECT_EQ(Sdk().msbDataNsecEvent.t1ItemsEarnedDiscovery, c.expected);
    }
}

TEST_F(AnalyticsDataWindowTest, EventTextsWriteNegativeMinutesAndScoresAsZero) {
    handler->OnWaveRushPopupViewNsec();
    EXPECT_EQ(handler->GetWaveRushDataNsecEvent(0, -3, 10, 12), "1_0_1_0_10_12");
    EXPECT_EQ(handler->GetWaveRushDataNsecEvent(4, 7, -1, -2), "1_0_4_7_0_0");

    handler->OnMineBoardToolSpentNsec(2);
    const std::string dig = handler->GetMineBoardDataNsecEvent("Dig1", 1700000000, -5, 2, 3, 4, 6, 9);
    EXPECT_TRUE(dig.starts_with("Dig1_1700000000_0_2_3_4_")) << dig;
    EXPECT_NE(dig.find("_0&0&0&2&6_"), std::string::npos) << dig;

    handler->OnMSBBoardViewNsec();
    const std::string msb = handler->GetMSBDataNsecEvent("Msb1", 1700000000, -1, 1, 5, 3, 2);
    EXPECT_TRUE(msb.starts_with("Msb1_1700000000_0_1_0&0&0_5_3_2_1_")) << msb;

    handler->OnDiceRollDiceRolledNsec(4);
    const std::string dice = handler->GetDiceRollDataNsecEvent(7, -2, 3, 11, 12);
    EXPECT_EQ(dice.substr(0, 6), "7_0_3_") << dice;
    EXPECT_EQ(std::count(dice.begin(), dice.end(), '_'), 12) << "thirteen parts: " << dice;
}

TEST_F(AnalyticsDataWindowTest, RecordHooksSaveOnlyWhenTheRecordTookSomething) {
    ForgetFile();
    handler->OnSlotMachineRewardsEarnedNsec({});
    handler->OnSeasonPassFreeRewardsEarnedNsec({RewardData("Coin", 0)});
    EXPECT_FALSE(Saved());
    handler->OnAdPassPopupOpenedNsec(true);
    handler->OnAdPassAdWatchedNsec();
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Sdk().adPassDataNsecEvent.popupOpenedAuto, 1);
    EXPECT_EQ(Sdk().adPassDataNsecEvent.adsWatched, 1);
}

}  // namespace
