// Install-attribution milestones: levels cleared, adverts watched and days come back, each
// as a parameterless event, a social event and an attribution event, never for old users.

#include "analytics_scene.h"
#include "analytics/events/marketing_analytics_handler.h"
#include "engine/time/clock.h"

using namespace Orvyn::Analytics;
using AnalyticsScene::AnalyticsSceneTest;
using Lines = std::vector<std::string>;

namespace {

// StartOnDay adds whole days to this moment, so every start falls at 09:00 UTC and only the day
// differs.
const Engine::DateTime kDay0 = Engine::DateTime(2026, 3, 2, 9, 0, 0, Engine::DateTimeKind::Utc);

// Each test drives the handler in three steps: set the clock or the recorded build, start the
// handler, then call the event methods and read back what was sent.
class MarketingAnalyticsTest : public AnalyticsSceneTest {
protected:
    // The handler gets only a raw pointer to this asset, so the fixture keeps it alive while the
    // handler is in use.
    std::unique_ptr<MarketingAnalyticsDataSO> milestones = std::make_unique<MarketingAnalyticsDataSO>();
    MarketingAnalyticsHandler* marketing = nullptr;

    void SetUp() override {
        AnalyticsSceneTest::SetUp();
        SetClock(kDay0);
        milestones->levelData = {{1, "lv1tok"}, {3, "lv3tok"}};
        milestones->rewardedVideoWatchedData = {{3, "rv3tok"}};
        milestones->retainedData = {{1, "rt1tok"}, {3, "rt3tok"}, {7, "rt7tok"}};
        Build([this](Engine::GameObject*) { marketing = Add<MarketingAnalyticsHandler>(); });
        // The handler exists only after Build has run its callback, and its first Init needs the
        // milestone rows, so this line stays between the two.
        marketing->_marketingAnalyticsDataSO = milestones.get();
        Start();
    }
    // A start of the game on the clock's day: the handler reads its record anew and checks.
    void Start(std::int32_t lastBuild = 52) {
        // The build number is set before Init because Init decides from it whether the player is
        // an old user; the default 52 is the lowest build that makes a new one.
        version->lastBuild = lastBuild;
        marketing->Init();
    }
    void StartOnDay(int day) {
        SetClock(kDay0 + Engine::TimeSpan::FromDays(day));
        Start();
    }
};

}  // namespace

// Level 2 has no row and sends nothing. Level 1 sends again on its second clear, so no once-only
// marker may be added for levels.
TEST_F(MarketingAnalyticsTest, AListedLevelSendsItsMilestoneThreeWaysOnEveryClear) {
    marketing->LevelClear(2);
    EXPECT_TRUE(Sent().empty());
    marketing->LevelClear(1);
    marketing->LevelClear(1);
    EXPECT_EQ(Sent(), (Lines{"kv LevelClear_1()", "kv LevelClear_1()"}));
    EXPECT_EQ(bridge->tokens, (Lines{"lv1tok", "lv1tok"}));
}

TEST_F(MarketingAnalyticsTest, PlayersRecordedAtBuild51OrBelowNeverGetAMilestone) {
    // 51 is the highest build that still makes an old user, and 0 is the far end of that range.
    for (std::int32_t build : {51, 0}) {
        SCOPED_TRACE(build);
        Start(build);
        marketing->LevelClear(1);
        // Three adverts reach the listed count of 3, so the silence comes from the old-user check
        // and not from too low a count.
        for (int i = 0; i < 3; ++i) marketing->RewardedVideoWatched();
        EXPECT_TRUE(marketing->IsItOldUser());
        EXPECT_TRUE(Sent().empty());
        EXPECT_TRUE(bridge->tokens.empty());
    }
}

TEST_F(MarketingAnalyticsTest, RewardedAdvertsAndInterstitialsShareOneCountAcrossStarts) {
    marketing->RewardedVideoWatched();
    marketing->RewardedVideoWatched();
    // This start reads the record anew, so the total of 3 is reached only if the 2 adverts before
    // it were saved.
    Start();
    marketing->RewardedVideoWatched();
    EXPECT_EQ(marketing->PlayerData().noOfVideoWatched, 3);
    EXPECT_EQ(Sent(), (Lines{"kv RewardedVideo_3()"}));
    EXPECT_EQ(bridge->tokens, (Lines{"rv3tok"}));
}

TEST_F(MarketingAnalyticsTest, ARetentionDayCountsOnlyWhenTheGameStartsOnIt) {
    // Neither day has a row. Day 8 lies past days 1, 3 and 7, which shows that a missed retention
    // day is not reported late.
    for (int day : {2, 8}) StartOnDay(day);
    EXPECT_TRUE(Sent().empty());

    // A new install on day 0.
    SetClock(kDay0);
    // With the record gone the next start counts as an install, so the clock has to be back on day
    // 0 by then.
    Engine::PlayerPrefs::DeleteKey(MarketingAnalyticsHandler::kPrefsKey);
    Start();
    StartOnDay(1);
    // The second start on day 1 adds no event, as the single Retained_1 below shows.
    StartOnDay(1);
    StartOnDay(3);
    EXPECT_EQ(Sent(), (Lines{"kv Retained_1()", "kv Retained_3()"}));
    EXPECT_EQ(bridge->tokens, (Lines{"rt1tok", "rt3tok"}));
}

TEST_F(MarketingAnalyticsTest, TheEditorTextGivesTheLevelRows) {
    MarketingAnalyticsDataSO asset;
    // The blank first line and the line without a tab are skipped without failing the fill, which
    // leaves the rows for levels 1 and 10.
    asset.data = "\r\nLevelClear_1\tabc123\r\nLevelClear_10\tdef456\r\nbroken line\r\n";
    ASSERT_TRUE(asset.FillLevelData());
    ASSERT_EQ(asset.levelData.size(), 2u);
    EXPECT_EQ(asset.GetAttributionEventTokenForLevelComplete(10), "def456");
    // This line has its tab but no number after the underscore, and that makes the whole fill
    // return false.
    asset.data = "LevelClear_x\tabc123";
    Engine::LogCapture log;
    EXPECT_FALSE(asset.FillLevelData());
}
