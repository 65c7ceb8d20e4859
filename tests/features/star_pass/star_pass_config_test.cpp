// The star pass's remote configuration: the player's variant row into the data asset, with bad
// values costing only themselves.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "features/star_pass/star_pass_config.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::CoreGame::RemoteConfig::StarPassConfig;
using Orvyn::Feature::StarPass::StarPassDataSO;

class VariantStandIn : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::IABTestHandler {
public:
    std::string variant = "CONTROL";
    std::vector<std::string> registered;
    void AddABTest(const Orvyn::Foundation::ABTest& test) override {
        for (const auto& type : test.variants) registered.push_back(type.stringId);
    }
    std::string GetABTestType(const std::string&, Orvyn::Foundation::ABTestConfigIDType) override { return variant; }
    bool HasABTest(const std::string&) const override { return !registered.empty(); }
};

class StarPassConfigTest : public EngineTest {
protected:
    StarPassDataSO asset;
    StarPassConfig* config = nullptr;
    VariantStandIn* variants = nullptr;

    void ResetAsset() {
        asset.isEnable = false;
        asset.unlockLevel = 9;
        asset.starPassRemoteDatesConfigs = {{"OLD", Engine::DateTime(2026, 1, 1), Engine::DateTime(2026, 2, 1)}};
    }
    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        ResetAsset();
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        config = services->AddComponent<StarPassConfig>();
        config->starPassDataSO = Engine::Ref<StarPassDataSO>(&asset);
        variants = services->AddComponent<VariantStandIn>();
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    std::string Schedule() const {
        std::string text;
        for (const auto& entry : asset.starPassRemoteDatesConfigs) text += (text.empty() ? "" : " ") + entry.passId;
        return text;
    }
};

constexpr const char* kRows =
    R"([{"ABTestType":"CONTROL","isEnable":true,"unlockLevel":6,)"
    R"("starPassRemoteDatesConfigs":[{"passId":"C1","startDate":"2026-03-01T00:00:00","endDate":"2026-04-01T00:00:00"}]},)"
    R"({"abtesttype":"AB1","ISENABLE":true,"unlockLevel":3,)"
    R"("starPassRemoteDatesConfigs":[{"passId":"A1","startDate":"2026-03-01T00:00:00","endDate":"2026-04-01T00:00:00"}]},)"
    R"({"ABTestType":"AB1","isEnable":false,"unlockLevel":1,"starPassRemoteDatesConfigs":[]},)"
    R"({"isEnable":true}])";

}  // namespace

// The player's variant picks its row (the first of two alike, keys in any case); the A/B test
// lists "None" and every named row; an unknown variant applies nothing.
TEST_F(StarPassConfigTest, ThePlayersVariantRowIsAppliedAndTheFirstOfTwoAlikeWins) {
    struct Case {
        const char* variant;
        bool enabled;
        int unlock;
        const char* schedule;
    };
    for (const Case& c : {Case{"AB1", true, 3, "A1"}, Case{"CONTROL", true, 6, "C1"}, Case{"AB9", false, 9, "OLD"}}) {
        ResetAsset();
        variants->variant = c.variant;
        config->Init(kRows);
        EXPECT_EQ(asset.isEnable, c.enabled) << c.variant;
        EXPECT_EQ(asset.unlockLevel, c.unlock) << c.variant;
        EXPECT_EQ(Schedule(), c.schedule) << c.variant;
    }
    EXPECT_EQ(variants->registered, (std::vector<std::string>{"None", "CONTROL", "AB1", "AB1"})) << "registered once";
}

// Text that does not read applies nothing; in the chosen row a value of the wrong kind or a
// negative unlock level keeps the asset's value of that field alone, and a schedule entry with
// a bad date or running backwards is left out.
TEST_F(StarPassConfigTest, BadValuesAreLoggedAndKeepTheAssetsValueForThatFieldOnly) {
    Engine::LogCapture log;
    config->Init("{not json");
    EXPECT_EQ(asset.unlockLevel, 9);
    EXPECT_EQ(Schedule(), "OLD");

    config->Init(R"([{"ABTestType":"CONTROL","isEnable":"yes","unlockLevel":-2,"starPassRemoteDatesConfigs":[)"
                 R"({"passId":"B1","startDate":"soon","endDate":"2026-04-01T00:00:00"},)"
                 R"({"passId":"B2","startDate":"2026-05-01T00:00:00","endDate":"2026-04-01T00:00:00"},)"
                 R"({"passId":"B3","startDate":"2026-05-01T00:00:00","endDate":"2026-06-01T00:00:00"}]}])");
    EXPECT_FALSE(asset.isEnable) << "kept";
    EXPECT_EQ(asset.unlockLevel, 9) << "kept";
    EXPECT_EQ(Schedule(), "B3");
    std::size_t warnings = 0;
    for (const auto& entry : log.Entries())
        if (entry.level == Engine::LogLevel::Warning && entry.message.rfind("[StarPassConfig]", 0) == 0) ++warnings;
    EXPECT_EQ(warnings, 4u);

    // An empty schedule runs no pass, although the switch is on.
    config->Init(R"([{"ABTestType":"CONTROL","isEnable":true,"unlockLevel":2,"starPassRemoteDatesConfigs":[]}])");
    EXPECT_TRUE(asset.isEnable);
    EXPECT_TRUE(asset.starPassRemoteDatesConfigs.empty());
}
