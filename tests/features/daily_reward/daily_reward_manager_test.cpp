#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "features/daily_reward/daily_reward_scene.h"

namespace DailyRewardScene {
namespace {

// A reward becomes ready at the first start of a calendar day of the game clock: ten hours
// later on the next day it is, fifteen hours later on the same day it is not, and a midnight
// passed while the game runs moves nothing.
TEST_F(DailyRewardSceneTest, TheRewardIsReadyOnANewCalendarDayNotAfterTwentyFourHours) {
    clock->SetDeviceUtc(At(2, 22));
    Start();
    ASSERT_TRUE(manager->IsRewardReady());
    EXPECT_EQ(journal, (std::vector<std::string>{"queue.add"}));
    EXPECT_EQ(Text(manager->ClaimNormalRewards()), "Coin 10");
    EXPECT_FALSE(manager->IsRewardReady());

    RestartAt(At(3, 8));
    EXPECT_TRUE(manager->IsRewardReady()) << "ten hours later, on the next calendar day";
    EXPECT_EQ(Text(manager->ClaimNormalRewards()), "Coin 20");

    RestartAt(At(3, 23));
    EXPECT_FALSE(manager->IsRewardReady()) << "fifteen hours later, on the same day";
    EXPECT_TRUE(manager->ClaimNormalRewards().empty());
    EXPECT_EQ(Balance("Coin"), 30);
    EXPECT_TRUE(journal.empty()) << "nothing to queue";

    // Midnight passes while the game runs: the calendar stays until the next start.
    clock->Advance(Engine::TimeSpan::FromHours(2));
    Engine::Step(1.0);
    EXPECT_FALSE(manager->IsRewardReady());
    RestartAt(At(4, 1, 30));
    EXPECT_TRUE(manager->IsRewardReady());
    EXPECT_EQ(manager->GetDay(), 2);
}

// Seven claims on seven days pay days 1 to 7 of set 0; the next pays day 1 of set 1, and after
// the last set the first comes again.
TEST_F(DailyRewardSceneTest, ClaimsCycleThroughTheDaysAndTheSets) {
    Start();
    std::vector<std::vector<RewardData>> paid;
    for (int day = 0; day < 15; ++day) {
        if (day > 0) RestartAt(At(1 + day, 10));
        ASSERT_TRUE(manager->IsRewardReady()) << "day " << day;
        paid.push_back(manager->ClaimNormalRewards());
    }
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(Text(paid[day]), std::string("Coin ") + std::to_string(10 * (day + 1))) << day;
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(Text(paid[7 + day]), std::string("Gem ") + std::to_string(day + 1)) << day;
    EXPECT_EQ(Text(paid[14]), "Coin 10");
    EXPECT_EQ(Balance("Coin"), 280 + 10);
    EXPECT_EQ(Balance("Gem"), 28);
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->dailyRewardDataSetIndex, 0);
    EXPECT_EQ(saved->lastClaimedDay, 1);
    EXPECT_EQ(saved->lastClaimDate, Orvyn::Foundation::TimeHandler::FormatDateText(Engine::DateTime(2027, 3, 15)));
}

// With the reset rule, two or more calendar days since the last claim restart the set at its
// first day (the set stays); one day does not; without the rule a month away changes nothing.
struct MissedDays {
    const char* name;
    bool rule;
    Engine::DateTime nextStart;
    std::int32_t day;
};
void PrintTo(const MissedDays& c, std::ostream* os) { *os << c.name; }

class MissedDayTest : public DailyRewardSceneTest, public ::testing::WithParamInterface<MissedDays> {};

TEST_P(MissedDayTest, MissedDaysResetTheSetOnlyWithTheRuleAndFromTwoDays) {
    asset = TestAsset(GetParam().rule);
    // Three days claimed, the last on the 3rd.
    Start();
    manager->ClaimNormalRewards();
    for (int day : {2, 3}) {
        RestartAt(At(day, 20));
        manager->ClaimNormalRewards();
    }
    ASSERT_EQ(manager->GetDay(), 3);
    RestartAt(GetParam().nextStart);
    EXPECT_TRUE(manager->IsRewardReady());
    EXPECT_EQ(manager->GetDay(), GetParam().day);
    EXPECT_EQ(manager->Record().dailyRewardDataSetIndex, 0);
    EXPECT_EQ(Text(manager->TodaysRewards()), "Coin " + std::to_string(10 * (GetParam().day + 1)));
}

INSTANTIATE_TEST_SUITE_P(Starts, MissedDayTest,
                         ::testing::Values(MissedDays{"TheFourthOneDayAfter", true, DailyRewardSceneTest::At(4, 9), 3},
                                           MissedDays{"TheFifthTwoDaysAfter", true, DailyRewardSceneTest::At(5, 9), 0},
                                           MissedDays{"AMonthLaterWithoutTheRule", false,
                                                      Engine::DateTime(2027, 4, 5, 9, 0, 0), 3}),
                         [](const ::testing::TestParamInfo<MissedDays>& info) { return std::string(info.param.name); });

// The doubled claim pays each reward twice and hands the reward popup one merged entry.
TEST_F(DailyRewardSceneTest, TheDoubledClaimPaysTwiceAndShowsOneMergedEntry) {
    asset->dailyRewardDataSet[0].dayRewardDatas[0].rewards = Rewards({{"Coin", 100}, {"Energy", 5}});
    Start();
    EXPECT_EQ(Text(manager->ClaimDoubleRewards()), "Coin 200, Energy 10");
    EXPECT_EQ(Balance("Coin"), 200);
    EXPECT_EQ(Balance("Energy"), 110);
    EXPECT_EQ(manager->GetDay(), 1);
    EXPECT_TRUE(manager->ClaimDoubleRewards().empty()) << "a second claim the same day";
    EXPECT_EQ(Balance("Coin"), 200);
}

// The claim is on the disk with its rewards the moment it is made: a game killed right after it
// (before any animation, the run's preferences lost) never pays the day again.
TEST_F(DailyRewardSceneTest, AGameKilledAfterAClaimNeverPaysItTwice) {
    Start();
    ASSERT_EQ(Text(manager->ClaimNormalRewards()), "Coin 10");
    Restart(false);
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_FALSE(manager->IsRewardReady());
    EXPECT_TRUE(manager->ClaimNormalRewards().empty());
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_TRUE(journal.empty()) << "no popup for a claimed day";
}

// A run started on one day that claims after midnight has taken the new day's reward: the
// next start on that day makes none ready.
TEST_F(DailyRewardSceneTest, AClaimAfterMidnightOfTheRunCountsForTheNewDay) {
    clock->SetDeviceUtc(At(2, 23, 50));
    Start();
    clock->Advance(Engine::TimeSpan::FromMinutes(20));
    ASSERT_EQ(Text(manager->ClaimNormalRewards()), "Coin 10");
    RestartAt(At(3, 9));
    EXPECT_FALSE(manager->IsRewardReady());
    RestartAt(At(4, 9));
    EXPECT_TRUE(manager->IsRewardReady());
}

// Below the unlock level the reward is ready but no popup is queued; reaching the level on the
// board goes back to the map and queues the popup once, however many levels follow.
TEST_F(DailyRewardSceneTest, BelowTheUnlockLevelNoPopupUntilTheLevelIsReachedOnTheBoard) {
    level = 4;
    Start();
    EXPECT_TRUE(manager->Record().IsRewardReady);
    EXPECT_FALSE(manager->IsRewardReady());
    EXPECT_TRUE(journal.empty());
    fakeGame->onTheBoard = true;
    fakeGame->level = 5;
    manager->OnLevelChange(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"game.map", "queue.add"}));
    manager->OnLevelChange(6);
    EXPECT_EQ(queue->queued.size(), 1u);
    queue->Open();
    EXPECT_EQ(journal.back(), "popup.show");
    EXPECT_EQ(popup->today, 0);
    ASSERT_EQ(popup->days.size(), 7u);
    EXPECT_EQ(Text(popup->days[6].rewards), "Coin 70");
}

