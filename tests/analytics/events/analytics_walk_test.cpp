// The analytics of the shipped game: what the start, the play button, a completed level, the
// first-time tutorial, the rate-us popup, the storage bar and the level-up popup send, read
// back from the analytics services' files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/events/analytics_currency_range_finder.h"
#include "analytics/events/economy_analytics_handlers.h"
#include "analytics/events/level_analytics_handlers.h"
#include "analytics/events/sent_events.h"
#include "board/guidance/item_info_view.h"
#include "content/levels/core_level_manager.h"
#include "content/levels/level_complete_view.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/normal_order_view.h"
#include "economy/storage/storage_mini_view.h"
#include "foundation/time/time_handler.h"
#include "gameflow/home/top_view.h"
#include "gameflow/shell/language_selection_view.h"
#include "gameflow/shell/rate_us_popup.h"
#include "gameflow/shell/rate_us_popup_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/level_loop.h"
#include "ui/xp/reputation_popup.h"
#include "ui/xp/xp_neighbours.h"

using namespace LevelLoop;
using Lines = std::vector<std::string>;
using SentEvents::SentStartingWith;

namespace {

// The level loop's player: a saved board at a level, the cards served and the level claimed by
// taps on their drawn buttons.
class AnalyticsWalkTest : public LevelLoop::LevelLoopTest {
protected:
    // Asks the running game's own range finder, so the expected labels follow the configured
    // buckets. Without a finder the text returned makes the comparison fail with a readable
    // message instead of a crash.
    std::string Bucket(const std::string& currency) const {
        auto* ranges = game->FindOne<Orvyn::Analytics::AnalyticsCurrencyRangeFinder>();
        return ranges ? ranges->GetRangeOfCurrency(currency) : "no range finder";
    }
};

}  // namespace

TEST_F(AnalyticsWalkTest, TheStartReportsTheNetworkAndThePlayButtonThePlayersPurse) {
    BootToTheMap();
    EXPECT_EQ(SentStartingWith("kv NetworkStatusAtStart"), (Lines{"kv NetworkStatusAtStart(status=ON)"}));

    OpenTheBoard();
    auto* time = game->FindOne<Orvyn::Foundation::TimeHandler>();
    auto* rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
    ASSERT_NE(time, nullptr);
    ASSERT_NE(rewards, nullptr);
    // Built from the live state after the board has opened, so the test holds whatever session
    // number, levels and balances the boot produces. The balance behind StarRange is the one
    // called "Leaf".
    const std::string expected = "kv PlayClick(SessionNumber=" + std::to_string(time->playerSessionCount.Value()) +
                                 ",Xp_Level_No=" + std::to_string(rewards->GetRewardValue("XP Level")) +
                                 ",Level_No=" + std::to_string(game->CurrentCoreGameLevel()) +
                                 ",EnergyRange=" + Bucket("Energy") + ",CoinRange=" + Bucket("Coin") +
                                 ",GemRange=" + Bucket("Gem") + ",StarRange=" + Bucket("Leaf") + ")";
    EXPECT_EQ(SentStartingWith("kv PlayClick"), (Lines{expected}));
    // The comparison above would also pass if a label were empty on both sides, so this looks for
    // a range key followed directly by a comma.
    EXPECT_EQ(expected.find("Range=,"), std::string::npos) << "every currency has its buckets: " << expected;
}

TEST_F(AnalyticsWalkTest, OfflineAtTheStartTheNetworkStatusIsOffBehindThePopup) {
    // Has to be set before booting, since the status is reported at the start. The test waits a
    // fixed four seconds instead of waiting for the map.
    online = false;
    Boot();
    Seconds(4);
    EXPECT_EQ(SentStartingWith("kv NetworkStatusAtStart"), (Lines{"kv NetworkStatusAtStart(status=OFF)"}));
}

