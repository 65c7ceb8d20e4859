/*
 * Boots the shipped scenes for a player with a stored login and level, and checks that the
 * welcome-back gift works from the data asset through to the player's balance. BootAfter writes
 * both records before the boot, then waits for arrival and looks up the popup and the reward
 * manager. One test claims the gift by a real tap on the popup, the other shows that a shorter
 * absence brings none. Both finish by reading the login back from storage.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/json_full_profile.h"
#include "gameflow/shell/welcome_back_reward_data_manager.h"
#include "gameflow/shell/welcome_back_reward_so.h"
#include "gameflow/shell/welcome_back_rewards_manager.h"
#include "persistence/gameplay/core_game_play_data.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/boot_scene.h"
#include "support/shipped_game/scene_taps.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace BootScene;

namespace {

using Orvyn::CoreGame::WelcomeBackRewardDataManager;
using Orvyn::CoreGame::WelcomeBackRewardsPlayerData;

// A returning player at level 5 whose last login lies some days before the server's date,
// started through the shipped scenes with no remote value for the welcome-back key.
class WelcomeBackSceneTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // The login record is held in static state that outlives a fixture, so it is cleared on
        // both sides of a test; otherwise one test could read another's login.
        WelcomeBackRewardDataManager::ResetState();
    }
    void TearDown() override {
        WelcomeBackRewardDataManager::ResetState();
        BootTest::TearDown();
    }
    void BootAfter(int days) {
        WelcomeBackRewardsPlayerData login;
        login.LastLoginTime = kServerNow.Add(Engine::TimeSpan::FromDays(-days));
        ASSERT_TRUE(WelcomeBackRewardDataManager::SetData(login));
        // SetData also leaves the login in memory. Clearing it makes the boot read the record from
        // storage, as a new process would.
        WelcomeBackRewardDataManager::ResetState();
        Orvyn::Persistence::CoreGamePlayData record;
        record.levelData = Orvyn::Persistence::LevelPlayerData{5, {}};
        ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(Orvyn::Persistence::CoreGamePlayDataManager::DataId,
                                                                  Engine::FullJson::ToJson(record)));
        Boot();
        // The lookups below come after arrival because the objects belong to the scenes the boot
        // loads.
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        popup = game->FindOne<Orvyn::UI::RewardCollectionPopup>();
        rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(rewards, nullptr);
    }
    Orvyn::UI::RewardCollectionPopup* popup = nullptr;
    Orvyn::Persistence::RewardDataManager* rewards = nullptr;
};

// The data asset's 3-day tier reaches the player: the popup opens by itself, a tap on it pays
// the coins and stamps the login; two days away give nothing and still stamp it.
TEST_F(WelcomeBackSceneTest, APlayerAwayThreeDaysOrMoreGetsTheGiftOfTheAssetsTier) {
    BootAfter(4);
    ASSERT_TRUE(StepUntil([&] { return popup->gameObject()->activeInHierarchy(); }, 5.0));
    auto* manager = game->FindOne<Orvyn::CoreGame::WelcomeBackRewardsManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->GetCurrentRewardList().size(), 2u);
    EXPECT_EQ(manager->GetCurrentRewardList()[0].rewardId.stringId, "Coin");
    EXPECT_EQ(manager->GetCurrentRewardList()[0].quantity, 100);

    // Read before the tap, so the check measures the payment alone, whatever the player started
    // with.
    const std::int32_t coins = rewards->GetRewardValue("Coin");
    Seconds(1);
    SceneTaps::TapOn(SceneTaps::ButtonUnder(popup, "TapToClaim"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !popup->gameObject()->activeInHierarchy(); }, 6.0));
    EXPECT_EQ(rewards->GetRewardValue("Coin"), coins + 100);
    WelcomeBackRewardDataManager::ResetState();
    // The seeded login was four days before the server's date, so only a new stamp can be later
    // than one day before it. The loose bound leaves room for the time the scene has been running.
    EXPECT_GT(WelcomeBackRewardDataManager::GetData().LastLoginTime, kServerNow.Add(Engine::TimeSpan::FromDays(-1)));
}

TEST_F(WelcomeBackSceneTest, TwoDaysAwayGiveNothing) {
    BootAfter(2);
    // Nothing signals that a popup will not come, so the scene is given time in which it could
    // have opened.
    Seconds(3);
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
    WelcomeBackRewardDataManager::ResetState();
    EXPECT_GT(WelcomeBackRewardDataManager::GetData().LastLoginTime, kServerNow.Add(Engine::TimeSpan::FromDays(-1)));
}

}  // namespace
