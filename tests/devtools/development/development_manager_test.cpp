/*
 * Follows the manager's settings record from start-up, through the setters, to the saved file, the
 * log filter and the game clock. The manager reads its channel, version and file when it wakes, so
 * each test prepares these before calling MakeManager. Results are then compared in several
 * places: the getters, the file's text and the shared CustomeTimer. A record with debug off leaves
 * only errors passing the log filter, so tests open the filter again before they expect lower
 * lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "development_fixture.h"
#include "devtools/development/development_manager.h"
#include "engine/json/json_detail.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "ui/effects/development_build.h"

using Engine::LogLevel;
using Orvyn::DevTools::BuildChannel;
using Orvyn::DevTools::BuildChannelSetting;
using Orvyn::DevTools::BuildType;
using Orvyn::DevTools::ConfigType;
using Orvyn::DevTools::DevelopmentManager;
using Orvyn::DevTools::DevelopmentSettingsData;
using Orvyn::Foundation::CustomeTimer;
using Json = Engine::JsonDetail::Json;

namespace {

// The file's fields in the order they are written.
std::string FieldsInOrder(const std::string& text) {
    // Flattens the record to one line, so {"a": 1, "b": true} becomes a=1,b=true. Layout is lost
    // on the way, which is why the indentation has a check of its own.
    const Json json = Json::parse(text);
    std::string fields;
    for (const auto& [key, value] : json.items()) fields += (fields.empty() ? "" : ",") + key + "=" + value.dump();
    return fields;
}

// Tests compare the file with this text character by character, so its spacing matters. The banner
// value differs from the QA default of true, which shows that a value really came from the file.
constexpr const char* kQaFile = R"({
  "selectedBuildType": 1,
  "configType": 1,
  "isTimeForwardingEnabled": true,
  "isDebugEnabled": true,
  "isUtilityUnlocked": false,
  "isBannerAdEnabled": false
})";

}  // namespace

TEST_F(DevelopmentTest, FirstStartWritesTheDefaultsOfTheApplicationVersion) {
    struct Case {
        int version;
        const char* fields;
        BuildType type;
    };
    // The two versions sit on either side of the boundary: 9999 still gives Production, 10000 is
    // the first to give QA. In the file the build types are 2 and 1, and the configs Live and QA
    // are 3 and 1.
    const std::vector<Case> cases = {
        {9999,
         "selectedBuildType=2,configType=3,isTimeForwardingEnabled=false,isDebugEnabled=false,isUtilityUnlocked=false,"
         "isBannerAdEnabled=true",
         BuildType::Production},
        {10000,
         "selectedBuildType=1,configType=1,isTimeForwardingEnabled=true,isDebugEnabled=true,isUtilityUnlocked=false,"
         "isBannerAdEnabled=true",
         BuildType::QA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Engine::ResetEngine();
        // Without this the second case would restore the file written by the first instead of
        // choosing its own defaults.
        Engine::Files::DeleteFile(DevelopmentManager::SettingsPath());
        DevelopmentManager* manager = MakeManager(c.version);
        const std::string text = ReadSettings();
        EXPECT_EQ(FieldsInOrder(text), c.fields);
        EXPECT_NE(text.find("\n  \"configType\""), std::string::npos) << "indented: " << text;
        EXPECT_EQ(manager->CurrentBuildType(), c.type);
        EXPECT_EQ(manager->IsProductionBuild(), c.type == BuildType::Production);
        EXPECT_EQ(manager->LogViewerCircles(), c.type == BuildType::Production ? 20 : 3);
        // The clock is shared state outside the manager, so this shows that the record was applied
        // and not merely stored.
        EXPECT_EQ(CustomeTimer::IsTimeForwardingEnabled(), c.type == BuildType::QA);
        // The Production case switches debug off and so leaves the filter at errors; the next case
        // must not start with that.
        Engine::Log::SetMinimumLevel(LogLevel::Info);
    }
}

TEST_F(DevelopmentTest, RestoresTheSavedBuildTypeAndDerivesTheUtilityLockFromIt) {
    WriteSettings(kQaFile);
    // Version 9999 alone would give Production, so a QA result can only come from the file.
    DevelopmentManager* manager = MakeManager(9999);
    EXPECT_TRUE(log.Contains("Restored saved build type: QA", LogLevel::Info));
    EXPECT_EQ(manager->CurrentBuildType(), BuildType::QA);
    EXPECT_EQ(manager->GetConfigType(), ConfigType::QA);
    EXPECT_TRUE(manager->IsTimeForwardingEnabled());
    EXPECT_FALSE(manager->IsBannerAdEnabled());
    EXPECT_TRUE(manager->IsUtilityUnlocked());  // the file's false does not survive a start
    EXPECT_EQ(ReadSettings(), kQaFile);         // ...and the file is left as it was

    Engine::ResetEngine();
    // The reverse of the first half: the version alone would give QA, and the file claims an
    // unlocked utility. The saved Production type wins over the version, and the lock follows the
    // type and not the saved flag.
    WriteSettings(R"({"selectedBuildType":2,"configType":3,"isUtilityUnlocked":true})");
    manager = MakeManager(10000);
    EXPECT_TRUE(log.Contains("Restored saved build type: Production"));
    EXPECT_FALSE(manager->IsUtilityUnlocked());
    EXPECT_TRUE(manager->IsProductionBuild());
}

TEST_F(DevelopmentTest, AnUnreadableFileFallsBackToTheVersionDefaultsWithoutTouchingIt) {
    // Covers broken syntax, an empty file, valid JSON that is no object, values of the wrong type
    // and numbers outside the enums. Config type 2 is refused although it lies between the used
    // values 1 and 3, and one bad field is enough to reject a record whose build type is good.
    const std::vector<std::string> texts = {
        "{not json",
        "",
        "[1, 2]",
        "null",
        R"({"selectedBuildType": "QA"})",
        R"({"selectedBuildType": 7})",
        R"({"selectedBuildType": 1, "configType": 2})",
        R"({"isDebugEnabled": 1})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Engine::ResetEngine();
        // Drops the error line of the previous text, which would otherwise satisfy the check below
        // for this one.
        log.Clear();
        WriteSettings(text);
        DevelopmentManager* manager = MakeManager(10000);
        EXPECT_TRUE(log.Contains("Failed to load development settings: ", LogLevel::Error));
        EXPECT_FALSE(log.Contains("Restored saved build type"));
        EXPECT_EQ(manager->CurrentBuildType(), BuildType::QA);
        EXPECT_EQ(manager->Settings(), DevelopmentSettingsData(BuildType::QA));
        // The defaults are used in memory only. The file keeps its broken text and is not
        // overwritten.
        EXPECT_EQ(ReadSettings(), text);
    }
}

TEST_F(DevelopmentTest, AProductionBinaryIgnoresTheFileAndKeepsTheProductionValues) {
    // The fixture sets the development channel in SetUp, so this has to come before the manager
    // wakes. The file and version 10000 both ask for QA, and the channel overrules both.
    BuildChannelSetting::Set(BuildChannel::Production);
    WriteSettings(kQaFile);
    DevelopmentManager* manager = MakeManager(10000);

    EXPECT_TRUE(manager->IsProductionBuild());
    EXPECT_FALSE(manager->IsDevelopmentBuild());
    EXPECT_EQ(manager->GetConfigType(), ConfigType::Live);
    EXPECT_FALSE(manager->IsTimeForwardingEnabled());
    EXPECT_FALSE(CustomeTimer::IsTimeForwardingEnabled());
    EXPECT_FALSE(manager->IsUtilityUnlocked());
    EXPECT_FALSE(manager->IsDebugEnabled());
    EXPECT_TRUE(manager->IsBannerAdEnabled());
    EXPECT_EQ(manager->LogViewerCircles(), 20);

    // Nothing at run time reopens what the file could not.
    Engine::Log::SetMinimumLevel(LogLevel::Info);
    // Production values switch debug off, so the filter had to be opened just above for the
    // refusal's warning to reach the capture.
    manager->SwitchBuildType(BuildType::QA);
    manager->SetTimeForwardingEnabled(true);
    manager->SetUtilityUnlocked(true);
    manager->SetConfigType(ConfigType::QA);
    EXPECT_TRUE(manager->IsProductionBuild());
    EXPECT_FALSE(CustomeTimer::IsTimeForwardingEnabled());
    EXPECT_FALSE(manager->IsUtilityUnlocked());
    EXPECT_EQ(manager->GetConfigType(), ConfigType::Live);
    // The refused calls must not write either: the file still holds the QA text placed there
    // before the start.
    EXPECT_EQ(ReadSettings(), kQaFile);
    EXPECT_TRUE(log.Contains("A production build keeps its development settings", LogLevel::Warning));
}

TEST_F(DevelopmentTest, AProductionBinaryStillCreatesTheFileWithProductionValuesOnTheFirstStart) {
    BuildChannelSetting::Set(BuildChannel::Production);
    // The data folder is new, so no file exists yet. Version 10000 would write the QA record in a
    // development binary, but here the channel decides.
    MakeManager(10000);
    EXPECT_EQ(FieldsInOrder(ReadSettings()),
              "selectedBuildType=2,configType=3,isTimeForwardingEnabled=false,isDebugEnabled=false,isUtilityUnlocked=false,"
              "isBannerAdEnabled=true");
}

TEST_F(DevelopmentTest, SwitchBuildTypeReplacesTheWholeRecord) {
    DevelopmentManager* manager = MakeManager(10000);
    // Moves two values away from the QA defaults, so the comparison after the switch fails if
    // either of them survives it.
    manager->SetBannerAdEnabled(false);
    manager->SetUtilityUnlocked(true);

    manager->SwitchBuildType(BuildType::Production);
    EXPECT_EQ(manager->Settings(), DevelopmentSettingsData(BuildType::Production));
    // Pins one value of the default record itself, as the comparison above takes its expected
    // values from that same constructor.
    EXPECT_EQ(DevelopmentSettingsData(BuildType::Production).configType, ConfigType::Live);
    EXPECT_TRUE(manager->IsProductionBuild());
    EXPECT_FALSE(CustomeTimer::IsTimeForwardingEnabled());
    // FromJson gives an optional, so a file that cannot be read compares unequal here instead of
    // passing.
    EXPECT_EQ(Engine::FullJson::FromJson<DevelopmentSettingsData>(ReadSettings()), manager->Settings());

    // The Production record let only errors through. Opening the filter and clearing the capture
    // leaves the next check with the lines of the coming switch alone.
    Engine::Log::SetMinimumLevel(LogLevel::Info);
    log.Clear();
    manager->SwitchBuildType(BuildType::Development);
    EXPECT_TRUE(log.Contains(
        "Build type changed to Development:\n- Config: QA\n- Debug: True\n- Time Forwarding: True\n- Log Viewer Circles: 3",
        LogLevel::Info));
    EXPECT_TRUE(CustomeTimer::IsTimeForwardingEnabled());
}

TEST_F(DevelopmentTest, EverySetterSavesTheFileAtOnce) {
    DevelopmentManager* manager = MakeManager(10000);
    // Each call moves its field away from what the QA start wrote, and only the build type stays
    // at 1. The file is read once after the last call, so it also shows that no save lost an
    // earlier change.
    manager->SetTimeForwardingEnabled(false);
    manager->SetDebugEnabled(false);
    manager->SetUtilityUnlocked(true);
    manager->SetConfigType(ConfigType::Live);
    manager->SetBannerAdEnabled(false);
    EXPECT_EQ(FieldsInOrder(ReadSettings()),
              "selectedBuildType=1,configType=3,isTimeForwardingEnabled=false,isDebugEnabled=false,isUtilityUnlocked=true,"
              "isBannerAdEnabled=false");
    EXPECT_FALSE(CustomeTimer::IsTimeForwardingEnabled());
}

TEST_F(DevelopmentTest, WithDebugOffOnlyErrorsPassIncludingSaveFailures) {
    // Version 9999 gives the Production defaults, whose debug flag is off, and that raises the
    // filter.
    DevelopmentManager* manager = MakeManager(9999);
    log.Clear();
    Engine::Log::Info("an information line");
    Engine::Log::Warning("a warning line");
    EXPECT_TRUE(log.Entries().empty());

    // Makes the next save fail. The failure is logged as an error, so it gets through even with
    // debug off.
    Engine::Files::SetWriteFaultForTesting(0);
    manager->SetBannerAdEnabled(false);
    EXPECT_TRUE(log.Contains("Failed to save development settings: ", LogLevel::Error));
    EXPECT_FALSE(manager->IsBannerAdEnabled());  // the value in memory stays in force
    Engine::Files::SetWriteFaultForTesting(std::nullopt);

    // Turning debug on opens the filter at once, without a restart.
    manager->SetDebugEnabled(true);
    Engine::Log::Info("visible again");
    EXPECT_TRUE(log.Contains("visible again", LogLevel::Info));
}

TEST_F(DevelopmentTest, TheFirstInstanceIsKeptALaterOneOnlyInitialises) {
    DevelopmentManager* first = MakeManager(10000, "first");
    EXPECT_EQ(DevelopmentManager::Instance(), first);
    EXPECT_EQ(first->gameObject()->scene(), Engine::SceneManager::GetKeptScene());

    // Written after the first manager woke, so only the second reads it. Type 0 is Development,
    // while version 10000 would have given QA, which shows that the second loads the file for
    // itself.
    WriteSettings(R"({"selectedBuildType": 0})");
    DevelopmentManager* second = MakeManager(10000, "second");
    EXPECT_EQ(DevelopmentManager::Instance(), first);
    EXPECT_EQ(second->CurrentBuildType(), BuildType::Development);
    EXPECT_TRUE(second->gameObject()->IsAlive());

    // The clock follows the registered instance, and stops forwarding once it is gone.
    EXPECT_TRUE(CustomeTimer::IsTimeForwardingEnabled());
    // Registration does not pass to the second manager, although it is alive: Instance becomes
    // null and the clock stops forwarding.
    Engine::Destroy(first->gameObject());
    EXPECT_EQ(DevelopmentManager::Instance(), nullptr);
    EXPECT_FALSE(CustomeTimer::IsTimeForwardingEnabled());
}

TEST_F(DevelopmentTest, TheGameFindsItThroughTheSceneLibrary) {
    using namespace Orvyn::KestrunFramework;
    WriteSettings(R"({"selectedBuildType": 1})");
    {
        // All three components wake when this scope closes. The version, the scene id and the scan
        // therefore have to be in place before that, and the scan comes last so that the other
        // objects already exist.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<RootLibrary>();
        Engine::GameObject::Create("Development")->AddComponent<DevelopmentManager>()->applicationVersion = 9999;
        auto* library = Engine::GameObject::Create("Scene Library")->AddComponent<StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }
    // Looks the manager up by its interface through the library, as game code does, and not
    // through DevelopmentManager::Instance.
    const auto* seam = CustomBehaviour::FindOneInLibrary<Orvyn::Foundation::IDevelopmentManager>();
    ASSERT_NE(seam, nullptr);
    EXPECT_FALSE(seam->IsProductionBuild());
    // The version is still reported as it was set, although the saved type and not the version
    // decided the build.
    EXPECT_EQ(seam->ApplicationVersion(), 9999);
    EXPECT_EQ(seam->GetConfigType(), ConfigType::Live);  // the key is missing: the record's initial value
    EXPECT_TRUE(seam->IsTutorialEnabled());
    EXPECT_FALSE(seam->IsBlankGridEnabled());
    EXPECT_TRUE(Orvyn::UI::IsDevelopmentBuild());
}
