// The daily reward's remote quantities held to their range: the shipped rows handed out by the
// remote configuration with one reward made bad, written into the daily reward asset. A bad
// quantity logs one warning naming the set, the day and the reward, and that reward is the
// shipped one of its place; every other day applies as sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/io/files.h"
#include "features/daily_reward/daily_reward_config.h"
#include "features/daily_reward/daily_reward_data_so.h"
#include "support/remote_value_scene.h"
#include "support/source_folders.h"

namespace {

using Orvyn::CoreGame::RemoteConfig::DailyRewardConfig;
using Orvyn::Feature::DailyReward::DailyRewardDataSO;
using Json = nlohmann::json;

class DailyRewardConfigValuesTest : public RemoteValueScene::RemoteValueTest {
protected:
    std::string shipped =
        *Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data/daily_reward/DailyRewardConfig.json");
    Engine::Ref<DailyRewardDataSO> asset;

    void TearDown() override {
        asset = {};
        Engine::DataAssets::Clear();
        RemoteValueTest::TearDown();
    }
    void Send(const std::vector<std::pair<std::string, Json>>& changes) {
        Json value = Json::parse(shipped);
        for (const auto& [pointer, bad] : changes) value[Json::json_pointer(pointer)] = bad;
        Deliver(Json{{DailyRewardConfig::kRemoteKey, value.dump()}}, [this](Engine::GameObject* services) {
            DailyRewardDataSO::RegisterType();
            Engine::DataAssets::Clear();
            asset = Engine::DataAssets::Load<DailyRewardDataSO>(DailyRewardDataSO::kAddress);
            auto* config = services->AddComponent<DailyRewardConfig>();
            config->dailyRewardDataSO = asset;
            config->defaultConfigString = shipped;
            return std::vector<Orvyn::Foundation::BaseConfig*>{config};
        });
    }
    std::string Day(std::size_t set, std::size_t day) const {
        std::string text;
        for (const auto& reward : asset->dailyRewardDataSet.at(set).dayRewardDatas.at(day).rewards)
            text += (text.empty() ? "" : ", ") + reward.rewardId.stringId + " " + std::to_string(reward.quantity);
        return text;
    }
};

TEST_F(DailyRewardConfigValuesTest, AQuantityOutOfRangeIsTheShippedRewardWithOneWarning) {
    const std::string reward = "/0/dailyRewardDataSet/0/dayRewardDatas/0/rewards/0";
    const std::string sent = "/0/dailyRewardDataSet/0/dayRewardDatas/1/rewards/0/quantity";
    for (const std::int32_t bad : {-1000, 0, 1000000000}) {
        SCOPED_TRACE(bad);
        Send({{reward + "/quantity", bad}, {sent, 12}});
        ASSERT_TRUE(asset);
        EXPECT_EQ(Day(0, 0), "Coin 50");
        EXPECT_EQ(Day(0, 1), "Energy 12");
        const std::vector<std::string> warnings = Warnings("[DailyRewardConfig] ");
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_EQ(warnings[0], "[DailyRewardConfig] set 0 day 1 reward 0 gives " + std::to_string(bad) +
                                   " of Coin (from 1 to 100000); the shipped reward 50 of Coin is kept");
        EXPECT_EQ(Errors(), 0u);
    }
    // A reward the shipped row does not have at that place is left out of its day.
    Json extra = {{"rewardId", "Gem"}, {"quantity", -5}, {"duration", 0}};
    Send({{reward.substr(0, reward.size() - 1) + "1", extra}});
    EXPECT_EQ(Day(0, 0), "Coin 50");
    const std::vector<std::string> warnings = Warnings("[DailyRewardConfig] ");
    ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
    EXPECT_TRUE(warnings[0].ends_with("; it is left out")) << warnings[0];
}

// A value of the wrong kind inside the sets, or an entry that is no object, keeps the shipped
// row's value of its place; the other days apply as sent.
TEST_F(DailyRewardConfigValuesTest, AValueOfTheWrongKindInASetKeepsTheShippedOneOfItsPlace) {
    struct Case {
        std::string remote;  // under the first set of row 0
        Json bad;
        std::string field;   // the warning's path
    };
    const std::string set = "/0/dailyRewardDataSet/0/dayRewardDatas/";
    const std::string at = "dailyRewardDataSet[0].dayRewardDatas[";
    const std::vector<Case> cases = {
        {"0/rewards/0/quantity", "fifty", at + "0].rewards[0].quantity"},
        {"0/rewards/0/rewardId", Json::array({"Gem"}), at + "0].rewards[0].rewardId"},
        {"0/rewards/0", "Coin", at + "0].rewards[0]"},
        {"0", Json::array(), at + "0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote + " = " + c.bad.dump());
        Send({{set + c.remote, c.bad}, {set + "1/rewards/0/quantity", 12}});
        ASSERT_TRUE(asset);
        EXPECT_EQ(Day(0, 0), "Coin 50");
        EXPECT_EQ(Day(0, 1), "Energy 12");
        EXPECT_EQ(Day(0, 2), "Coin 100");
        const std::vector<std::string> warnings = Warnings("[DailyRewardConfig] ");
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_TRUE(warnings[0].starts_with("[DailyRewardConfig] row 0's " + c.field + " does not read ("))
            << warnings[0];
        EXPECT_TRUE(warnings[0].ends_with("); the shipped value is kept")) << warnings[0];
        EXPECT_EQ(Errors(), 0u);
    }
}

}  // namespace
