// The remote rows and the dated window of a run, and the data asset's look-ups: themes, the
// reward road in force, rings by board stage, dice by order tier, the gem ladder, the card draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/dice_roll/dice_roll_event_data.h"
#include "features/dice_roll/dice_roll_remote_config.h"
#include "dice_roll_scene.h"
#include "support/engine_fixture.h"

namespace {

using namespace Orvyn::Feature::DiceRollEvent;
using DiceRollScene::Ring;
using DiceRollScene::ScriptedRandom;
using Engine::DateTime;
using Orvyn::Foundation::RewardData;

// Fixes the year and month of the runs below, so the cases differ only in day and time.
DateTime March(int day, int hour, int minute = 0, int second = 0) { return DateTime(2027, 3, day, hour, minute, second); }

class DiceRollRemoteConfigTest : public EngineTest {
protected:
    // Each call creates a new object and component, so one text's result cannot leak into the
    // next; the reference stays valid after the call because the scene holds the component.
    static DiceRollRemoteConfig& Config(const std::string& text) {
        auto* config = Engine::GameObject::Create("DiceRollRemoteConfig")->AddComponent<DiceRollRemoteConfig>();
        config->Init(text);
        return *config;
    }
};

TEST_F(DiceRollRemoteConfigTest, RowsAreReadWithoutRegardToCaseAndAnUnknownVariantTakesTheFirst) {
    // No A/B handler: the player's variant counts as "CONTROL"; "AB2" is named by no row either.
    DiceRollRemoteConfig& config = Config(
        R"([{"abtesttype":"AB1","isEnable":true},{"ABTestType":"AB2","ISENABLE":true,"UnlockLevel":7,"extra":1,)"
        R"("dateconfigs":[{"EVENTID":3,"startdate":"01/03/2027","endDate":"02/03/2027"}]}])");
    ASSERT_EQ(config.configDataList.size(), 2u);
    // Read from "UnlockLevel", a spelling unlike the field's own; the unknown key "extra" in the
    // same row is ignored.
    EXPECT_EQ(config.configDataList[1].unlockLevel, 7);
    ASSERT_EQ(config.configDataList[1].dateConfigs.size(), 1u);
    EXPECT_EQ(config.configDataList[1].dateConfigs[0].eventId, 3);
    ASSERT_TRUE(config.configData);
    // No row is named "CONTROL", so the first row is taken, not the second, although that one has
    // the run.
    EXPECT_EQ(config.configData->ABTestType, "AB1");
    // Missing fields: false, 0, no runs.
    EXPECT_TRUE(config.configData->isEnable);
    EXPECT_EQ(config.configData->unlockLevel, 0);
    EXPECT_TRUE(config.configData->dateConfigs.empty());
    EXPECT_EQ(config.GetABTestType().size(), 3u);

    // An empty list and a text that is no JSON both leave no configuration at all, rather than one
    // filled with defaults.
    EXPECT_FALSE(Config("[]").configData);
    EXPECT_FALSE(Config("not json").configData);
}

TEST_F(DiceRollRemoteConfigTest, TheDatedWindowHoldsItsBoundsToTheSecond) {
    // The two runs have the same start and end, written day first with slashes or dashes in one
    // and in ISO form in the other, with and without seconds. They differ only in the
    // announcement: 24 hours before the start, or none.
    DiceRollRemoteConfig& config = Config(
        R"([{"ABTestType":"CONTROL","isEnable":true,"dateConfigs":[)"
        R"({"eventId":1,"announcementHour":24,"startDate":"10/03/2027 12:00","endDate":"12-03-2027 12:00:00"},)"
        R"({"eventId":2,"announcementHour":0,"startDate":"2027-03-10T12:00:00","endDate":"2027-03-12T12:00"}]}])");
    const DiceRollRemoteDate& run = config.configData->dateConfigs[0];
    const DiceRollRemoteDate& unannounced = config.configData->dateConfigs[1];
    // At most one of the three holds at a time, and at some instants none does.
    struct Case {
        DateTime now;
        bool announced, active, ended;
    };
    // The announcement begins 24 hours before 10 March 12:00, so at 9 March 12:00, and that first
    // second counts. The start and end themselves belong to no state: at exactly 12:00 on the 10th
    // or the 12th all three are false, and one second later the run is active or ended.
    for (const Case& c : std::vector<Case>{{March(9, 11, 59, 59), false, false, false},
                                           {March(9, 12), true, false, false},
                                           {March(10, 11, 59, 59), true, false, false},
                                           {March(10, 12), false, false, false},
                                           {March(10, 12, 0, 1), false, true, false},
                                           {March(12, 11, 59, 59), false, true, false},
                                           {March(12, 12), false, false, false},
                                           {March(12, 12, 0, 1), false, false, true}}) {
        const std::string when = c.now.ToIsoString();
        EXPECT_EQ(run.IsAnnounced(c.now), c.announced) << when;
        EXPECT_EQ(run.IsActive(c.now), c.active) << when;
        EXPECT_EQ(run.IsEnded(c.now), c.ended) << when;
        // With zero hours there is no announcement at any of these times, though the run is active
        // in the same window.
        EXPECT_FALSE(unannounced.IsAnnounced(c.now)) << when;
        EXPECT_EQ(unannounced.IsActive(c.now), c.active) << when;
    }
}

TEST_F(DiceRollRemoteConfigTest, ARunWhoseDateDoesNotReadIsSwitchedOffWithOneWarning) {
    Engine::LogCapture capture;
    DiceRollRemoteConfig& config = Config(
        R"([{"ABTestType":"CONTROL","isEnable":true,"unlockLevel":-4,"dateConfigs":[)"
        R"({"eventId":1,"announcementHour":24,"startDate":"March 10, 2027","endDate":"12/03/2027"},)"
        R"({"eventId":2,"announcementHour":-3,"startDate":"10/03/2027","endDate":"12/03/2027"}]}])");
    const DiceRollRemoteDate& off = config.configData->dateConfigs[0];
    EXPECT_TRUE(off.IsSwitchedOff());
    // One instant before, one inside and one after the dates as written: a switched-off run is in
    // no state, so it is not taken for an ended one either.
    for (const DateTime now : {March(9, 12), March(11, 0), March(20, 0)})
        EXPECT_FALSE(off.IsAnnounced(now) || off.IsActive(now) || off.IsEnded(now));
    EXPECT_TRUE(capture.Contains("the remote startDate of the run 1 \"March 10, 2027\" is no date", Engine::LogLevel::Warning));
    // The other run keeps running; its negative hours and the row's negative level read 0.
    EXPECT_TRUE(config.configData->dateConfigs[1].IsActive(March(11, 0)));
    EXPECT_EQ(config.configData->dateConfigs[1].announcementHour, 0);
    EXPECT_EQ(config.configData->unlockLevel, 0);
    // One each for the unreadable date, the negative announcement hours and the negative unlock
    // level.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 3u);
}

class DiceRollEventDataTest : public ::testing::Test {
protected:
    DiceRollEventData data;
    void SetUp() override {
        // Tiers 1, 2 and 3 pay 1, 2 and 4 dice; the last amount breaks the pattern, so a test can
        // tell the row's value from the tier number.
        data.diceRollOrderData.orderTierRewardConfigs = {{1, RewardData("DiceRoll_Dice", 1)},
                                                         {2, RewardData("DiceRoll_Dice", 2)},
                                                         {3, RewardData("DiceRoll_Dice", 4)}};
        // Five steps costing 10, 20, 30, 40 and 50 gems.
        for (int i = 1; i <= 5; ++i) data.diceGemPriceConfigs.push_back({10, 10 * i});
        // The first number is the board stage and the second scales the rewards: the first tile
        // pays 10 on stage 0 and 30 on stage 2.
        data.diceRollTileDataSO.stageWiseTileData = {Ring(0, 1), Ring(1, 2), Ring(2, 3)};
        data.eventThemeData = {EventThemeData{}, EventThemeData{}};
        data.eventThemeData[0].themeId = "spring";
        data.eventThemeData[1].themeId = "summer";
    }
};

TEST_F(DiceRollEventDataTest, OrderTiersFallBackToTheLastRowAndTheLadderToItsLastEntry) {
    // Tiers 5 and 40 have no row and take the last one, 4 dice.
    for (const auto& [tiers, dice] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 4}, {5, 4}, {40, 4}}) {
        const std::optional<RewardData> reward = data.GetRewardAccordingToOrder(tiers);
        ASSERT_TRUE(reward) << tiers;
        EXPECT_EQ(reward->quantity, dice) << tiers;
    }
    // Only tiers above the table fall back; 0 gives no reward.
    EXPECT_FALSE(data.GetRewardAccordingToOrder(0));
    // The count is used as an index from zero: 0 costs 10, 4 costs 50, and from 5 on the last
    // price stays.
    for (const auto& [count, gems] : std::vector<std::pair<int, int>>{{0, 10}, {4, 50}, {5, 50}, {12, 50}})
        EXPECT_EQ(data.GetDiceGemPriceConfig(count).gemCost, gems) << count;
}