TEST_F(AnalyticsWalkTest, ACompletedLevelSendsItsLevelAndBubbleSummaries) {
    SaveBoardAtLevel(1);
    BootToTheMap();
    OpenTheBoard();
    ServeEveryOrder();
    // Serving the last order does not show the popup at once, so the game is stepped until it
    // appears, for at most five seconds. The events are read before the level is claimed, hence
    // level 1 in the lines below.
    ASSERT_TRUE(StepUntil([&] { return PopupShown(); }, 5.0));
    EXPECT_EQ(SentStartingWith("design Level_Complete"), (Lines{"design Level_Complete:1"}));
    // Counts of zero are sent as well, so a level without bubbles still leaves its two summaries
    // here and four design values below.
    EXPECT_EQ(SentStartingWith("kv Bubble_"), (Lines{"kv Bubble_Spawned_By_Level(Level_No=1,Ad=0,Gem=0)",
                                                      "kv Bubble_Claimed_By_Level(Level_No=1,Ad=0,Gem=0)"}));
    EXPECT_EQ(SentStartingWith("design Bubble_"),
              (Lines{"design Bubble_Spawned_By_Level:1:Ad=0.0", "design Bubble_Spawned_By_Level:1:Gem=0.0",
                     "design Bubble_Claimed_By_Level:1:Ad=0.0", "design Bubble_Claimed_By_Level:1:Gem=0.0"}));
    EXPECT_EQ(SentStartingWith("design RewardAd_Impression_Per_Level"), (Lines{"design RewardAd_Impression_Per_Level:1=0.0"}));
}

TEST_F(AnalyticsWalkTest, TheRateUsPopupReportsItsOpening) {
    SaveBoardAtLevel(1);
    auto options = Options();
    // Copied out before the hook is replaced, because the new hook must still run the fixture's
    // own one first. Leaving that call out would drop the content it adds.
    auto own = options.extraMainSceneContent;
    options.extraMainSceneContent = [own](Orvyn::CoreGame::MainSceneParts& parts) {
        own(parts);
        auto* rateUs = parts.services->GetComponentInChildren<Orvyn::CoreGame::RateUsPopupManager>(true);
        // A failed assertion inside this lambda leaves the lambda and not the test, but it does
        // keep the next line from using a null pointer.
        ASSERT_NE(rateUs, nullptr);
        // With an interval of 1 the single level played here is enough to bring up the popup.
        rateUs->_everyLevel = 1;
    };
    Boot(options);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    OpenTheBoard();
    ServeEveryOrder();
    // The claim moves the player on, so the popup opens on level 2 and the event carries
    // Level_No=2 although level 1 was played.
    ClaimTheLevel();
    auto* rateUs = game->FindOne<Orvyn::CoreGame::RateUsPopup>();
    ASSERT_NE(rateUs, nullptr);
    ASSERT_TRUE(StepUntil([&] { return rateUs->gameObject()->activeInHierarchy(); }, 5.0));
    EXPECT_EQ(SentStartingWith("kv RateUs_Show"), (Lines{"kv RateUs_Show(Level_No=2)"}));
}

