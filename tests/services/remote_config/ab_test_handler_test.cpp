/*
 * Checks which variant name the A/B test handler gives for a configuration id, using a real
 * override file on disk and a scripted or embedded SDK. A test writes the override file and fills
 * the SDK's answers, builds the scene, then asks the handler for variants or initialises
 * configurations that pick their row through it. Overrides are read during the build, so they must
 * be written before it or loaded again by hand. The later tests cover saving, a broken file and
 * the handler's own path to the SDK.
 */
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/sdk/embedded_sdk.h"
#include "services/sdk_bridge/ts_sdk_experiments.h"
#include "services/remote_config/remote_config_scene.h"

using namespace RemoteConfigScene;
using Engine::LogLevel;
using Orvyn::Foundation::ABTestConfigIDType;

namespace {

class ABTestHandlerTest : public RemoteConfigTest {
protected:
    // What the SDK answers per experiment, and how often it was asked.
    std::map<std::string, int> sdkVariants;
    int sdkCalls = 0;

    // The scripted source can be set only once Build has made the handler. It looks in sdkVariants
    // at each call and gives 0 for a name that is not there, which the handler answers with
    // CONTROL.
    void BuildWithSdk(const std::vector<std::string>& ids = {}) {
        Build(ids);
        abTests->tsSdkExperiments = [this](const std::string& name, const std::string& codeVersion) {
            ++sdkCalls;
            EXPECT_EQ(codeVersion, "");
            auto it = sdkVariants.find(name);
            return it == sdkVariants.end() ? 0 : it->second;
        };
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    static void WriteOverrides(const std::string& text) {
        ASSERT_TRUE(Engine::Files::WriteAllText(ABTestHandler::FilePath(), text));
    }
};

TEST_F(ABTestHandlerTest, VariantAnswersFollowTheOverrideThenTheSdkThenTheControlGroup) {
    WriteOverrides(R"({"aBTestPlayerDatas":[{"configString":"Shop","selectVariant":"AB2"}]})");
    sdkVariants = {{"Shop", 1}, {"Zero", 0}, {"Negative", -1}, {"Three", 3}};
    BuildWithSdk();
    struct Case {
        std::string id;
        ABTestConfigIDType type;
        std::string variant;
    };
    const std::vector<Case> cases = {
        {"Shop", ABTestConfigIDType::TSSDK, "AB2"},  // the override wins over the SDK's 1
        {"Zero", ABTestConfigIDType::TSSDK, "CONTROL"},
        {"Negative", ABTestConfigIDType::TSSDK, "CONTROL"},
        {"Three", ABTestConfigIDType::TSSDK, "AB3"},
        {"Three", ABTestConfigIDType::None, "CONTROL"},  // not tied to the SDK
    };
    for (const Case& c : cases) EXPECT_EQ(abTests->GetABTestType(c.id, c.type), c.variant) << c.id;
    // Of the five cases, Zero, Negative and the first Three reach the SDK; Shop stops at its
    // override and the second Three has type None.
    EXPECT_EQ(sdkCalls, 3) << "neither the override nor a configuration without the SDK asks it";

    Engine::LogCapture log;
    abTests->GetABTestType("Energy", ABTestConfigIDType::None);
    EXPECT_TRUE(log.Contains("Variate Not Found: RemoteConfigID: Energy Running Default Variate: CONTROL", LogLevel::Info));
}

TEST_F(ABTestHandlerTest, AVariantWithoutItsOwnRowRunsRowZero) {
    sdkVariants = {{"Energy", 3}, {"Shop", 1}};
    BuildWithSdk({"Energy", "Shop"});
    for (TracedConfig* config : configs) {
        // The type and rows must be in place before Init, which chooses the row from them.
        config->_ABTestConfigIDType = ABTestConfigIDType::TSSDK;
        config->rows = {"CONTROL", "AB1", "AB2"};
        config->Init("rows");
    }
    // Energy's 3 becomes AB3, which is not among the rows, so row 0 runs; Shop's 1 becomes AB1,
    // found at index 1.
    EXPECT_EQ(configs[0]->chosenRow, 0u);
    EXPECT_EQ(configs[1]->chosenRow, 1u);
    ASSERT_EQ(abTests->ABTests().size(), 2u);
    const auto& listed = abTests->ABTests()[1];
    EXPECT_EQ(listed.configId, "Shop");
    // The three rows follow a leading "None", so AB2 stands at index 3.
    ASSERT_EQ(listed.variants.size(), 4u);
    EXPECT_EQ(listed.variants[0].stringId, "None");
    EXPECT_EQ(listed.variants[3].stringId, "AB2");
}

TEST_F(ABTestHandlerTest, TheOverrideFileRoundTripsAndTheFirstOfTwoEntriesCounts) {
    WriteOverrides(R"({"aBTestPlayerDatas":[{"configString":"Shop","selectVariant":"AB1"},)"
                   R"({"configString":"Shop","selectVariant":"AB2"}]})");
    BuildWithSdk();
    EXPECT_EQ(abTests->GetABTestPlayerData("Shop"), "AB1");
    // Ids are compared with case, and an id without an entry gives "None".
    EXPECT_EQ(abTests->GetABTestPlayerData("shop"), "None");

    abTests->SetABTestPlayerData("Shop", "AB3");
    abTests->SetABTestPlayerData("Energy", "CONTROL");
    const auto saved = nlohmann::json::parse(*Engine::Files::ReadAllText(ABTestHandler::FilePath()));
    // Setting Shop changes its first entry in place and leaves the duplicate alone, while Energy,
    // being new, goes to the end.
    EXPECT_EQ(saved, nlohmann::json::parse(R"({"aBTestPlayerDatas":[{"configString":"Shop","selectVariant":"AB3"},)"
                                           R"({"configString":"Shop","selectVariant":"AB2"},)"
                                           R"({"configString":"Energy","selectVariant":"CONTROL"}]})"));

    abTests->LoadAbTestPlayerData();
    EXPECT_EQ(abTests->GetABTestType("Shop", ABTestConfigIDType::None), "AB3");
    EXPECT_EQ(abTests->GetABTestType("Energy", ABTestConfigIDType::TSSDK), "CONTROL");
}

TEST_F(ABTestHandlerTest, AnUnreadableOverrideFileIsKeptAsideAndVariantsAreStillAnswered) {
    WriteOverrides(R"({"aBTestPlayerDatas":[{"configString":)");
    // The capture must be open before the build, as the broken file is read and reported there.
    Engine::LogCapture log;
    sdkVariants = {{"Shop", 2}};
    BuildWithSdk();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("ABTestPlayerData.json cannot be read", LogLevel::Error));
    EXPECT_TRUE(abTests->PlayerData().aBTestPlayerDatas.empty());
    EXPECT_EQ(Engine::Files::ListFiles(temp.Path(), "ABTestPlayerData.json.*.corrupt").size(), 1u);
    EXPECT_EQ(abTests->GetABTestType("Shop", ABTestConfigIDType::TSSDK), "AB2");

