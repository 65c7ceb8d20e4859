// The rave reviews' remote values held to their rules: the shipped rows handed out by the
// remote configuration with one value of the paying block made bad, copied into the shipped
// asset as the handler copies its group's block. Each bad value logs one warning naming the
// place and keeps the asset's value; the block's other values apply as sent.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/io/files.h"
#include "engine/json/json_full_profile.h"
#include "features/rave_reviews/rave_reviews_data_so.h"
#include "features/rave_reviews/rave_reviews_remote_config.h"
#include "support/remote_value_scene.h"
#include "support/source_folders.h"

namespace {

using Orvyn::CoreGame::RemoteConfig::RaveReviewsRemoteConfig;
using Orvyn::Feature::RaveReviews::RaveReviewsDataSO;
using Json = nlohmann::json;

class RaveReviewsConfigValuesTest : public RemoteValueScene::RemoteValueTest {
protected:
    std::string shipped =
        *Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data/rave_reviews/RaveReviewsConfig.json");
    Engine::Ref<RaveReviewsDataSO> asset;
    RaveReviewsRemoteConfig* config = nullptr;

    void TearDown() override {
        asset = {};
        Engine::DataAssets::Clear();
        RemoteValueTest::TearDown();
    }
    static Engine::Ref<RaveReviewsDataSO> FreshAsset() {
        RaveReviewsDataSO::RegisterType();
        Engine::DataAssets::Clear();
        return Engine::DataAssets::Load<RaveReviewsDataSO>(RaveReviewsDataSO::kAddress);
    }
    // The asset as JSON, after the paying group's block of the sent value is copied in.
    Json Send(const std::vector<std::pair<std::string, Json>>& changes) {
        Json value = Json::parse(shipped);
        for (const auto& [pointer, bad] : changes) value[Json::json_pointer(pointer)] = bad;
        Deliver(Json{{RaveReviewsRemoteConfig::kRemoteKey, value.dump()}}, [&](Engine::GameObject* services) {
            asset = FreshAsset();
            config = services->AddComponent<RaveReviewsRemoteConfig>();
            config->raveReviewsDataSO = asset;
            config->defaultConfigString = shipped;
            return std::vector<Orvyn::Foundation::BaseConfig*>{config};
        });
        config->aBTestType = "CONTROL";
        config->SetDataToSO(true);
        return Json::parse(Engine::FullJson::ToJson(*asset));
    }
};

TEST_F(RaveReviewsConfigValuesTest, EachBadValueKeepsTheAssetsOwnWithOneWarning) {
    struct Case {
        std::string remote;  // under the paying block of the CONTROL row
        Json bad;
        std::string local;  // the same value in the asset
        std::string warning;
    };
    const std::string block = "/0/happpyCustomerPayerWiseDataList/0/";
    const std::string line = "[RaveReviewsRemoteConfig] row 0 block 0.";
    const std::vector<Case> cases = {
        {"happyCustomerRoundWiseDataList/0/requiredSmileyCount", 0,
         "/raveReviewsRoundWiseDataList/0/requiredSmileyCount",
         line + "happyCustomerRoundWiseDataList[0].requiredSmileyCount is 0 (below 1)"},
        {"happyCustomerRoundWiseDataList/1/requiredSmileyCount", -1,
         "/raveReviewsRoundWiseDataList/1/requiredSmileyCount",
         line + "happyCustomerRoundWiseDataList[1].requiredSmileyCount is -1 (below 1)"},
        {"happyCustomerRoundWiseDataList/0/rewardItemCountRange", Json{{"min", 6}, {"max", 3}},
         "/raveReviewsRoundWiseDataList/0/rewardItemCountRange",
         line + "happyCustomerRoundWiseDataList[0].rewardItemCountRange {\"min\":6.0,\"max\":3.0} is upside down"},
        {"smileyDataForResetRounds/0/smileyCount", 0, "/smileyDataForResetRounds/0/smileyCount",
         line + "smileyDataForResetRounds[0].smileyCount is 0 (below 1)"},
        {"smileyDataForLevelChange/1/orderDifficultyRange", Json{{"min", 5}, {"max", -3}},
         "/smileyDataForLevelChange/1/orderDifficultyRange",
         line + "smileyDataForLevelChange[1].orderDifficultyRange {\"min\":5.0,\"max\":-3.0} is upside down"},
        {"happyCustomerRewardConfig/orderCompleteCount", 0, "/raveReviewsRewardConfig/orderCompleteCount",
         line + "happyCustomerRewardConfig.orderCompleteCount is 0 (below 1)"},
        {"happyCustomerRewardConfig/rewardItemTierRange", Json{{"min", 3}, {"max", 1}},
         "/raveReviewsRewardConfig/rewardItemTierRange",
         line + "happyCustomerRewardConfig.rewardItemTierRange {\"min\":3.0,\"max\":1.0} is upside down"},
        {"unlockAtLevel", -1, "/unlockAtLevel", line + "unlockAtLevel is -1 (below 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote + " = " + c.bad.dump());
        const Json own = Json::parse(Engine::FullJson::ToJson(*FreshAsset()))[Json::json_pointer(c.local)];
        // Beside the bad value, a sound one the asset takes as sent.
        const Json applied = Send({{block + c.remote, c.bad}, {block + "unlockAtDay", 4}});
        EXPECT_EQ(applied[Json::json_pointer(c.local)], own);
        EXPECT_EQ(applied["unlockAtDay"], 4);
        const std::vector<std::string> warnings = Warnings("[RaveReviewsRemoteConfig]");
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_TRUE(warnings[0].starts_with(c.warning)) << warnings[0];
        EXPECT_EQ(Errors(), 0u);
    }
}

// A value of the wrong kind, in a block or as a block, keeps the default text's value of its place
// in the same variant's row; the rest of the row applies as sent.
TEST_F(RaveReviewsConfigValuesTest, AValueOfTheWrongKindKeepsTheDefaultsOfItsPlaceWithOneWarning) {
    struct Case {
        std::string remote;  // under the CONTROL row
        Json bad;
        std::string field;   // the warning's path
    };
    const std::string list = "happpyCustomerPayerWiseDataList";
    const std::vector<Case> cases = {
        {list + "/0", "paying", list + "[0]"},
        {list + "/0/unlockAtLevel", "two", list + "[0].unlockAtLevel"},
        {list + "/0/happyCustomerRoundWiseDataList/1/requiredSmileyCount", Json::array(),
         list + "[0].happyCustomerRoundWiseDataList[1].requiredSmileyCount"},
        {list + "/0/smileyDataForResetRounds/2", 3, list + "[0].smileyDataForResetRounds[2]"},
        {list + "/0/happyCustomerRewardConfig/rewardItemTierRange/max", "high",
         list + "[0].happyCustomerRewardConfig.rewardItemTierRange.max"},
    };
    const Json asShipped = Send({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote + " = " + c.bad.dump());
        // Beside the bad value, a sound one in the other group's block.
        const Json applied = Send({{"/0/" + c.remote, c.bad}, {"/0/" + list + "/1/unlockAtDay", 9}});
        EXPECT_EQ(applied, asShipped);
        ASSERT_NE(config->GetConfigData(false), nullptr);
        EXPECT_EQ(config->GetConfigData(false)->unlockAtDay, 9);
        const std::vector<std::string> warnings = Warnings("[RaveReviewsRemoteConfig]");
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_TRUE(warnings[0].starts_with("[RaveReviewsRemoteConfig] row 0's " + c.field + " does not read ("))
            << warnings[0];
        EXPECT_TRUE(warnings[0].ends_with("); the default's value is kept")) << warnings[0];
        EXPECT_EQ(Errors(), 0u);
    }
}

}  // namespace