TEST_F(AnalyticsWalkTest, TheFirstTimeTutorialReportsItsFirstStep) {
    auto* language = BootToTheLanguagePicker();
    ASSERT_NE(language, nullptr);
    Click(ButtonUnder(language, "Apply"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    // Further steps may have started within the two seconds, so the first line is checked and not
    // the whole list. The assertion guards front(), which must not be called on an empty vector.
    const Lines steps = SentStartingWith("kv TutorialStep_Start");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "kv TutorialStep_Start(Category=FTUE,StepCount=1)");
    EXPECT_EQ(SentStartingWith("design TutorialStep_Start:FTUE:1"), (Lines{"design TutorialStep_Start:FTUE:1"}));
}

TEST_F(AnalyticsWalkTest, AMergeReportsTheNewItemAndTheInfoButtonItsPopup) {
    // Two equal items in the cells keyed "13" and "14", which are the cells (1, 3) and (1, 4) of
    // the drag below. Each item's data is JSON stored as a string inside the JSON, hence the inner
    // dump.
    const nlohmann::json cells = {
        {"13", {{"itemType", 1}, {"data", nlohmann::json{{"itemId", "1_Pizza"}}.dump()}}},
        {"14", {{"itemType", 1}, {"data", nlohmann::json{{"itemId", "1_Pizza"}}.dump()}}}};
    // Written before the boot so that the game loads this board. The levelNo of 2 is the Level_No
    // expected in both events.
    WriteGameData("CoreGamePlayDataManager",
                  nlohmann::json{{"levelData", {{"levelNo", 2}, {"servedOrderIdList", nlohmann::json::array()}}},
                                 {"boardData", cells},
                                 {"storageData", nullptr},
                                 {"welcomeBackDayOrderData", nullptr},
                                 {"welcomeBackSessionOrderData", nullptr}}
                      .dump());
    BootToTheMap();
    OpenTheBoard();
    // Dropping an item on its equal merges them in the target cell: two 1_Pizza become one 2_Pizza
    // at (1, 4). The assertion separates a failed merge from an event that was not sent.
    DragCell(1, 3, 1, 4);
    ASSERT_EQ(IdAt(1, 4), "2_Pizza");
    // The search text includes the item id, so discoveries of other items do not disturb the count
    // of one.
    EXPECT_EQ(SentStartingWith("kv Item_Discovered(ItemId=2_Pizza"), (Lines{"kv Item_Discovered(ItemId=2_Pizza,Level_No=2)"}));

    // The tap selects the merged item, which the info view then shows; its button reports that
    // item's id.
    TapCell(1, 4);
    Click(ButtonUnder(game->FindOne<Orvyn::CoreGame::ItemInfoView>(), "InfoButton"), kDt);
    Seconds(1);
    EXPECT_EQ(SentStartingWith("kv InfoPopupShow"), (Lines{"kv InfoPopupShow(Location=MiniItemInfoView,Level_No=2,ItemId=2_Pizza)"}));
}

// The storage reports through the catalogue's handler, under its names and keys.
TEST_F(AnalyticsWalkTest, TheStorageButtonIsReportedByTheStorageHandler) {
    SaveBoardAtLevel(3);
    BootToTheMap();
    OpenTheBoard();
    using Orvyn::CoreGame::StorageSystem::IStorageSystemAnalyticsHandler;
    // Looks the handler up by the interface the storage uses and checks which class answers. A
    // null result covers both no handler at all and one of another class.
    EXPECT_NE(
        dynamic_cast<Orvyn::Analytics::StorageSystemAnalyticsHandler*>(game->FindOne<IStorageSystemAnalyticsHandler>()),
        nullptr)
        << "the storage sends its events itself";
    auto* bar = game->FindOne<Orvyn::CoreGame::StorageSystem::StorageMiniView>();
    ASSERT_NE(bar, nullptr);
    Click(ButtonUnder(bar, "StorageButton"), kDt);
    Seconds(1);
    // The prefix also matches the StoragePurchase events, so the single line shows that a click
    // alone reports no purchase.
    EXPECT_EQ(SentStartingWith("kv Storage"), (Lines{"kv Storage_Click(Level_No=3)"}));
}

// The level-up popup's opening and collection reach the level handler, whose experience
// reports are hooks that send nothing of their own.
TEST_F(AnalyticsWalkTest, TheLevelUpPopupReachesTheLevelHandlerAndSendsNoEventOfItsOwn) {
    // The bar has to be full in the save, so that the tap on the star further down opens the
    // level-up popup.
    SaveFullExperienceBar();
    BootToTheMap();
    // The popup's interface must lead to the level handler; otherwise the silence checked at the
    // end would say nothing about that handler.
    EXPECT_NE(
        dynamic_cast<Orvyn::Analytics::LevelAnalyticsHandler*>(game->FindOne<Orvyn::UI::IExperienceAnalyticsHandler>()),
        nullptr);
    auto* popup = game->FindOne<Orvyn::UI::ReputationPopup>();
    auto* top = game->FindOne<Orvyn::CoreGame::TopView>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(top, nullptr);
    TapOn(ButtonUnder(top->xpView.get(), "Star"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
    TapOn(popup->_collectButton.get(), kDt);
    Seconds(3);
    // Shows that the reward was really collected. Without it the two checks below could pass
    // merely because the popup was not used.
    EXPECT_EQ(game->FindOne<Orvyn::Persistence::RewardDataManager>()->GetRewardValue("XP Level"), 2);
    // The prefix covers the handler's ChefHat names for opening and collecting alike, in this
    // stream and, below, in the design stream.
    EXPECT_TRUE(SentStartingWith("kv ChefHat").empty());
    EXPECT_TRUE(SentStartingWith("design ChefHat").empty());
}
