/*
 * Checks the welcome-back gift on a small built scene with a game clock the tests set. StartAfter
 * stands for one launch: it resets the process, moves the clock, loads the tier asset, lets the
 * configuration overwrite it and then starts the manager, which compares the days away with the
 * tiers. The stored login links one launch to the next; it moves when no gift is due or when a
 * gift is claimed, and stays put while an offer is open. Further tests cover the move from the
 * legacy key, an unreadable record and faulty remote values.
 */
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/json/json_full_profile.h"
#include "gameflow/shell/welcome_back_reward_config.h"
#include "gameflow/shell/welcome_back_rewards_manager.h"
#include "shell_scene.h"

namespace {

using Orvyn::CoreGame::WelcomeBackRewardConfig;
using Orvyn::CoreGame::WelcomeBackRewardDataManager;
using Orvyn::CoreGame::WelcomeBackRewardsManager;
using Orvyn::CoreGame::WelcomeBackRewardsPlayerData;
using Orvyn::CoreGame::WelcomeBackRewardSO;
using Orvyn::Foundation::RewardData;

// Midnight, while launches happen at 09:00, so three days later is three days and nine hours away
// and still counts as 3.
const Engine::DateTime kLastLogin(2025, 6, 1, 0, 0, 0);

// Tiers of 3 and 7 days, as remote configuration sends them.
constexpr const char* kTiers =
    R"({"isEnable":true,"unlockLevel":5,"welcomeBackRewardSetDataList":[)"
    R"({"minimumOfflineDay":3,"rewardDataList":[{"rewardId":"Coin","quantity":100,"duration":0}]},)"
    R"({"minimumOfflineDay":7,"rewardDataList":[{"rewardId":"Coin","quantity":300,"duration":0},)"
    R"({"rewardId":"Gem","quantity":20,"duration":0}]}]})";

class WelcomeBackTest : public ShellScene::ShellSceneTest {
protected:
    WelcomeBackRewardsManager* manager = nullptr;
    WelcomeBackRewardConfig* config = nullptr;
    Engine::Ref<WelcomeBackRewardSO> tiers;
    // A member rather than a constant use of kTiers, so that a test can change the text; it takes
    // effect only if changed before StartAfter.
    std::string configText = kTiers;

    // A start of the game `days` after the last login, at 09:00 local time.
    void StartAfter(int days, std::int32_t level = 10) {
        ResetProcess();
        SetGameClock(Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc).Add(Engine::TimeSpan::FromDays(days)));
        tiers = Engine::Ref<WelcomeBackRewardSO>();
        BuildScene([this] {
            auto* object = Engine::GameObject::Create("WelcomeBack");
            manager = object->AddComponent<WelcomeBackRewardsManager>();
            config = object->AddComponent<WelcomeBackRewardConfig>();
        });
        WelcomeBackRewardSO::RegisterType();
        tiers = Engine::DataAssets::Load<WelcomeBackRewardSO>(WelcomeBackRewardSO::kAddress);
        ASSERT_TRUE(tiers);
        // Manager and configuration share one asset: what the configuration writes into it is what
        // the manager reads.
        manager->_welcomeBackRewardsDataSO = tiers;
        config->welcomeBackRewardSO = tiers;
        // Has to run before the manager's Init, which would otherwise choose from the shipped
        // tiers instead of the configured ones.
        config->Init(configText);
        game->level = level;
        Start();
        manager->Init();
    }
    static void SaveLastLogin(Engine::DateTime time) {
        WelcomeBackRewardsPlayerData data;
        data.LastLoginTime = time;
        ASSERT_TRUE(WelcomeBackRewardDataManager::SetData(data));
    }
    // Clears the copy in memory first, so the value returned has really been written to storage.
    static Engine::DateTime StoredLastLogin() {
        WelcomeBackRewardDataManager::ResetState();
        return WelcomeBackRewardDataManager::GetData().LastLoginTime;
    }
    static std::string Names(const std::vector<RewardData>& list) {
        std::string names;
        for (const RewardData& reward : list) names += reward.rewardId.stringId + std::to_string(reward.quantity) + " ";
        return names;
    }
};

