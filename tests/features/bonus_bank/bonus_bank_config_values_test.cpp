// The bonus bank's remote values held to their ranges: the shipped value handed out by the
// remote configuration with one value made bad, written into the shipped vault asset. Each bad
// value logs one warning naming the field and keeps the asset's value; the value's other
// fields apply as sent.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/io/files.h"
#include "features/bonus_bank/bonus_bank_config.h"
#include "features/bonus_bank/bonus_bank_data_so.h"
#include "support/remote_value_scene.h"
#include "support/source_folders.h"

namespace {

using Orvyn::CoreGame::RemoteConfig::BonusBankConfig;
using Orvyn::Feature::BonusBank::BonusBankDataSO;
using Json = nlohmann::json;
using Read = std::function<std::int32_t(const BonusBankDataSO&)>;

// Each case runs through Send, which patches a copy of the shipped JSON, delivers it as the remote
// value and leaves the written asset in the asset member for the test to read.
class BonusBankConfigValuesTest : public RemoteValueScene::RemoteValueTest {
protected:
    // Read anew for each test and never changed: it is both the base Send patches and the config's
    // default text.
    std::string shipped =
        *Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data/bonus_bank/BonusBankConfig.json");
    Engine::Ref<BonusBankDataSO> asset;

    // The fixture's reference goes first, then the loaded assets, and the base class is torn down
    // last.
    void TearDown() override {
        asset = {};
        Engine::DataAssets::Clear();
        RemoteValueTest::TearDown();
    }
    // The shipped vault asset as its file holds it.
    static Engine::Ref<BonusBankDataSO> FreshAsset() {
        // The type is registered before the load that needs it. Clearing in between makes the load
        // give the file's values, not an asset that an earlier Send wrote into.
        BonusBankDataSO::RegisterType();
        Engine::DataAssets::Clear();
        return Engine::DataAssets::Load<BonusBankDataSO>(BonusBankDataSO::kAddress);
    }
    // Changes are JSON pointers with their new values, so "/iapRewardData/0/claimTimeInSeconds"
    // reaches into the first paid trade. Parsing the shipped text on every call keeps one case's
    // bad value out of the next.
    void Send(const std::vector<std::pair<std::string, Json>>& changes) {
        Json value = Json::parse(shipped);
        for (const auto& [pointer, bad] : changes) value[Json::json_pointer(pointer)] = bad;
        // The remote value travels as JSON text inside a string, hence the dump. The callback
        // keeps the same asset it hands to the config, so what the config writes is what the test
        // reads.
        Deliver(Json{{BonusBankConfig::kRemoteKey, value.dump()}}, [this](Engine::GameObject* services) {
            asset = FreshAsset();
            auto* config = services->AddComponent<BonusBankConfig>();
            config->_bonusBankDataSO = asset;
            config->defaultConfigString = shipped;
            return std::vector<Orvyn::Foundation::BaseConfig*>{config};
        });
    }
};

TEST_F(BonusBankConfigValuesTest, EachBadValueKeepsTheAssetsOwnWithOneWarning) {
    struct Case {
        // A Json value rather than an integer, so that a case can also send text such as "a day".
        std::string pointer;
        Json bad;
        Read read;
        std::string warning;  // how the one warning starts
    };
    // The asset's names differ from the JSON's: iapRewardData is read back from iapTradeData, and
    // taskConfigData from taskData.
    const Read claim0 = [](const BonusBankDataSO& a) { return a.iapTradeData.at(0).claimTimeInSeconds; };
    const Read freeSize = [](const BonusBankDataSO& a) { return a.freeRewardData.maxRewardCount; };
    const Read step1 = [](const BonusBankDataSO& a) { return a.iapTradeData.at(1).taskData.rewardData.quantity; };
    const Read total = [](const BonusBankDataSO& a) { return a.freeRewardData.taskData.taskTotalProgress; };
    const std::string line = "[BonusBankConfig] ";
    // Values on both sides of a range, and one of the wrong type. 1000000000 still fits in 32
    // bits, so it is the upper limit that refuses it; for the claim time that is 2592000 seconds,
    // or 30 days.
    const std::vector<Case> cases = {
        {"/iapRewardData/0/claimTimeInSeconds", -1, claim0,
         line + "iapRewardData[0].claimTimeInSeconds is -1 (below 1)"},
        {"/iapRewardData/0/claimTimeInSeconds", 0, claim0, line + "iapRewardData[0].claimTimeInSeconds is 0 (below 1)"},
        {"/iapRewardData/0/claimTimeInSeconds", 1000000000, claim0,
         line + "iapRewardData[0].claimTimeInSeconds is 1000000000 (above 2592000)"},
        {"/iapRewardData/0/claimTimeInSeconds", "a day", claim0,
         line + "iapRewardData[0].claimTimeInSeconds does not read"},
        {"/freeRewardData/maxRewardCount", 0, freeSize, line + "freeRewardData.maxRewardCount is 0 (below 1)"},
        {"/freeRewardData/maxRewardCount", 1000000000, freeSize,
         line + "freeRewardData.maxRewardCount is 1000000000 (above 100000)"},
        {"/freeRewardData/taskConfigData/taskTotalProgress", -5, total,
         line + "freeRewardData.taskConfigData.taskTotalProgress is -5 (below 1)"},
        {"/iapRewardData/1/taskConfigData/rewardPlayerData/quantity", -5, step1,
         line + "iapRewardData[1].taskConfigData.rewardPlayerData.quantity is -5 (below 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer + " = " + c.bad.dump());
        // Taken as a plain number before Send, which loads the asset again and has the config
        // write into it.
        const std::int32_t own = c.read(*FreshAsset());
        // Beside the bad value, a sound one the vault takes as sent.
        Send({{c.pointer, c.bad}, {"/unlockLevel", 9}});
        ASSERT_TRUE(asset);
        EXPECT_EQ(c.read(*asset), own);
        EXPECT_EQ(asset->unlockLevel, 9);
        const std::vector<std::string> warnings = Warnings(line);
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        // Only the start is compared, leaving the rest of the warning's wording free.
        EXPECT_TRUE(warnings[0].starts_with(c.warning)) << warnings[0];
        EXPECT_EQ(Errors(), 0u);
    }
}

// Without paid trades a full vault could never be bought: an empty list keeps the asset's.
TEST_F(BonusBankConfigValuesTest, AnEmptyPaidListKeepsTheAssetsPaidTradesWithOneWarning) {
    const Engine::Ref<BonusBankDataSO> own = FreshAsset();
    // The count and first size are copied out before Send, so the later checks compare with the
    // asset's own values.
    const std::size_t trades = own->iapTradeData.size();
    const std::int32_t firstSize = own->iapTradeData.at(0).maxRewardCount;
    // The size of 70 goes in the same value, showing that refusing the empty list does not drop
    // the free vault's change.
    Send({{"/iapRewardData", Json::array()}, {"/freeRewardData/maxRewardCount", 70}});
    EXPECT_EQ(asset->iapTradeData.size(), trades);
    EXPECT_EQ(asset->iapTradeData.at(0).maxRewardCount, firstSize);
    EXPECT_EQ(asset->freeRewardData.maxRewardCount, 70);
    const std::vector<std::string> warnings = Warnings("[BonusBankConfig] ");
    ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
    EXPECT_TRUE(warnings[0].starts_with("[BonusBankConfig] iapRewardData is empty; the data asset's")) << warnings[0];
}

}  // namespace