// The saved calendar: the older preference is imported once (and deleted once its record is
// written); a file that does not read is logged and the player starts afresh; a saved set that
// the configuration no longer has starts again at set 0; the switch off starts nothing.
TEST_F(DailyRewardSceneTest, TheLegacyRecordIsImportedOnceAndBadRecordsStartAfresh) {
    DailyRewardPlayerData legacy;
    legacy.lastClaimedDay = 4;
    legacy.dailyRewardDataSetIndex = 1;
    legacy.lastClaimDate = Orvyn::Foundation::TimeHandler::FormatDateText(Engine::DateTime(2027, 2, 28));
    legacy.dailyRewardDayDatas.resize(7);
    for (auto& day : legacy.dailyRewardDayDatas) day.rewardPlayerDatas = {{"Gem", 9, 0}};
    Engine::PlayerPrefs::SetString(DailyRewardDataManager::kLegacyPrefsKey, DailyRewardDataManager::ToText(legacy));
    Start();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(DailyRewardDataManager::kLegacyPrefsKey));
    EXPECT_EQ(manager->GetDay(), 4);
    EXPECT_EQ(Text(manager->ClaimNormalRewards()), "Gem 9") << "the imported copy is the calendar";
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->lastClaimedDay, 5);

    Engine::LogCapture log;
    ASSERT_TRUE(GameDataStorage::SaveData(DailyRewardDataManager::kDataId, "{not json"));
    RestartAt(At(2, 9));
    EXPECT_TRUE(log.Contains("Failed to deserialize DailyReward data"));
    EXPECT_EQ(manager->GetDay(), 0);
    EXPECT_EQ(Text(manager->TodaysRewards()), "Coin 10");

    DailyRewardPlayerData gone;
    gone.dailyRewardDataSetIndex = 5;
    gone.lastClaimedDay = 2;
    ASSERT_TRUE(GameDataStorage::SaveData(DailyRewardDataManager::kDataId, DailyRewardDataManager::ToText(gone)));
    RestartAt(At(3, 9));
    EXPECT_EQ(manager->Record().dailyRewardDataSetIndex, 0);
    EXPECT_EQ(manager->GetDay(), 0);
    EXPECT_EQ(Text(manager->TodaysRewards()), "Coin 10");

    asset->isDailyRewardEnabled = false;
    RestartAt(At(4, 9));
    EXPECT_FALSE(manager->IsRewardReady());
    EXPECT_TRUE(manager->ClaimNormalRewards().empty());
}

}  // namespace
}  // namespace DailyRewardScene
