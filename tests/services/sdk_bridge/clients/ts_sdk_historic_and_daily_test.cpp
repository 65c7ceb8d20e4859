/*
 * Checks two clients of the bridge by what reaches the recorded SDK calls, the log and the
 * preferences. Metrics go through TsSdkHistoricData, which either sends one joined text or drops
 * the call with a warning. Daily puzzle questions go to a native class defined here, whose answer
 * a test changes between calls while a counter shows how often it was really asked. The puzzle
 * fixture depends on order: the bridge is started first, and the class is then defined on the SDK
 * that this installed.
 */
#include <gtest/gtest.h>

#include "engine/prefs/preferences.h"
#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/clients/client_fixture.h"
#include "services/sdk_bridge/clients/ts_sdk_daily_puzzle.h"
#include "services/sdk_bridge/clients/ts_sdk_historic_data.h"

namespace {

using namespace Orvyn::TessaraSdk;
using Engine::LogLevel;
using Engine::PlayerPrefs;

class HistoricDataTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        Start();
    }
    // Sets the name, the first text and the first number and leaves the other slots unset, so that
    // the joined text shows what an absent field turns into.
    static GameMetric LevelEnd() {
        GameMetric metric;
        metric.metric = "level_end";
        metric.s[0] = "3";
        metric.d[0] = 12.5;
        return metric;
    }
};

TEST_F(HistoricDataTest, AMetricIsSixteenFieldsWithAbsentOnesEmpty) {
    TsSdkHistoricData::Instance().TrackGameMetric(LevelEnd());
    // The 15 carets make 16 fields: the name is the first, the texts s[0] to s[4] are the second
    // to sixth, and d[0] is the seventh, which is why five carets stand between 3 and 12.5.
    EXPECT_EQ(CallsOf("TsSdkHistoricDataBridge."),
              std::vector<std::string>{"TsSdkHistoricDataBridge.trackGameMetric(level_end^3^^^^^12.5^^^^^^^^^)"});
    // A batch of one is the same text.
    sdk->ClearCalls();
    TsSdkHistoricData::Instance().TrackGameMetrics(std::vector<GameMetric>{LevelEnd()});
    EXPECT_EQ(CallsOf("TsSdkHistoricDataBridge."),
              std::vector<std::string>{"TsSdkHistoricDataBridge.trackGameMetric(level_end^3^^^^^12.5^^^^^^^^^)"});
}

TEST_F(HistoricDataTest, AReservedCharacterDropsTheMetricAndOneBadMetricTheBatch) {
    for (const char* text : {"a,b", "a^b", "a|b", "a;b"}) {
        GameMetric metric = LevelEnd();
        // The last text slot is used, so a check that looked at the name or the first text alone
        // would let these four through.
        metric.s[4] = text;
        EXPECT_FALSE(TsSdkHistoricData::IsValid(&metric)) << text;
        TsSdkHistoricData::Instance().TrackGameMetric(metric);
    }
    GameMetric nul = LevelEnd();
    // The length 9 counts the zero byte (5 + 1 + 3). Without it the string would end at "level"
    // and hold nothing reserved.
    nul.metric = std::string("level\0end", 9);
    EXPECT_FALSE(TsSdkHistoricData::IsValid(&nul));
    TsSdkHistoricData::Instance().TrackGameMetric(nullptr);
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: TrackGameMetric: metric is null or empty", LogLevel::Warning));
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: TrackGameMetric: reserved-char in fields, dropping call", LogLevel::Warning));

    GameMetric bad = LevelEnd();
    bad.s[1] = "x,y";
    // The bad metric comes last, after three good ones, so sending them one by one as they pass
    // the check would leave calls behind and fail the final expectation.
    TsSdkHistoricData::Instance().TrackGameMetrics(std::vector<GameMetric>{LevelEnd(), LevelEnd(), LevelEnd(), bad});
    const GameMetric good = LevelEnd();
    std::vector<const GameMetric*> withNull{&good, nullptr};
    TsSdkHistoricData::Instance().TrackGameMetrics(&withNull);
    EXPECT_TRUE(log->Contains("reserved-char in a metric, dropping entire batch", LogLevel::Warning));
    // Covers the whole test: the single metrics, the null one, the batch with a reserved character
    // and the batch with a null entry all left the SDK uncalled.
    EXPECT_TRUE(CallsOf("TsSdkHistoricDataBridge.").empty());
}

