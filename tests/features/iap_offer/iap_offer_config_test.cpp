// The offers' remote configuration: the player's variant row (else row 0) is chosen, a value
// that does not read leaves the feature off, and the shipped default switches it on.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "features/iap_offer/iap_offer_config.h"
#include "features/iap_offer/iap_offer_scene.h"
#include "support/source_folders.h"

namespace {

using namespace Orvyn::Feature::IAPOffer;

class IAPOfferConfigTest : public IAPOfferScene::OfferSceneTest {
protected:
    IAPOfferConfig* config = nullptr;

    // The base class sets up first, then Build supplies the services object that the component
    // goes on. Init is left to each test, since the variant must be set before it.
    void SetUp() override {
        OfferSceneTest::SetUp();
        Build([this](Engine::GameObject* services) { config = services->AddComponent<IAPOfferConfig>(); });
    }
};

// The second row spells its keys in another case, and the tests expect it to read the same. It
// lists "Second" twice, with levels 7 and 8, to show which entry a lookup returns.
constexpr const char* kTwoRows = R"([
    {"ABTestType": "AB1", "isEnable": true, "levelDownloadOffset": 1,
     "offers": [{"offerId": "First", "isEnable": true}]},
    {"abtesttype": "AB2", "ISENABLE": true, "levelDownloadOffset": 3,
     "offers": [{"offerId": "Second", "unlockAtLevel": 7}, {"offerId": "Second", "unlockAtLevel": 8}]}
])";

TEST_F(IAPOfferConfigTest, ThePlayersVariantChoosesItsRowElseTheFirst) {
    struct Case {
        const char* variant;
        int levelDownloadOffset;
    };
    // Init picks the row, so the variant is set before each call. "CONTROL" and "None" name no row
    // here and fall back to row 0, whose offset is 1.
    for (const Case c : {Case{"AB2", 3}, Case{"AB1", 1}, Case{"CONTROL", 1}, Case{"None", 1}}) {
        SCOPED_TRACE(c.variant);
        facts->variant = c.variant;
        config->Init(kTwoRows);
        EXPECT_TRUE(config->configData.isEnable);
        EXPECT_EQ(config->configData.levelDownloadOffset, c.levelDownloadOffset);
    }
    // The A/B test is registered once, "None" first, then the rows' names.
    EXPECT_EQ(facts->registered, (std::vector<std::string>{"None", "AB1", "AB2"}));
    std::vector<std::string> types;
    for (const auto& type : config->GetAllABTestTypes()) types.push_back(type.stringId);
    EXPECT_EQ(types, facts->registered);
    // The lookup goes by the name passed, not by the player's variant: that is still "None" from
    // the loop, yet "AB2" finds its own row. An unknown name gets row 0.
    EXPECT_EQ(config->GetConfigData("AB2")->ABTestType, "AB2");
    EXPECT_EQ(config->GetConfigData("nothing")->ABTestType, "AB1");

    facts->variant = "AB2";
    config->Init(kTwoRows);
    OfferConfigData second;
    ASSERT_TRUE(config->configData.TryGetOfferConfigData("Second", second));
    // The first of two entries with the same id wins: 7, not 8.
    EXPECT_EQ(second.unlockAtLevel, 7);
    EXPECT_FALSE(config->configData.TryGetOfferConfigData("First", second));
    // A failed lookup returns false and leaves the output argument as it was, so the 7 from the
    // earlier call remains.
    EXPECT_EQ(second.unlockAtLevel, 7);
}

TEST_F(IAPOfferConfigTest, AValueThatDoesNotReadLeavesTheFeatureOffAndABadFieldCostsOnlyItself) {
    // Starting from an enabled configuration shows that a bad text clears the earlier values;
    // otherwise the checks below could pass on a component that was never filled.
    config->Init(kTwoRows);
    ASSERT_TRUE(config->configData.isEnable);
    for (const char* text : {"", "{not json", R"({"isEnable": true})", "[]"}) {
        SCOPED_TRACE(text);
        // A fresh capture for each text, so each one must log its own message.
        Engine::LogCapture log;
        config->Init(text);
        EXPECT_FALSE(config->configData.isEnable);
        EXPECT_TRUE(config->configData.offers.empty());
        EXPECT_TRUE(log.Contains("[IAPOfferConfig]"));
    }
    // The earlier rows are gone too, so even the fallback to row 0 has nothing to return.
    EXPECT_EQ(config->GetConfigData("AB1"), nullptr);

    Engine::LogCapture log;
    config->Init(R"([7, {"ABTestType": "CONTROL", "isEnable": true, "levelDownloadOffset": "two"}])");
    // Row 0 is no object and reads as an empty row; the CONTROL row keeps its readable fields.
    EXPECT_TRUE(config->configData.isEnable);
    // The text "two" is not a number, so the field stays at 0 while isEnable from the same row
    // still applies.
    EXPECT_EQ(config->configData.levelDownloadOffset, 0);
    EXPECT_TRUE(config->configData.offers.empty());
    EXPECT_TRUE(log.Contains("row 0 is no object", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("levelDownloadOffset does not read", Engine::LogLevel::Warning));
}

TEST_F(IAPOfferConfigTest, TheShippedDefaultEnablesBothOffersTwoLevelsAhead) {
    const auto text = Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data" /
                                                 (std::string(IAPOfferConfig::kDefaultConfigAddress) + ".json"));
    ASSERT_TRUE(text);
    // The capture opens just before Init, so the zero count below covers what reading the shipped
    // text logs.
    Engine::LogCapture log;
    config->Init(*text);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_TRUE(config->configData.isEnable);
    EXPECT_EQ(config->configData.levelDownloadOffset, 2);
    OfferConfigData level, area;
    ASSERT_TRUE(config->configData.TryGetOfferConfigData("LevelUpOffer", level));
    ASSERT_TRUE(config->configData.TryGetOfferConfigData("NewAreaOffer", area));
    EXPECT_TRUE(level.isEnable && area.isEnable);
    EXPECT_EQ(level.unlockAtLevel, 10);
    EXPECT_EQ(area.discountRate, 100);
}

}  // namespace