TEST_F(DiceRollEventDataTest, RingsAreFreshCopiesAndAnUnknownStageTakesTheFirst) {
    // No ring is set up for stage 4, so this is the ring of stage 0 with its 24 tiles.
    std::vector<DiceRollTileData> first = data.GetTileData(4);
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(first[0].GetRewardCount(), 10);
    // Changes the returned copy only. If the look-up handed out the asset's own tiles, the next
    // line would read the raised reward instead of 10, and one run's upgrades would carry over to
    // the next.
    first[0].UpgradeReward(5);
    EXPECT_EQ(data.GetTileData(0)[0].GetRewardCount(), 10);
    EXPECT_EQ(data.GetTileData(2)[0].GetRewardCount(), 30);
}

TEST_F(DiceRollEventDataTest, AThemeNoEntryNamesFallsBackToTheFirstWithItsErrorLine) {
    Engine::LogCapture capture;
    EXPECT_EQ(data.GetEventThemeData("summer")->themeId, "summer");
    // A theme that is found logs nothing, so the error line below comes from the fallback alone.
    EXPECT_EQ(capture.Entries().size(), 0u);
    EXPECT_EQ(data.GetEventThemeData("winter")->themeId, "spring");
    EXPECT_TRUE(capture.Contains("[DiceRollEvent] No thematic UI data found for themeId: winter, using default data",
                                 Engine::LogLevel::Error));
}

