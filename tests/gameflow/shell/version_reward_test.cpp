/*
 * Checks the bonus a player gets after updating the game, together with the lifetime counters kept
 * in the same saved record. A test saves a record as JSON, then StartBuild makes a fresh scene for
 * a chosen build and level and asks the handler to look for rewards. What the handler offers
 * depends on the saved version, the running version and the level. The saved version moves on when
 * there is nothing to offer or when the offer is claimed, so the tests compare both the offer and
 * the record left in storage.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "gameflow/shell/version_level_reward_handler.h"
#include "persistence/data/main_data_manager.h"
#include "shell_scene.h"

namespace {

using Orvyn::CoreGame::VersionData;
using Orvyn::CoreGame::VersionLevelRewardHandler;
using Orvyn::CoreGame::VersionLevelRewardSO;
using Orvyn::Foundation::RewardData;

// The scene pointers belong to the latest StartBuild call, which sets them anew; the saved record
// outlives each restart, and that is how one start affects the next.
class VersionRewardTest : public ShellScene::ShellSceneTest {
protected:
    VersionLevelRewardHandler* handler = nullptr;
    Orvyn::Persistence::MainDataManager* main = nullptr;
    // Owned by the fixture and shared by each handler StartBuild creates, so it has to outlive all
    // their scenes.
    std::unique_ptr<VersionLevelRewardSO> table = std::make_unique<VersionLevelRewardSO>();

    void SetUp() override {
        ShellSceneTest::SetUp();
        // Version 51 rewards levels 5 and 20; version 53 level 2; version 52 has nothing.
        VersionData v51;
        v51.applicationVersionAndroid = 51;
        v51.VersionLevelData = {{5, {RewardData("Coin", 50)}}, {20, {RewardData("Gem", 5)}}};
        VersionData v53;
        v53.applicationVersionAndroid = 53;
        v53.VersionLevelData = {{2, {RewardData("Gem", 3)}}};
        table->versionDatas = {v51, v53};
    }

    // A start of the given build, at the given level.
    void StartBuild(std::int32_t version, std::int32_t level) {
        ResetProcess();
        BuildScene([this] {
            handler = Engine::GameObject::Create("VersionDataManager")->AddComponent<VersionLevelRewardHandler>();
            handler->id.stringId = "VersionDataManager";
            main = Engine::GameObject::Create("MainDataManager")->AddComponent<Orvyn::Persistence::MainDataManager>();
        });
        handler->versionLevelRewardSO = Engine::Ref<VersionLevelRewardSO>(table.get());
        // Version and level are set before the check at the end, since the offer is worked out
        // from both.
        development->version = version;
        game->level = level;
        Start();
        main->Init();
        handler->CheckForGiveReward();
    }
    void SaveRecord(const std::string& json) {
        ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData("VersionDataManager", json));
    }
    // Tests compare this text with the stored record character for character, so key order and
    // number format matter. Revenue is passed as text to keep forms such as 0.0 and 1.75 exact.
    static std::string Record(int last, int iap = 0, int ads = 0, const char* revenue = "0.0") {
        return R"({"lastBuildVersion":)" + std::to_string(last) + R"(,"totalIapPurchaseNumber":)" + std::to_string(iap) +
               R"(,"totalRewardedAdWatch":)" + std::to_string(ads) + R"(,"totalAdRevenue":)" + revenue + "}";
    }
    std::string Offered() const {
        std::string names;
        for (const RewardData& reward : handler->CollectedRewards())
            names += reward.rewardId.stringId + std::to_string(reward.quantity) + " ";
        return names;
    }
};

TEST_F(VersionRewardTest, EachVersionSinceTheLastRunPaysTheLevelsAlreadyPassed) {
    struct Case {
        int last, current, level;
        const char* offered;
    };
    // From 50 to 52 the table's version 51 lies in between: level 12 has passed 5 but not 20,
    // giving Coin50, while 21 has passed both. Standing exactly on level 5 pays nothing, so the
    // level must be exceeded. From 51 to 53 only version 53 counts, because the last run version
    // is itself excluded and the current one included.
    for (const Case& c : {Case{50, 52, 12, "Coin50 "}, Case{50, 52, 5, ""}, Case{50, 52, 21, "Coin50 Gem5 "},
                          Case{50, 53, 12, "Coin50 Gem3 "}, Case{51, 53, 12, "Gem3 "}, Case{52, 52, 30, ""},
                          Case{0, 53, 1, ""},
                          // A damaged record far below every version: the table's versions, at once
                          // (the saved version reads as 0).
                          Case{std::numeric_limits<std::int32_t>::min(), 52, 12, "Coin50 "}}) {
        SCOPED_TRACE(std::to_string(c.last) + " -> " + std::to_string(c.current) + " at " + std::to_string(c.level));
        ResetProcess();
        SaveRecord(Record(c.last));
        StartBuild(c.current, c.level);
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(rewardPopup->IsActive(), *c.offered != '\0');
        // Nothing to offer settles the version at once; an offer waits for its claim.
        const int read = std::max(c.last, 0);
        // With 50 to 52 at level 12 the version stays 50 until the claim; at level 5 it becomes 52
        // straight away. The negative record reads as 0 while its offer is open.
        EXPECT_EQ(handler->LastBuildVersion(), *c.offered ? read : c.current);
        EXPECT_EQ(Orvyn::Persistence::GameDataStorage::LoadData("VersionDataManager"),
                  Record(*c.offered ? read : c.current));
    }
}

TEST_F(VersionRewardTest, TheBonusIsPaidOncePerVersion) {
    SaveRecord(Record(50));
    StartBuild(52, 12);
    ASSERT_TRUE(rewardPopup->IsActive());
    // The first start left the saved version at 50, so version 51 still counts; level 25 has now
    // passed 20 as well, which adds Gem5.
    StartBuild(52, 25);  // closed before the claim: offered again against the new level
    ASSERT_EQ(Offered(), "Coin50 Gem5 ");
    const std::int32_t coins = rewards->GetRewardValue("Coin");
    Engine::LogCapture log;
    ClaimRewardPopup();
    EXPECT_EQ(rewards->GetRewardValue("Coin"), coins + 50);
    EXPECT_TRUE(log.Contains("Feature  Update Bonus"));
    handler->OnRewardClaim();  // a second claim pays nothing
    EXPECT_EQ(rewards->GetRewardValue("Coin"), coins + 50);
    EXPECT_EQ(handler->LastBuildVersion(), 52);

    // Level 30 passes both levels of version 51, but the claim saved version 52, so version 51 is
    // no longer ahead of the record.
    StartBuild(52, 30);
    EXPECT_EQ(Offered(), "");
    EXPECT_FALSE(rewardPopup->IsActive());
    EXPECT_EQ(rewards->GetRewardValue("Coin"), coins + 50);
}

TEST_F(VersionRewardTest, TheLifetimeCountersOnlyGrow) {
    SaveRecord(Record(52, 2, 7, "1.5"));
    StartBuild(52, 10);
    handler->IncreaseIAPPurchaseCount();
    handler->IncreaseRewardedAdCount();
    handler->IncreaseAdRevenue(0.25f);
    Engine::LogCapture log;
    handler->IncreaseAdRevenue(-3.0f);
    EXPECT_TRUE(log.Contains("refused", Engine::LogLevel::Warning));
    // 2 + 1 = 3 purchases, 7 + 1 = 8 ads and 1.5 + 0.25 = 1.75 revenue; the refused -3 leaves no
    // trace. These fractions are exact in binary, so the text has no rounding tail.
    EXPECT_EQ(Orvyn::Persistence::GameDataStorage::LoadData("VersionDataManager"), Record(52, 3, 8, "1.75"));

    // An older cloud copy keeps the local counters; a newer one raises them.
    ASSERT_TRUE(handler->SetCloudSyncData(Record(40, 1, 20, "0.5")));
    // Each counter takes the larger side: purchases 3 over 1, ads 20 over 8, revenue 1.75 over
    // 0.5. The build version does not: it becomes the cloud's 40 although 52 was held locally.
    EXPECT_EQ(handler->GetCloudSyncData(), Record(40, 3, 20, "1.75"));
    EXPECT_FALSE(handler->SetCloudSyncData("{broken"));
    EXPECT_EQ(handler->GetCloudSyncData(), Record(40, 3, 20, "1.75"));

    // The default record the cloud sync and the registry use.
    EXPECT_EQ(handler->GetDefaultData(), Record(0));
    EXPECT_TRUE(handler->SetSaveData(""));
    EXPECT_EQ(handler->GetSaveData(), Record(0));
}

TEST_F(VersionRewardTest, ARecordOfANewerBuildIsNeverSetBack) {
    SaveRecord(Record(60));
    StartBuild(53, 12);
    EXPECT_EQ(Offered(), "");
    // Were the record lowered to 53, a return to build 60 would count the versions after 53 a
    // second time.
    EXPECT_EQ(handler->LastBuildVersion(), 60);
}

}  // namespace
