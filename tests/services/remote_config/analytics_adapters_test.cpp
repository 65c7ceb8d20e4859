/*
 * Checks two analytics adapters by replacing the platform services with recording doubles and
 * comparing the text lines they collect. The fixture installs the doubles once the engine is set
 * up and resets the services before the engine is torn down. A test creates its adapter as a
 * component, calls it, and compares the lines; since each call leaves one line, a single vector
 * comparison covers content, order and number of calls together.
 */
#include <gtest/gtest.h>

#include "engine/assets/pseudonymous_id.h"
#include "engine/io/temp_data_path.h"
#include "engine/scene/game_object.h"
#include "platform/analytics/analytics_services.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"
#include "services/remote_config/crash_reporter_adapter.h"
#include "services/remote_config/key_value_analytics_adapter.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::Foundation::KeyValuePairs;
using Orvyn::RemoteServices::CrashReporterAdapter;
using Orvyn::RemoteServices::KeyValueAnalyticsAdapter;

// Records what reaches the services, one line a call.
class ScriptedKeyValue final : public Platform::KeyValueAnalyticsService {
public:
    std::vector<std::string> lines;
    void SetAnalyticsCollectionEnabled(bool enabled) override { lines.push_back(std::string("collection ") + (enabled ? "on" : "off")); }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        lines.push_back("property " + std::string(name) + "=" + std::string(value));
    }
    void SetSessionTimeoutSeconds(int seconds) override { lines.push_back("timeout " + std::to_string(seconds)); }
    void LogEvent(std::string_view name) override { lines.push_back("event " + std::string(name)); }
    void LogEvent(std::string_view name, const Platform::AnalyticsParameters& parameters) override {
        std::string line = "event " + std::string(name) + " [";
        for (const auto& p : parameters) {
            line += p.name + "=";
            // Text is written in quotes and an integer bare, so the line also shows which type the
            // adapter sent: "1" gives zeta='1' while 7 gives level=7. A value of another type
            // leaves just its name and the equals sign.
            if (auto* text = std::get_if<std::string>(&p.value)) line += "'" + *text + "' ";
            else if (auto* number = std::get_if<int64_t>(&p.value)) line += std::to_string(*number) + " ";
        }
        // Each value leaves a space behind it, so a filled list ends in " ]" and an empty one
        // reads "[]". That keeps an empty list apart from an event sent without parameters, which
        // has no brackets.
        lines.push_back(line + "]");
    }
};

class ScriptedCrashes final : public Platform::CrashReporter {
public:
    std::vector<std::string> lines;
    void SetUserId(std::string_view userId) override { lines.push_back("user " + std::string(userId)); }
    // The third argument is not recorded, so no test here can check it.
    void RecordException(std::string_view type, std::string_view message, std::string_view) override {
        lines.push_back("exception " + std::string(type) + ": " + std::string(message));
    }
    void Log(std::string_view line) override { lines.push_back("log " + std::string(line)); }
};

class AnalyticsAdaptersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::Services::SetKeyValueAnalytics(keyValue);
        Platform::Services::SetCrashes(crashes);
    }
    void TearDown() override {
        Platform::Services::Reset();
        EngineTest::TearDown();
    }
    template <class T>
    T* Make() {
        return Engine::GameObject::Create("adapter")->AddComponent<T>();
    }
    Engine::ScopedTempDataPath dataPath;
    std::shared_ptr<ScriptedKeyValue> keyValue = std::make_shared<ScriptedKeyValue>();
    std::shared_ptr<ScriptedCrashes> crashes = std::make_shared<ScriptedCrashes>();
};

TEST_F(AnalyticsAdaptersTest, InitSwitchesCollectionOnBeforeTheOneGameStart) {
    Make<KeyValueAnalyticsAdapter>()->Init();
    EXPECT_EQ(keyValue->lines, (std::vector<std::string>{"collection on", "property sign_up_method=Guest", "timeout 300",
                                                         "event Game Start"}));
}

TEST_F(AnalyticsAdaptersTest, PairsGoAsTextParametersInOrderAndAnEmptyMapStillSendsAList) {
    auto* adapter = Make<KeyValueAnalyticsAdapter>();
    KeyValuePairs pairs;
    // Inserted against the alphabet: a map that sorted its keys would put alpha first and fail the
    // comparison.
    pairs.insert_or_assign("zeta", "1");
    pairs.insert_or_assign("alpha", "two");
    const KeyValuePairs empty;
    adapter->Log_Event("Pairs", &pairs);
    adapter->Log_Event("Empty", &empty);
    // A null map selects the call without parameters, while the empty map above still selects the
    // one with a list.
    adapter->Log_Event("None", nullptr);
    adapter->LogEvent("One", "level", 7);
    EXPECT_EQ(keyValue->lines, (std::vector<std::string>{"event Pairs [zeta='1' alpha='two' ]", "event Empty []", "event None",
                                                         "event One [level=7 ]"}));
}

TEST_F(AnalyticsAdaptersTest, CrashReporterTakesThePseudonymOfTheInstallIdCaughtErrorsAndLogLines) {
    auto* adapter = Make<CrashReporterAdapter>();
    adapter->Init();
    adapter->LogCaughtException();
    adapter->WriteCustomLog("a line");
    // One line each from Init, the caught exception and the log call; the assertion stops the test
    // before the indexing below could run past the end.
    ASSERT_EQ(crashes->lines.size(), 3u);
    // The install id signs the player in to the cloud: the report holds only its pseudonym.
    const std::string installId = Platform::Services::Phone()->DeviceUniqueId();
    EXPECT_EQ(crashes->lines[0], "user " + Engine::PseudonymousId(installId));
    // The equality above would also hold if the pseudonym contained the id, so the raw id is
    // searched for separately.
    EXPECT_EQ(crashes->lines[0].find(installId), std::string::npos);
    EXPECT_NE(crashes->lines[1].find("This exception should be caught"), std::string::npos);
    EXPECT_EQ(crashes->lines[2], "log a line");
    EXPECT_THROW(adapter->ThrowUncaughtException(), std::logic_error);
}

}  // namespace
