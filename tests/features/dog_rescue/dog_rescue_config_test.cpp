// Dog rescue's remote rows: the player's variant's first row replaces the data asset's window;
// a value that does not read, or has no row for the variant, keeps the authored window; a row
// whose window cannot be switches the event off. Each with one warning.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/dog_rescue/dog_rescue_config.h"
#include "features/dog_rescue/dog_rescue_event_data_so.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::CoreGame::RemoteConfig::DogRescueConfig;
using Orvyn::MetaGame::DogRescue::DogRescueEventDataSO;

// Each test writes a known window into a shared data asset, feeds a JSON string to the component's
// Init, then reads the asset back to see what Init did to it. The fixture owns the asset, and the
// component reaches it through a reference, so changes made by Init show up directly in the asset.
// The JSON goes straight into Init as a literal, and the tests that expect a warning count it with
// a log capture.
class DogRescueConfigTest : public EngineTest {
protected:
    std::shared_ptr<DogRescueEventDataSO> asset = std::make_shared<DogRescueEventDataSO>();

    DogRescueConfig* Config() {
        // Restores the authored window on each call, so a loop case that switched the event off
        // cannot leak into the next one.
        asset->eventActivateData = {true, 3, 1, 0.0f, 144.0f};
        auto* config = Engine::GameObject::Create("DogRescueConfig")->AddComponent<DogRescueConfig>();
        config->dogRescueEventDataSO = Engine::Ref<DogRescueEventDataSO>(asset.get());
        return config;
    }
};

TEST_F(DogRescueConfigTest, TheFirstRowOfThePlayersVariantSetsTheWindow) {
    DogRescueConfig* config = Config();
    // The second row spells its key in lower case yet still has to count as a CONTROL row;
    // otherwise taking level 6 over level 9 would not prove that the first match wins.
    config->Init(R"([{"ABTestType":"CONTROL","isEnable":true,"unlockLevel":6,"startDay":5,"startOffset":9.5,"duration":48},)"
                 R"({"abtesttype":"CONTROL","isEnable":true,"unlockLevel":9,"startDay":2,"startOffset":0,"duration":24}])");
    const auto& window = asset->eventActivateData;
    EXPECT_TRUE(window.isEnable);
    EXPECT_EQ(window.unlockLevel, 6);
    EXPECT_EQ(window.startDay, 5);
    EXPECT_FLOAT_EQ(window.startOffset, 9.5f);
    EXPECT_FLOAT_EQ(window.duration, 48.0f);
    std::vector<std::string> variants;
    for (const auto& id : config->GetABTestType()) variants.push_back(id.stringId);
    // The list starts with "None" and then has one entry per row, duplicates included.
    EXPECT_EQ(variants, (std::vector<std::string>{"None", "CONTROL", "CONTROL"}));
    ASSERT_TRUE(config->GetConfigData("CONTROL").has_value());
    EXPECT_EQ(config->GetConfigData("CONTROL")->unlockLevel, 6);
    EXPECT_FALSE(config->GetConfigData("AB1").has_value());
}

TEST_F(DogRescueConfigTest, AValueWithoutARowForTheVariantKeepsTheAuthoredWindow) {
    // Both object cases carry isEnable false, so wrongly applying either would turn the authored
    // true to false and fail below.
    for (const char* text : {"", "not json", R"({"isEnable":false})", R"([{"ABTestType":"AB2","isEnable":false}])"}) {
        SCOPED_TRACE(text);
        DogRescueConfig* config = Config();
        // Capturing starts after Config(), so the count covers Init alone.
        Engine::LogCapture log;
        config->Init(text);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(asset->eventActivateData.isEnable);
        EXPECT_EQ(asset->eventActivateData.unlockLevel, 3);
        EXPECT_FALSE(config->configData.has_value());
    }
}

TEST_F(DogRescueConfigTest, ARowWhoseWindowCannotBeSwitchesTheEventOff) {
    for (const char* row : {R"({"ABTestType":"CONTROL","isEnable":true,"startDay":7,"duration":24})",
                            R"({"ABTestType":"CONTROL","isEnable":true,"startDay":1,"startOffset":-1,"duration":24})",
                            R"({"ABTestType":"CONTROL","isEnable":true,"startDay":1,"duration":0})",
                            R"({"ABTestType":"CONTROL","isEnable":true,"startDay":1,"duration":"long"})"}) {
        SCOPED_TRACE(row);
        DogRescueConfig* config = Config();
        Engine::LogCapture log;
        config->Init(std::string("[") + row + "]");
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
        // The asset and the row both start with isEnable true, so false here can only come from
        // Init rejecting the window.
        EXPECT_FALSE(asset->eventActivateData.isEnable);
    }
}

}  // namespace