TEST_F(WelcomeBackTest, TheTierFollowsTheWholeDaysAway) {
    struct Case {
        int days;
        const char* offered;
    };
    // A tier begins on its own day: 2 gives nothing, 3 and 6 give the first tier, 7 the second,
    // and 40 stays with the highest. Only one tier pays, so 7 days bring 300 coins and not 400.
    for (const Case& c : {Case{0, ""}, Case{2, ""}, Case{3, "Coin100 "}, Case{6, "Coin100 "}, Case{7, "Coin300 Gem20 "},
                          Case{40, "Coin300 Gem20 "}}) {
        SCOPED_TRACE(c.days);
        ResetProcess();
        SaveLastLogin(kLastLogin);
        StartAfter(c.days);
        EXPECT_EQ(Names(manager->GetCurrentRewardList()), c.offered);
        EXPECT_EQ(rewardPopup->IsActive(), *c.offered != '\0');
        // No gift: the login moves to this session's start; an offer leaves it until the claim.
        const Engine::DateTime expected = *c.offered ? kLastLogin : kLastLogin.Add(Engine::TimeSpan::FromDays(c.days));
        // The stamp is a date without the time of day: a launch at 09:00 on 3 June, two days on,
        // stores 3 June at midnight.
        EXPECT_EQ(StoredLastLogin(), expected);
    }
}

TEST_F(WelcomeBackTest, AFirstStartAndALockedLevelGiveNothingAndStampTheLogin) {
    // No login is stored yet, so there are no days to count; the launch itself becomes the first
    // login.
    StartAfter(0);
    EXPECT_FALSE(manager->IsRewardAvailable());
    EXPECT_EQ(StoredLastLogin(), kLastLogin);

    // Level 4 is under the configured 5. The login still moves on ten days, so reaching level 5
    // later does not bring the gift for this absence.
    StartAfter(10, 4);  // below the unlock level: the days away are dropped
    EXPECT_FALSE(manager->IsRewardAvailable());
    EXPECT_EQ(StoredLastLogin(), kLastLogin.Add(Engine::TimeSpan::FromDays(10)));
}

TEST_F(WelcomeBackTest, TheClaimPaysOnceAndAnUnclaimedGiftComesBack) {
    SaveLastLogin(kLastLogin);
    StartAfter(3);
    ASSERT_TRUE(rewardPopup->IsActive());  // through the queue, which was free
    // Quit without claiming: the next start offers the larger tier.
    StartAfter(8);
    ASSERT_EQ(Names(manager->GetCurrentRewardList()), "Coin300 Gem20 ");
    const std::int32_t coins = rewards->GetRewardValue("Coin");
    const std::int32_t gems = rewards->GetRewardValue("Gem");
    Engine::LogCapture log;
    ClaimRewardPopup();
    EXPECT_EQ(rewards->GetRewardValue("Coin"), coins + 300);
    EXPECT_EQ(rewards->GetRewardValue("Gem"), gems + 20);
    EXPECT_TRUE(log.Contains("Feature  Welcome Back Reward"));
    manager->OnRewardClaim();  // a second claim pays nothing
    EXPECT_EQ(rewards->GetRewardValue("Coin"), coins + 300);
    EXPECT_EQ(StoredLastLogin(), kLastLogin.Add(Engine::TimeSpan::FromDays(8)));
    EXPECT_FALSE(rewardPopup->IsActive());
    // The popup must also leave the queue, or it would go on holding the place that other popups
    // wait for.
    EXPECT_TRUE(queue->CurrentOpenPopupList().empty());

    // Counted from the claim on day 8, this is 1 day away, below the smallest tier of 3. Counted
    // from the old login it would be 9 and pay again.
    StartAfter(9);  // a day after the claim
    EXPECT_FALSE(manager->IsRewardAvailable());
}

TEST_F(WelcomeBackTest, TheRecordComesFromTheLegacyKeyOnceAndAnUnreadableOneLogs) {
    WelcomeBackRewardsPlayerData legacy;
    legacy.LastLoginTime = kLastLogin;
    Engine::PlayerPrefs::SetString(WelcomeBackRewardDataManager::LegacyKey, Engine::FullJson::ToJson(legacy));
    // This first read does the whole move: it takes the value from the legacy key, writes the file
    // and removes the key, so the next read finds only the file.
    EXPECT_EQ(WelcomeBackRewardDataManager::GetData().LastLoginTime, kLastLogin);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(WelcomeBackRewardDataManager::LegacyKey));
    EXPECT_TRUE(Orvyn::Persistence::GameDataStorage::HasFile(WelcomeBackRewardDataManager::DataId));

    // An unreadable file is logged by its size, not its text, and kept aside before the next
    // save writes a new record.
    ResetProcess();
    // The opening is 8 characters long, which with 5000 more makes the 5008 bytes expected in the
    // log.
    const std::string broken = "{broken " + std::string(5000, 'x');
    Orvyn::Persistence::GameDataStorage::SaveData(WelcomeBackRewardDataManager::DataId, broken);
    Engine::LogCapture log;
    // A failed read gives a record without a login, so the player is treated as on a first start
    // instead of being stopped.
    EXPECT_FALSE(WelcomeBackRewardDataManager::GetData().IsLastLoginRecorded());
    EXPECT_TRUE(log.Contains("Failed to deserialize WelcomeBackReward data: 5008 bytes", Engine::LogLevel::Error));
    EXPECT_FALSE(log.Contains("xxxxxxxx"));
    EXPECT_FALSE(Orvyn::Persistence::GameDataStorage::HasFile(WelcomeBackRewardDataManager::DataId));
    // The file set aside keeps its name and gains a further ending after .json, which the pattern
    // matches. Its content must be unchanged, so the player's data can still be recovered.
    const auto kept = Engine::Files::ListFiles(Orvyn::Persistence::GameDataStorage::RootFolderPath(),
                                               std::string(WelcomeBackRewardDataManager::DataId) + ".json.*");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Engine::Files::ReadAllText(kept[0]), broken);
}