    // The next choice replaces the broken file.
    abTests->SetABTestPlayerData("Shop", "AB1");
    abTests->LoadAbTestPlayerData();
    EXPECT_EQ(abTests->GetABTestPlayerData("Shop"), "AB1");
}

// The handler's own road to the SDK: its experiments, through the platform's stand-in.
TEST_F(ABTestHandlerTest, WithoutAScriptedSourceTheVariantComesFromTheSdksExperiments) {
    // The experiments object is shared by the whole process, so it is reset before and after to
    // keep answers from passing between tests.
    Orvyn::TessaraSdk::TsSdkExperiments::Instance().ResetForTests();
    auto sdk = std::make_shared<Platform::Sdk::EmbeddedSdk>(Platform::Sdk::EmbeddedSdkOptions{});
    Platform::Services::SetSdk(sdk);
    sdk->SetExperimentVariant("Three", 3);
    sdk->SetExperimentVariant("Negative", -1);
    // Plain Build leaves the handler's own source in place, where BuildWithSdk would replace it.
    Build({});
    EXPECT_EQ(abTests->GetABTestType("Three", ABTestConfigIDType::TSSDK), "AB3");
    EXPECT_EQ(abTests->GetABTestType("Negative", ABTestConfigIDType::TSSDK), "CONTROL");
    EXPECT_EQ(abTests->GetABTestType("Unknown", ABTestConfigIDType::TSSDK), "CONTROL");
    Orvyn::TessaraSdk::TsSdkExperiments::Instance().ResetForTests();
}

}  // namespace
