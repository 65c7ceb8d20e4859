// The daily reward's remote configuration: the row of the player's variant (else the first)
// rebuilds the data asset; no row switches the feature off; a bad value costs only itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "features/daily_reward/daily_reward_config.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "support/engine_fixture.h"
#include "support/source_folders.h"

namespace {

using Orvyn::CoreGame::RemoteConfig::DailyRewardConfig;
using Orvyn::Feature::DailyReward::DailyRewardDataSO;

// Stands in for the A/B test service. It sits beside the config on one object and is never handed
// to it, so the config has to find it through the framework. It gives the same variant whatever
// test id is asked about.
class VariantStandIn : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::IABTestHandler {
public:
    std::string variant = "CONTROL";
    // Appended to and never cleared, so a second registration of the same test would show up as
    // repeated ids.
    std::vector<std::string> registered;
    void AddABTest(const Orvyn::Foundation::ABTest& test) override {
        for (const auto& type : test.variants) registered.push_back(type.stringId);
    }
    std::string GetABTestType(const std::string&, Orvyn::Foundation::ABTestConfigIDType) override { return variant; }
    // Turns true once a variant has been registered, whichever test id is asked about.
    bool HasABTest(const std::string&) const override { return !registered.empty(); }
};

class DailyRewardConfigTest : public EngineTest {
protected:
    // A fixture member, so it outlives the scene torn down in TearDown, and the tests read the
    // config's results straight from it.
    DailyRewardDataSO asset;
    DailyRewardConfig* config = nullptr;
    VariantStandIn* variants = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Framework state outlives a single test, so it is reset before the libraries are built
        // and again after the engine is torn down.
        Orvyn::KestrunFramework::FrameworkState::Reset();
        asset.isDailyRewardEnabled = true;
        // No row in kRows unlocks at 9, so a 9 read later means the asset's own value was kept.
        asset.unlockLevel = 9;
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        config = services->AddComponent<DailyRewardConfig>();
        config->dailyRewardDataSO = Engine::Ref<DailyRewardDataSO>(&asset);
        variants = services->AddComponent<VariantStandIn>();
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Runs last, once both service components exist and the library has its scene id.
        library->ScanScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    // Each set as its days' first rewards: "Coin 10|Gem 2".
    std::string Sets() const {
        // Only a day's first reward is written, and a day without rewards becomes "-". Two sets,
        // one with Energy 5 and one with an empty day, read "Energy 5 / -".
        std::string text;
        for (const auto& set : asset.dailyRewardDataSet) {
            text += text.empty() ? "" : " / ";
            std::string days;
            for (const auto& day : set.dayRewardDatas)
                days += (days.empty() ? "" : "|") + (day.rewards.empty() ? std::string("-")
                                                                         : day.rewards[0].rewardId.stringId + " " +
                                                                               std::to_string(day.rewards[0].quantity));
            text += days;
        }
        return text;
    }
};

// In the AB1 row the second set loses its only reward but keeps its day, giving "-". The third set
// has no days and is dropped; if it were kept, Sets() would end in a trailing " / ".
constexpr const char* kRows = R"([
  {"ABTestType": "CONTROL", "isDailyRewardEnabled": true, "unlockLevel": 4, "resetOnMissedDay": true,
   "dailyRewardDataSet": [{"dayRewardDatas": [{"rewards": [{"rewardId": "Coin", "quantity": 10}]},
                                               {"rewards": [{"rewardId": "Gem", "quantity": 2}]}]}]},
  {"abtesttype": "AB1", "ISDAILYREWARDENABLED": true, "unlockLevel": 7, "resetOnMissedDay": false,
   "dailyRewardDataSet": [{"dayRewardDatas": [{"rewards": [{"rewardId": "Energy", "quantity": 5}]}]},
                          {"dayRewardDatas": [{"rewards": [{"rewardId": "", "quantity": 1}]}]},
                          {"dayRewardDatas": []}]}
])";

TEST_F(DailyRewardConfigTest, TheVariantsRowElseTheFirstRebuildsTheAsset) {
    struct Case {
        const char* variant;
        std::int32_t unlockLevel;
        bool reset;
        const char* sets;
    } cases[] = {
        {"CONTROL", 4, true, "Coin 10|Gem 2"},
        // Keys of any letter case; a reward without an id and a set without days are left out.
        {"AB1", 7, false, "Energy 5 / -"},
        {"AB9", 4, true, "Coin 10|Gem 2"},
    };
    // The cases share one config and asset, so their order matters. AB9 has no row and follows
    // AB1, so reading 4 and "Coin 10|Gem 2" again proves the first row was applied and nothing of
    // AB1 stayed behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        variants->variant = c.variant;
        config->Init(kRows);
        EXPECT_TRUE(asset.isDailyRewardEnabled);
        EXPECT_EQ(asset.unlockLevel, c.unlockLevel);
        EXPECT_EQ(asset.resetOnMissedDay, c.reset);
        EXPECT_EQ(Sets(), c.sets);
    }
    // Init ran three times, yet each id appears once: the variants are registered on the first run
    // only, with "None" ahead of the rows' own.
    EXPECT_EQ(variants->registered, (std::vector<std::string>{"None", "CONTROL", "AB1"}));
}

TEST_F(DailyRewardConfigTest, NoRowSwitchesTheFeatureOffAndABadValueKeepsTheAssetsOwn) {
    // An empty list, an object where a list is expected, and text that is not complete JSON all
    // count as having no row.
    for (const char* text : {"[]", "{\"not\": \"rows\"}", "[{"}) {
        SCOPED_TRACE(text);
        // The previous pass left the flag false, so it is raised again; otherwise the later passes
        // would succeed even if Init did nothing.
        asset.isDailyRewardEnabled = true;
        config->Init(text);
        EXPECT_FALSE(asset.isDailyRewardEnabled);
        EXPECT_EQ(asset.unlockLevel, 9) << "nothing else changes";
    }
    Engine::LogCapture log;
    config->Init(R"([{"ABTestType": "CONTROL", "isDailyRewardEnabled": true, "unlockLevel": "six",
                     "dailyRewardDataSet": [{"dayRewardDatas": [{"rewards": [{"rewardId": "Coin", "quantity": 3}]}]}]}])");
    // The loop left the flag false, so true here comes from this row, despite its bad unlockLevel.
    EXPECT_TRUE(asset.isDailyRewardEnabled);
    EXPECT_EQ(asset.unlockLevel, 9);
    // The sets come after the bad value in the row and are still read.
    EXPECT_EQ(Sets(), "Coin 3");
    EXPECT_TRUE(log.Contains("unlockLevel"));
}

// The shipped default value: one row of two sets of seven days with the reset rule on.
TEST_F(DailyRewardConfigTest, TheShippedDefaultHasTwoSetsOfSevenDaysWithTheResetRule) {
    const auto text =
        Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data/daily_reward/DailyRewardConfig.json");
    // Stops the test here, because the next line dereferences the result.
    ASSERT_TRUE(text);
    config->defaultConfigString = *text;
    Engine::LogCapture log;
    config->CheckDefaultConfig();
    EXPECT_TRUE(log.Contains("Default config deserialized successfully"));
    config->Init(*text);
    EXPECT_TRUE(asset.isDailyRewardEnabled);
    EXPECT_TRUE(asset.resetOnMissedDay);
    // An assertion rather than an expectation, since the loop below would pass without checking
    // anything if there were no sets.
    ASSERT_EQ(asset.dailyRewardDataSet.size(), 2u);
    for (const auto& set : asset.dailyRewardDataSet) EXPECT_EQ(set.dayRewardDatas.size(), 7u);
}

}  // namespace
