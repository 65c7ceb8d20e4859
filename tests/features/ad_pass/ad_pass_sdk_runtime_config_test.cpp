// The advert pass's runtime configuration: the player's variant names a runtime-data key whose
// value, JSON or colon form, writes the roads into the data asset; every failure switches the
// pass off with one warning.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/levels/ts_sdk_content.h"
#include "engine/core/log.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "features/ad_pass/ad_pass_sdk_runtime_config.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::Feature::AdPass::AdPassDataSO;
using Orvyn::Feature::AdPass::AdPassRuntimeConfigData;
using Orvyn::Feature::AdPass::AdPassSdkRuntimeConfig;

// The colon-form example that most tests start from. It carries isEnable=0, which Enabled() relies
// on, and the tests vary it by adding further key=value parts.
constexpr const char* kExamplePayload = AdPassSdkRuntimeConfig::kDefaultConfigString;

// Plays both the A/B test service and the runtime data source. The tests never hand it to the
// configuration component; it only shares a game object with it and is there when the scene is
// scanned.
class SdkStandIn : public Orvyn::KestrunFramework::CustomBehaviour,
                   public Orvyn::Foundation::IABTestHandler,
                   public Orvyn::CoreGame::ITsSdkRuntimes {
public:
    // AB1 leads to the key game_ad_pass_var1, so a test that leaves this alone must put its
    // payload under that key.
    std::string variant = "AB1";
    std::map<std::string, std::string> runtimes;
    // Variant ids from every AddABTest call in one flat list, so a repeated registration would
    // show up as extra entries.
    std::vector<std::string> registered;
    void AddABTest(const Orvyn::Foundation::ABTest& test) override {
        for (const auto& type : test.variants) registered.push_back(type.stringId);
    }
    // Returns the variant untouched, with its spaces and case, so any trimming has to happen in
    // the code under test.
    std::string GetABTestType(const std::string&, Orvyn::Foundation::ABTestConfigIDType) override { return variant; }
    bool HasABTest(const std::string&) const override { return !registered.empty(); }
    // A key that was never set reads as an empty string, not as an error.
    std::string GetRuntimeData(const std::string& key) const override {
        auto it = runtimes.find(key);
        return it == runtimes.end() ? std::string() : it->second;
    }
};

// The same id goes into all four fields, so PackId() gives it back whichever variant's field is
// read. The ids are set before OnLoaded so that they are in place when it runs.
Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef Product(const std::string& id) {
    auto product = std::make_shared<Orvyn::CommonPurchaseSystem::IAPPurchaseDataSO>();
    product->_packIdAndroid = id;
    product->_packIdAndroidAB1 = id;
    product->_packIdAndroidAB2 = id;
    product->_packIdAndroidAB3 = id;
    product->OnLoaded();
    return Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef::InPlace(product);
}

// Joins the ids with commas, so one comparison checks content, count and order. The separator is
// chosen before the append: the first id gets none and the second gives "Coin,Gem".
std::string Ids(const std::vector<Orvyn::Foundation::RewardData>& rewards) {
    std::string ids;
    for (const auto& reward : rewards) ids += (ids.empty() ? "" : ",") + reward.rewardId.stringId;
    return ids;
}

class AdPassSdkRuntimeConfigTest : public EngineTest {
protected:
    AdPassDataSO asset;
    // Both pointers belong to the game object made in SetUp and are valid only until the engine is
    // torn down.
    AdPassSdkRuntimeConfig* config = nullptr;
    SdkStandIn* sdk = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        // The only binding: IAP_0_99 finds a product, while a type such as IAP_9_99 finds none.
        asset.iapPurchaseConfigBindings = {{"IAP_0_99", Product("mz.adpass")}};
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* object = Engine::GameObject::Create("AdPassManager");
        config = object->AddComponent<AdPassSdkRuntimeConfig>();
        sdk = object->AddComponent<SdkStandIn>();
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Reset here as well as in SetUp, so framework state from this scene does not reach a
        // later test.
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    static std::string Enabled(std::string payload) {
        // The 10 is the length of "isEnable=0". If the payload lacks that text, find returns npos
        // and replace throws std::out_of_range, so a changed example fails the test instead of
        // staying switched off.
        return payload.replace(payload.find("isEnable=0"), 10, "isEnable=1");
    }
};

