/*
 * Sends events through the file-backed analytics and crash services and reads them back as JSON
 * lines with AnalyticsLog::Read. Each service appends to the stream of its own kind, so a test
 * picks the stream that matches the service it called. The checks cover what reaches the file: the
 * order of lines, typed values, which empty fields are left out, and what happens to a line that
 * was cut short.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_detail.h"
#include "engine/time/clock.h"
#include "platform/analytics/file_analytics_services.h"
#include "platform/services.h"

using namespace Platform;
using Json = Engine::JsonDetail::Json;

namespace {

// The services are reset on both sides of a test, so that neither one left by an earlier test nor
// one made here is carried over.
class AnalyticsTest : public ::testing::Test {
protected:
    Engine::ScopedTempDataPath data;
    // Holds the time still, so the time written on a line can be compared with an exact string.
    Engine::ScopedClock clock{Engine::DateTime(2024, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc)};

    void SetUp() override { Services::Reset(); }
    void TearDown() override { Services::Reset(); }
};

}  // namespace

// Both threads share one service object, so its lines all go to the same file.
TEST_F(AnalyticsTest, TwoThreadsWriteWholeLinesInTheirOwnOrder) {
    constexpr int kPerThread = 250;
    auto keyValue = Services::KeyValueAnalytics();
    // Long parameters make a torn or interleaved line likely if writes were not exclusive.
    const std::string padding(2000, 'x');
    auto writer = [&](const char* who) {
        for (int i = 0; i < kPerThread; ++i)
            keyValue->LogEvent("Thread_Event", {AnalyticsParameter::Text("who", who), AnalyticsParameter::Long("n", i),
                                                AnalyticsParameter::Text("padding", padding)});
    };
    std::thread a(writer, "a"), b(writer, "b");
    a.join();
    b.join();

    std::vector<Json> lines = AnalyticsLog::Read(AnalyticsStream::KeyValue);
    ASSERT_EQ(lines.size(), 2u * kPerThread);
    // Holds the next number expected from each thread. Lines a0, b0, a1 move it from {0, 0}
    // through {1, 0} and {1, 1} to {2, 1}. The threads may interleave freely, but a lost, repeated
    // or swapped line within one thread breaks the match.
    int next[2] = {0, 0};
    for (const Json& line : lines) {
        const Json& parameters = line.at("parameters");
        ASSERT_EQ(parameters.size(), 3u);
        // Anything other than "a" counts as "b"; the final counts of 250 for each thread would
        // expose a wrong name.
        int who = parameters[0].at("value") == "a" ? 0 : 1;
        EXPECT_EQ(parameters[1].at("value"), next[who]++);
        EXPECT_EQ(parameters[2].at("value").get<std::string>().size(), padding.size());
    }
    EXPECT_EQ(next[0], kPerThread);
    EXPECT_EQ(next[1], kPerThread);
}

TEST_F(AnalyticsTest, KeyValueEventsKeepTypedParametersInOrder) {
    FileKeyValueAnalytics service;
    service.LogEvent("Game Start");
    service.LogEvent("Empty_Params", {});
    service.LogEvent("ad_impression", {AnalyticsParameter::Text("ad_format", "REWARDED"),
                                       AnalyticsParameter::Double("value", 0.0125),
                                       AnalyticsParameter::Long("level", -3)});
    // Switching collection writes a line of its own, both off and on. Three events and two
    // switches make the five lines expected below, and "Dropped" leaves none.
    service.SetAnalyticsCollectionEnabled(false);
    service.LogEvent("Dropped");
    service.SetAnalyticsCollectionEnabled(true);

    std::vector<Json> lines = AnalyticsLog::Read(AnalyticsStream::KeyValue);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].at("time"), "2024-05-01T12:00:00.0000000Z");
    EXPECT_EQ(lines[0].at("name"), "Game Start");
    EXPECT_FALSE(lines[0].contains("parameters")) << "no parameters at all";
    EXPECT_EQ(lines[1].at("parameters"), Json::array()) << "an empty list is still a list";
    // Compares the whole array, so the order of the parameters and their type names count as well
    // as the values.
    EXPECT_EQ(lines[2].at("parameters"),
              Json::parse(R"([{"name":"ad_format","type":"string","value":"REWARDED"},
                              {"name":"value","type":"double","value":0.0125},
                              {"name":"level","type":"long","value":-3}])"));
    EXPECT_EQ(lines[3].at("type"), "collection");
    EXPECT_EQ(lines[4].at("enabled"), true);
}

TEST_F(AnalyticsTest, GameEventsCarryWhatTheServiceReceives) {
    FileDesignAnalytics service;
    // The missing value must leave the key out of the line, and the empty parts at the end of the
    // event id must stay as they are.
    service.DesignEvent("Rewarded_Ad_Failed_To_Load:Shop::", std::nullopt);
    AnalyticsFields fields;
    fields["source"] = std::string("tutorial");
    service.DesignEvent("RewardAd_Impression_Per_Level:12", 2.0f, fields, true);
    // Empty progression parts are left out of the line, unlike the empty ad placement below, which
    // is written as the text NULL.
    service.ProgressionEvent({ProgressionStatus::Complete, "12", "", "", 340, {}, false});
    service.ResourceEvent(ResourceFlow::Sink, "Coin", 0.5f, "Shop", "Daily Deal Purchase");
    service.BusinessEvent({"USD", 499, "Gems", "gems_small", "Shop", "", {}, false});
    service.AdEvent(AdAction::Show, AdType::RewardedVideo, "mediation", "");
    service.AdImpression({"mediation", "network-a", "Rewarded", "REWARDED", 0.02, "USD", ""});

    std::vector<Json> lines = AnalyticsLog::Read(AnalyticsStream::Design);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].at("eventId"), "Rewarded_Ad_Failed_To_Load:Shop::");
    EXPECT_FALSE(lines[0].contains("value"));
    EXPECT_EQ(lines[1].at("value"), 2.0);
    EXPECT_EQ(lines[1].at("fields").at("source"), "tutorial");
    EXPECT_EQ(lines[2].at("status"), "Complete");
    EXPECT_EQ(lines[2].at("progression01"), "12");
    EXPECT_FALSE(lines[2].contains("progression02"));
    EXPECT_EQ(lines[2].at("score"), 340);
    EXPECT_EQ(lines[3].at("flow"), "Sink");
    // 0.5 is exact in binary, so the float passed in equals the double it is compared with. A
    // value such as 0.1f would not.
    EXPECT_EQ(lines[3].at("amount"), 0.5);
    EXPECT_EQ(lines[4].at("amount"), 499);
    EXPECT_EQ(lines[4].at("cartType"), "Shop");
    EXPECT_EQ(lines[5].at("placement"), "NULL");
    EXPECT_EQ(lines[6].at("value"), 0.02);
    EXPECT_TRUE(AnalyticsLog::Read(AnalyticsStream::KeyValue).empty()) << "each service has its own file";
}

TEST_F(AnalyticsTest, CrashReportsCarryTheUserAndTheLogLinesSinceTheLastReport) {
    auto crashes = Services::Crashes();
    crashes->SetUserId("install-1234");
    crashes->Log("remote config applied");
    crashes->RecordException(std::invalid_argument("This exception should be caught"));
    crashes->RecordException("ResetLevelCurrencyTracking", "table without CUSTOM");

    std::vector<Json> lines = AnalyticsLog::Read(AnalyticsStream::CrashReporter);
    // SetUserId and Log each write a line too, so the two reports are at index 2 and 3.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].at("type"), "nonFatal");
    EXPECT_EQ(lines[2].at("exceptionType"), "std::invalid_argument");
    EXPECT_EQ(lines[2].at("message"), "This exception should be caught");
    EXPECT_EQ(lines[2].at("userId"), "install-1234");
    EXPECT_EQ(lines[2].at("logs"), Json::array({"remote config applied"}));
    // The first report used up the collected log line, so the second one carries an empty list,
    // not a missing key.
    EXPECT_EQ(lines[3].at("logs"), Json::array());
}

TEST_F(AnalyticsTest, ACutLastLineIsSkippedWithAWarning) {
    FileSocialAnalytics social;
    social.LogEvent("Like");
    {
        // Appends half a line after the whole one, as an interrupted write would leave it. The
        // block closes the stream, which flushes the text before the log is read.
        std::ofstream out(AnalyticsLog::Path(AnalyticsStream::Social), std::ios::app);
        out << "{\"type\":\"event\",\"na";
    }
    Engine::LogCapture log;
    // Reading must give back the whole line and warn about the other, not fail for the entire
    // file.
    std::vector<Json> lines = AnalyticsLog::Read(AnalyticsStream::Social);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("name"), "Like");
    EXPECT_TRUE(log.Contains("unreadable", Engine::LogLevel::Warning));
}
