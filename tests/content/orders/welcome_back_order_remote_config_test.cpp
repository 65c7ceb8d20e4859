/*
 * Feeds remote JSON to the welcome-back config and checks what reaches the tuning asset. Init
 * registers an A/B test, asks the handler for the player's variant and copies the matching row
 * into the asset. The fixture supplies a handler whose answer the test sets, so the variant has to
 * be chosen before Init is called. Both the handler and the config are components found through
 * the scene's library.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/orders/welcome_back/welcome_back_order_remote_config.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "support/engine_fixture.h"

using namespace Orvyn::CoreGame;
using namespace Orvyn::CoreGame::OrderSystem;

namespace {

// Keeps the tests it is given, so a test can inspect what Init registered, and answers every
// variant query with the same text, whatever the id.
class FixedVariant : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::IABTestHandler {
public:
    std::string variant = "CONTROL";
    std::vector<Orvyn::Foundation::ABTest> added;
    void AddABTest(const Orvyn::Foundation::ABTest& test) override { added.push_back(test); }
    bool HasABTest(const std::string& id) const override {
        for (const auto& test : added)
            if (test.configId == id) return true;
        return false;
    }
    std::string GetABTestType(const std::string&, Orvyn::Foundation::ABTestConfigIDType) override { return variant; }
};

// The rows differ in each value the tests read. AB1 has no sessionServeConfig and CONTROL has no
// serve type ranges, and neither names the item lists.
constexpr const char* kRows =
    R"([{"ABTestType":"CONTROL","WelcomeBackOrderConfigData":{"isDayOrderEnable":true,"dayOrderUnlockLevel":3,)"
    R"("sessionCoolDownTimeInSeconds":3600,"sessionServeConfig":{"totalOrders":3,"numberOfActiveOrders":1}}},)"
    R"({"ABTestType":"AB1","WelcomeBackOrderConfigData":{"isDayOrderEnable":false,"dayOrderUnlockLevel":9,)"
    R"("sessionCoolDownTimeInSeconds":600,"serveTypeByEmptySpaceRanges":[{"minEmptySpaces":0,"maxEmptySpaces":9,)"
    R"("serveTypes":[1]}]}}])";

class WelcomeBackOrderRemoteConfigTest : public EngineTest {
protected:
    FixedVariant* tests = nullptr;
    WelcomeBackOrderRemoteConfig* config = nullptr;
    // The fixture owns the asset and the config gets only its pointer. The member is destroyed
    // after TearDown, so it outlives the scene.
    std::unique_ptr<WelcomeBackOrderDataSO> asset = std::make_unique<WelcomeBackOrderDataSO>();

    void SetUp() override {
        EngineTest::SetUp();
        // The framework state is shared by the whole process. It is cleared before the scene is
        // built and again after it is torn down, so no test sees another's libraries.
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        tests = Engine::GameObject::Create("ABTestHandler")->AddComponent<FixedVariant>();
        config = Engine::GameObject::Create("Config")->AddComponent<WelcomeBackOrderRemoteConfig>();
        // The remote rows do not carry these two values; they are set here so that a test can see
        // that Init leaves them alone.
        asset->orderItemCountForSource = 2;
        asset->instantChainItemCategories = {Orvyn::KestrunFramework::ComponentId("Pizza")};
        config->welcomeBackOrderDataSO = asset.get();
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Comes last because the handler and the config must already exist to be found by the
        // scan.
        library->ScanScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
};

}  // namespace

TEST_F(WelcomeBackOrderRemoteConfigTest, ThePlayersVariantRowOverwritesTheTuningAndTheItemListsStay) {
    tests->variant = "AB1";
    config->Init(kRows);
    ASSERT_EQ(tests->added.size(), 1u);
    std::vector<std::string> variants;
    for (const auto& id : tests->added[0].variants) variants.push_back(id.stringId);
    // The registered variants are None followed by one entry per row, in row order.
    EXPECT_EQ(variants, (std::vector<std::string>{"None", "CONTROL", "AB1"}));
    EXPECT_FALSE(asset->isDayOrderEnable);
    EXPECT_EQ(asset->dayOrderUnlockLevel, 9);
    EXPECT_EQ(asset->sessionCoolDownTimeInSeconds, 600);
    ASSERT_EQ(asset->serveTypeByEmptySpaceRanges.size(), 1u);
    // The 1 in the row's serveTypes is read as EasyServe.
    EXPECT_EQ(asset->serveTypeByEmptySpaceRanges[0].serveTypes, std::vector<OrderServeType>{OrderServeType::EasyServe});
    EXPECT_EQ(asset->orderItemCountForSource, 2);
    EXPECT_EQ(asset->instantChainItemCategories.size(), 1u);

    // A variant without a row takes the first row.
    tests->variant = "AB7";
    // A second Init on the same asset replaces the AB1 values: day orders go from off back to on.
    config->Init(kRows);
    EXPECT_TRUE(asset->isDayOrderEnable);
    EXPECT_EQ(asset->sessionServeConfig.totalOrders, 3);
}

TEST_F(WelcomeBackOrderRemoteConfigTest, AValueWithoutARowLeavesTheTuningAsItIs) {
    asset->isSessionOrderEnable = true;
    asset->sessionCoolDownTimeInSeconds = 120;
    // One config takes all four values in turn. The third is valid JSON and names a known variant,
    // but it is a single object and not a list of rows, so it changes nothing either.
    for (const char* value : {"", "[]", "{\"ABTestType\":\"CONTROL\"}", "not json"}) {
        config->Init(value);
        EXPECT_TRUE(asset->isSessionOrderEnable) << value;
        EXPECT_EQ(asset->sessionCoolDownTimeInSeconds, 120) << value;
    }
}