// The example payload in the colon form, switched on, fills the asset: ten road rewards with
// quantity and tier, the cooldowns, three milestones and the product of its type name.
TEST_F(AdPassSdkRuntimeConfigTest, TheExamplePayloadFillsTheAssetAndSelectsItsProduct) {
    sdk->runtimes["game_ad_pass_var1"] = Enabled(kExamplePayload);
    config->ApplyConfig(&asset);

    EXPECT_TRUE(asset.isEnable);
    EXPECT_EQ(config->LastAppliedSource(), "SDK");
    EXPECT_EQ(config->LastRuntimeConfigKey(), "game_ad_pass_var1");
    EXPECT_EQ(asset.unlockLevel, 2);
    EXPECT_EQ(asset.unlockDay, 2);
    ASSERT_EQ(asset.rewards.size(), 10u);
    EXPECT_EQ(asset.rewards[1].quantity, 1);
    EXPECT_EQ(asset.adCooldownSeconds, (std::vector<std::int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    ASSERT_EQ(asset.weeklyRewardData.size(), 3u);
    EXPECT_EQ(asset.weeklyRewardData[2].milestone, 30);
    ASSERT_NE(asset.SelectedIAPPurchaseDataSO(), nullptr);
    EXPECT_EQ(asset.SelectedIAPPurchaseDataSO()->PackId(), "mz.adpass");
    EXPECT_EQ(sdk->registered, (std::vector<std::string>{"None", "CONTROL", "AB1", "AB2", "AB3"}));
    // Written back for the log in the same order and form.
    EXPECT_EQ(AdPassSdkRuntimeConfig::GetConfigPayload(*AdPassSdkRuntimeConfig::TryParseConfig(kExamplePayload)),
              kExamplePayload);

    // As shipped, the example keeps the pass off.
    sdk->runtimes["game_ad_pass_var1"] = kExamplePayload;
    // The asset is still on from the first apply, so this shows the payload clearing it. The
    // source stays "SDK" because the data was read properly; a failure would give "Disabled".
    config->ApplyConfig(&asset);
    EXPECT_FALSE(asset.isEnable);
    EXPECT_EQ(config->LastAppliedSource(), "SDK");
}

// The JSON form reads the same fields; without the unlock keys it is accepted at 0 where the
// colon form is refused. Variants map to keys by their number, in any case and with zeros.
TEST_F(AdPassSdkRuntimeConfigTest, TheJsonFormAndTheVariantKeys) {
    const std::string json =
        R"({"isEnable":1,"autoOpenCounter":2,"iapType":" iap_0_99 ","rewardRoadItems":"3.3_50&3.1_5",)"
        R"("rewardRoadCooldowns":"10&x&30","weeklyAdsMilestones":"10$20$30","weeklyAdsRewards":"3.1_5&3.3_9"})";
    // The spaces, lower case and leading zero all have to fall away for this to reach number 2 and
    // the key game_ad_pass_var2.
    sdk->variant = " ab02 ";
    sdk->runtimes["game_ad_pass_var2"] = json;
    config->ApplyConfig(&asset);
    EXPECT_TRUE(asset.isEnable);
    EXPECT_EQ(asset.unlockLevel, 0);
    EXPECT_EQ(asset.autoOpenCounter, 2);
    // In "3.3_50&3.1_5" the & parts the rewards and the number after the underscore is the
    // quantity: 3.3 becomes 50 of Coin, 3.1 becomes 5 of Gem.
    EXPECT_EQ(Ids(asset.rewards), "Coin,Gem");
    EXPECT_EQ(asset.rewards[0].quantity, 50);
    // The list closes up over the skipped part: 30 was sent third and lands at index 1.
    EXPECT_EQ(asset.adCooldownSeconds, (std::vector<std::int32_t>{10, 30})) << "a part that is no number is skipped";
    // Three milestones meet two rewards, so 10 and 20 get entries and 30 is dropped.
    ASSERT_EQ(asset.weeklyRewardData.size(), 2u) << "paired up to the shorter list";
    EXPECT_EQ(asset.weeklyRewardData[1].milestone, 20);
    ASSERT_NE(asset.SelectedIAPPurchaseDataSO(), nullptr) << "type names match trimmed and in any case";

    EXPECT_FALSE(AdPassSdkRuntimeConfig::TryParseColonSeparatedPayload(
        "isEnable=1:rewardRoadItems=3.3_5:rewardRoadCooldowns=1:weeklyAdsMilestones=1:weeklyAdsRewards=3.3_5"));

    // An empty key means that no key is expected. AB0 has a number and still gets none.
    const struct {
        const char* variant;
        const char* key;
    } keys[] = {{"AB2", "game_ad_pass_var2"},
                {"ab02", "game_ad_pass_var2"},
                {"CONTROL", ""},
                {"AB0", ""},
                {"AB", ""},
                {"ABx", ""},
                {"", ""}};
    for (const auto& c : keys)
        EXPECT_EQ(AdPassSdkRuntimeConfig::TryGetRuntimeKeyForVariant(c.variant, "game_ad_pass_var").value_or(""), c.key)
            << c.variant;
}

// Each failure switches the pass off with its warning and leaves the rest of the asset as it
// was: no key for the variant, no runtime data, data that does not parse or lacks a list.
TEST_F(AdPassSdkRuntimeConfigTest, BadConfigurationsSwitchThePassOffWithAWarning) {
    // A good apply first proves that the scene works and selects a product, which the last check
    // of this test needs.
    sdk->runtimes["game_ad_pass_var1"] = Enabled(kExamplePayload);
    config->ApplyConfig(&asset);
    ASSERT_TRUE(asset.isEnable);

    const std::string valid = Enabled(kExamplePayload);
    // Bad values are placed on both sides of the valid payload. "isEnable=on" in front is refused
    // although a good isEnable follows, and an appended isEnable=2 is refused although a good one
    // came before.
    const struct {
        const char* name;
        std::string variant;
        std::string value;
        const char* warning;
    } cases[] = {
        {"control variant", "CONTROL", valid, "because variant CONTROL has no runtime config key."},
        {"no runtime data", "AB1", "  ", "because SDK runtime data is empty for key game_ad_pass_var1."},
        {"isEnable not a number", "AB1", "isEnable=on:" + valid, "SDK runtime data is invalid for key"},
        {"isEnable out of range", "AB1", valid + ":isEnable=2", "SDK runtime data is invalid for key"},
        {"negative unlock level", "AB1", valid + ":unlockLevel=-1", "SDK runtime data is invalid for key"},
        {"no weekly rewards", "AB1",
         "unlockLevel=1:unlockDay=1:isEnable=1:rewardRoadItems=3.3_5:rewardRoadCooldowns=5:"
         "weeklyAdsMilestones=10",
         "SDK runtime data is invalid for key"},
        {"cooldowns without a number", "AB1",
         "unlockLevel=1:unlockDay=1:isEnable=1:rewardRoadItems=3.3_5:rewardRoadCooldowns=x&y:weeklyAdsMilestones=10:"
         "weeklyAdsRewards=3.3_5",
         "SDK runtime data is invalid for key"},
        {"broken JSON", "AB1", R"({"isEnable":1,)", "SDK runtime data is invalid for key"},
    };
    for (const auto& c : cases) {
        // Set again for each case, so a false afterwards can only come from this apply. The 7
        // differs from the unlock levels in the payloads, so a partly written asset would be
        // noticed.
        asset.isEnable = true;
        asset.unlockLevel = 7;
        sdk->variant = c.variant;
        sdk->runtimes["game_ad_pass_var1"] = c.value;
        // A new capture for each case, so a warning from an earlier one cannot satisfy the check.
        Engine::LogCapture log;
        config->ApplyConfig(&asset);
        EXPECT_FALSE(asset.isEnable) << c.name;
        EXPECT_EQ(config->LastAppliedSource(), "Disabled") << c.name;
        EXPECT_EQ(asset.unlockLevel, 7) << c.name << ": the rest of the asset is kept";
        EXPECT_TRUE(log.Contains(c.warning, Engine::LogLevel::Warning)) << c.name;
    }

    // An unknown key is ignored; a product type without a binding only removes the purchase.
    sdk->variant = "AB1";
    // The appended iapType overrides the one already in the payload. The loop left the pass off,
    // so this apply also shows a good payload switching it on again.
    sdk->runtimes["game_ad_pass_var1"] = valid + ":colour=blue:iapType=IAP_9_99";
    Engine::LogCapture log;
    config->ApplyConfig(&asset);
    EXPECT_TRUE(asset.isEnable);
    // The product selected by the first apply must be gone, not left over.
    EXPECT_EQ(asset.SelectedIAPPurchaseDataSO(), nullptr);
    EXPECT_TRUE(log.Contains("no configured IAP binding matches IAP type IAP_9_99.", Engine::LogLevel::Warning));
}

// At most 20 road rewards are kept.
TEST_F(AdPassSdkRuntimeConfigTest, TheRoadKeepsTheFirstTwentyRewards) {
    AdPassRuntimeConfigData data;
    // Builds "3.3_1&3.3_2" and so on up to 25. Each quantity equals its place, so a last quantity
    // of 20 proves that the first twenty were kept and not the last.
    for (int i = 1; i <= 25; ++i) data.rewardRoadItems += (i == 1 ? "" : "&") + std::string("3.3_") + std::to_string(i);
    // One wait is enough for twenty rewards: the two lists need not have the same length.
    data.rewardRoadCooldowns = "5";
    data.weeklyAdsMilestones = "10";
    data.weeklyAdsRewards = "3.1_1";
    ASSERT_TRUE(AdPassSdkRuntimeConfig::TryApplyConfigData(data, asset));
    ASSERT_EQ(asset.rewards.size(), 20u);
    EXPECT_EQ(asset.rewards.back().quantity, 20);
}

// A road reward, a wait or a weekly milestone out of its range keeps the asset's entry of its
// place, with one warning; the rest of the payload applies as sent.
TEST_F(AdPassSdkRuntimeConfigTest, AnEntryOutOfRangeKeepsTheAssetsEntryWithOneWarning) {
    const std::string valid = Enabled(kExamplePayload);
    // Ten rewards with a placeholder for the quantity at index 1. The 7 at index 0 is looked for
    // later as proof that the new list was applied.
    const std::string items = "4.5_7_1&7.4_{}_1&6.4_1_1&6.1_1_1&6.4_1_2&6.4_1_2&6.4_1_2&6.4_1_2&6.4_1_2&6.4_1_2";
    // Returns a part with its leading colon, ready to append: item("-100") puts "7.4_-100_1" in
    // second place. It works on a copy, so the placeholder survives for the next call.
    const auto item = [&](const std::string& quantity) {
        std::string text = items;
        return ":rewardRoadItems=" + text.replace(text.find("{}"), 2, quantity);
    };
    // The bad entry is at index 1, counted from zero as in the warnings. Cases about another list
    // use item("1"), a quantity in range, so that only one entry is at fault.
    const struct {
        std::string change;
        const char* warning;
    } cases[] = {
        {item("-100"), "[AdPassSdkRuntimeConfig] rewardRoadItems[1] gives -100 of "},
        {item("1000000000"), "[AdPassSdkRuntimeConfig] rewardRoadItems[1] gives 1000000000 of "},
        {item("1") + ":rewardRoadCooldowns=10&-5&30&40&50&60&70&80&90&100",
         "[AdPassSdkRuntimeConfig] rewardRoadCooldowns[1] is -5 (below 0)"},
        {item("1") + ":weeklyAdsMilestones=10$0$30", "[AdPassSdkRuntimeConfig] weekly milestone 1 (0 adverts"},
        {item("1") + ":weeklyAdsRewards=4.5_1_1&7.4_1000000000_1&6.4_1_1",
         "[AdPassSdkRuntimeConfig] weekly milestone 1 (20 adverts, 1000000000 of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Applying the valid payload again undoes the previous case and sets the entries that must
        // be kept.
        sdk->runtimes["game_ad_pass_var1"] = valid;
        config->ApplyConfig(&asset);
        ASSERT_TRUE(asset.isEnable);
        // Copies, because the next apply rewrites these lists in the asset.
        const auto rewardsBefore = asset.rewards;
        const auto cooldownsBefore = asset.adCooldownSeconds;
        const auto weeklyBefore = asset.weeklyRewardData;
        sdk->runtimes["game_ad_pass_var1"] = valid + c.change;
        Engine::LogCapture log;
        config->ApplyConfig(&asset);
        EXPECT_TRUE(asset.isEnable);
        EXPECT_EQ(asset.rewards.at(0).quantity, 7) << "sent";
        EXPECT_EQ(asset.rewards.at(1).quantity, rewardsBefore.at(1).quantity);
        // The whole list matches: the -5 falls back to the earlier 20 and the other waits are sent
        // with the values they already had.
        EXPECT_EQ(asset.adCooldownSeconds, cooldownsBefore);
        ASSERT_EQ(asset.weeklyRewardData.size(), 3u);
        // Milestone and reward are kept as a pair: a milestone of 0 or a quantity of 1000000000
        // each leaves both old values at index 1.
        EXPECT_EQ(asset.weeklyRewardData[1].milestone, weeklyBefore.at(1).milestone);
        EXPECT_EQ(asset.weeklyRewardData[1].reward.quantity, weeklyBefore.at(1).reward.quantity);
        std::vector<std::string> warnings;
        for (const auto& entry : log.Entries())
            if (entry.level == Engine::LogLevel::Warning) warnings.push_back(entry.message);
        // Exactly one warning also rules out a second complaint about the same entry, and stopping
        // here protects the index below.
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_TRUE(warnings[0].starts_with(c.warning)) << warnings[0];
    }
}

}  // namespace