// The stand-in's daily puzzle answers what the test says, and counts the questions.
class DailyPuzzleTest : public ClientTest {
protected:
    // Shared with the native method below, which holds its own copies of the pointers: a test
    // changes the answer in place, and both values live as long as the method does.
    std::shared_ptr<std::string> answer = std::make_shared<std::string>("puzzle-A");
    std::shared_ptr<int> asked = std::make_shared<int>(0);

    void SetUp() override {
        ClientTest::SetUp();
        Start();
        auto puzzle = std::make_shared<Platform::Sdk::TableObject>(Platform::Sdk::SdkClasses::kDailyPuzzle);
        puzzle->Methods().Add("getDailyPuzzleData", {Platform::Sdk::NativeKind::Bool}, Platform::Sdk::NativeKind::String,
                              [answer = answer, asked = asked](const Platform::Sdk::NativeArgs&) {
                                  // Counted before the failure is thrown, so a question that fails
                                  // still adds to the number.
                                  ++*asked;
                                  if (*answer == "fail") throw Platform::Sdk::NativeException("java.lang.Error", "down");
                                  return Platform::Sdk::NativeValue{*answer};
                              });
        Platform::Sdk::NativeMethods statics;
        statics.Add("getInstance", {}, Platform::Sdk::NativeKind::Object,
                    [puzzle](const Platform::Sdk::NativeArgs&) { return Platform::Sdk::NativeValue{puzzle}; });
        sdk->DefineClass(Platform::Sdk::SdkClasses::kDailyPuzzle, std::move(statics));
    }
};

TEST_F(DailyPuzzleTest, TheDaysPuzzleIsAskedOnceADayUnlessItCameBackEmpty) {
    auto& daily = TsSdkDailyPuzzle::Instance();
    EXPECT_EQ(daily.GetDailyPuzzle(true), "puzzle-A");
    *answer = "puzzle-B";
    // The SDK would now say puzzle-B; the old answer shows that the one kept for today is used
    // without asking.
    EXPECT_EQ(daily.GetDailyPuzzle(true), "puzzle-A");
    EXPECT_EQ(*asked, 1);

    // The next UTC day asks again.
    Advance(24 * 3600);
    EXPECT_EQ(daily.GetDailyPuzzle(true), "puzzle-B");
    EXPECT_EQ(PlayerPrefs::GetString(TsSdkDailyPuzzle::kDateKey, ""), "20240102");

    // A failing SDK the day after: the empty answer is kept under today's key and asked again.
    Advance(24 * 3600);
    *answer = "fail";
    // The SDK's exception does not reach the caller, who gets the empty text. Today's date is
    // stored with it, so it is the empty data and not the date that makes the next call ask again.
    EXPECT_EQ(daily.GetDailyPuzzle(true), "");
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: GetDailyPuzzleData: Android Exception: ", LogLevel::Error));
    // The default "x" tells a stored empty text from a missing key.
    EXPECT_EQ(PlayerPrefs::GetString(TsSdkDailyPuzzle::kDataKey, "x"), "");
    EXPECT_EQ(PlayerPrefs::GetString(TsSdkDailyPuzzle::kDateKey, ""), "20240103");
    *answer = "puzzle-C";
    EXPECT_EQ(daily.GetDailyPuzzle(true), "puzzle-C");
    // One question each for puzzle-A, puzzle-B, the failure and puzzle-C; the repeated call on the
    // first day added none.
    EXPECT_EQ(*asked, 4);
}

// Unlike the daily puzzle, the same question asked twice shows up as two SDK calls.
TEST_F(DailyPuzzleTest, ACatalogueItemIsAskedEachTime) {
    EXPECT_EQ(TsSdkContentCatalog::Instance().GetCatalogItem("themes", 2), "");
    EXPECT_EQ(TsSdkContentCatalog::Instance().GetCatalogItem("themes", 2), "");
    EXPECT_EQ(CallsOf("ContentCatalog."), (std::vector<std::string>{"ContentCatalog.getCatalogItem(themes, 2)",
                                                                    "ContentCatalog.getCatalogItem(themes, 2)"}));
}

}  // namespace