TEST_F(DiceRollEventDataTest, TheRoadInForceIsTheFirstWhoseConditionPassesAndCardsAreDrawnUniformly) {
    // Given no condition of its own, this road does not pass, which makes it the one to be
    // skipped.
    DiceRollStageDataSO never;
    never.dataId = "never";
    DiceRollStageDataSO always;
    always.dataId = "always";
    always.baseDataConditions = std::make_shared<Orvyn::Foundation::TrueDataConditions>();
    // One stage, numbered 3 and upgradable, with a single reward that costs 11; these numbers are
    // looked for in the player's copy below.
    always.stages = {DiceRollStageData{3, true, {{7, RewardData("Coin", 5), 11}}}};
    data.defaultDiceRollStageDataSO.dataId = "default";
    // With no passing road in the list the default one is in force.
    data.diceRollStageDataSOList = {never};
    EXPECT_EQ(data.GetdiceRollStageDataSO().dataId, "default");
    // The passing road comes second, so the search has to go on past the first entry instead of
    // giving up there.
    data.diceRollStageDataSOList = {never, always};
    EXPECT_EQ(data.GetdiceRollStageDataSO().dataId, "always");
    // Turns the road in force into the player's own progress: the stage number and the cost are
    // carried over, the upgrade flag becomes 1, and each reward starts unclaimed.
    const std::vector<DiceRollStagePlayerData> road = data.GetStageDataFirstTime();
    ASSERT_EQ(road.size(), 1u);
    EXPECT_EQ(road[0].stage, 3);
    EXPECT_EQ(road[0].canUpgrade, 1);
    EXPECT_EQ(road[0].rewards[0].cost, 11);
    EXPECT_EQ(road[0].rewards[0].claimed, 0);

    data.diceRollTileDataSO.mysteryTileData = {{"a", RewardData("Coin", 1), "A"}, {"b", RewardData("Gem", 2), "B"}};
    ScriptedRandom random;
    // The scripted numbers stand in for the random draw and serve as card positions: 1 gives the
    // second card, B, and 0 the first, A. Their order is reversed so that simply walking the list
    // would fail.
    random.values = {1, 0};
    EXPECT_EQ(data.GetRandomMysteryReward(random).rewardDescription, "B");
    EXPECT_EQ(data.GetRandomMysteryReward(random).rewardDescription, "A");
}

}  // namespace