TEST_F(WelcomeBackTest, TheSwitchOfTheConfigurationGatesTheGift) {
    // The only "true" in the text is the value of isEnable, and 4 is its length. The edit comes
    // before StartAfter, which hands the text to the configuration.
    configText.replace(configText.find("true"), 4, "false");
    SaveLastLogin(kLastLogin);
    StartAfter(10);
    EXPECT_FALSE(tiers->isEnable);
    EXPECT_FALSE(manager->IsRewardAvailable());
    // A launch with the switch off counts as a login too, so switching the gift on later does not
    // pay for these ten days.
    EXPECT_EQ(StoredLastLogin(), kLastLogin.Add(Engine::TimeSpan::FromDays(10)));

    Engine::LogCapture log;
    config->Init("not json");
    EXPECT_TRUE(log.Contains("WelcomeBackRewardConfig", Engine::LogLevel::Error));
    EXPECT_EQ(tiers->welcomeBackRewardDataList.size(), 2u);  // left as it was
}

// A remote reward quantity below 1 takes the shipped tier's own quantity of that reward, and a
// reward the shipped tier does not hold is left out; one warning each, the rest applies.
TEST_F(WelcomeBackTest, ARewardBelowOneTakesTheShippedQuantityOrIsLeftOut) {
    // Three entries are below 1. Coin -10 in the first tier becomes the shipped 100, Gem 0 in the
    // second becomes the shipped 10, and Leaf -5 has no shipped counterpart there and is dropped.
    // Coin 300 is valid and stays as sent.
    configText = R"({"isEnable":true,"unlockLevel":5,"welcomeBackRewardSetDataList":[)"
                 R"({"minimumOfflineDay":3,"rewardDataList":[{"rewardId":"Coin","quantity":-10,"duration":0}]},)"
                 R"({"minimumOfflineDay":7,"rewardDataList":[{"rewardId":"Coin","quantity":300,"duration":0},)"
                 R"({"rewardId":"Gem","quantity":0,"duration":0},{"rewardId":"Leaf","quantity":-5,"duration":0}]}]})";
    // Opened before StartAfter, because the configuration reads the text and warns during that
    // call.
    Engine::LogCapture log;
    StartAfter(10);
    std::size_t warnings = 0;
    // Counts by level and prefix, so warnings from other parts of the scene do not disturb the
    // total; each match adds 1.
    for (const auto& entry : log.Entries())
        warnings += entry.level == Engine::LogLevel::Warning && entry.message.starts_with("[WelcomeBackRewardConfig]");
    EXPECT_EQ(warnings, 3u);
    EXPECT_TRUE(
        log.Contains("[WelcomeBackRewardConfig] welcomeBackRewardSetDataList[0].rewardDataList[0].quantity is -10, "
                     "below 1; the default 100 is used",
                     Engine::LogLevel::Warning));
    // Positions count from 0 in the text as it was sent: tier 1, entry 2 is the third reward of
    // the second tier.
    EXPECT_TRUE(
        log.Contains("welcomeBackRewardSetDataList[1].rewardDataList[2].quantity is -5, below 1; the entry is left out",
                     Engine::LogLevel::Warning));
    ASSERT_EQ(tiers->welcomeBackRewardDataList.size(), 2u);
    EXPECT_EQ(Names(tiers->welcomeBackRewardDataList[0].rewardDataList), "Coin100 ");
    EXPECT_EQ(Names(tiers->welcomeBackRewardDataList[1].rewardDataList), "Coin300 Gem10 ");
    EXPECT_EQ(tiers->unlockLevel, 5);
}

}  // namespace
