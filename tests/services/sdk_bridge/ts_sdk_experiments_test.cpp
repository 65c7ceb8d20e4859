/*
 * Drives the experiment and runtime-data bridges against a scripted embedded SDK and a clock moved
 * by hand. The timing tests share one pattern: ask once, change what the SDK would answer, then
 * ask again at 299 and at 300 seconds to see whether the kept or the new answer comes back. Failed
 * and empty answers are held as long as good ones. The hardcoded table is a separate path, filled
 * from text and read by name.
 */
#include "services/sdk_bridge/ts_sdk_experiments.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"

namespace {

using namespace Platform::Sdk;
using Engine::TimeSpan;
using Orvyn::TessaraSdk::TsSdkExperiments;
using Orvyn::TessaraSdk::TsSdkRuntimes;

class TsSdkExperimentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bridges are process-wide and several tests ask for the same name "exp": an entry
        // kept by one test would answer the next without reaching its new SDK.
        TsSdkExperiments::Instance().ResetForTests();
        TsSdkRuntimes::Instance().ResetForTests();
        sdk = std::make_shared<EmbeddedSdk>(options);
        Platform::Services::SetSdk(sdk);
    }
    void TearDown() override {
        TsSdkExperiments::Instance().ResetForTests();
        TsSdkRuntimes::Instance().ResetForTests();
        Platform::Services::Reset();
    }
    size_t Asks(std::string_view method) const {
        const auto calls = sdk->Calls();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
            return call.find(method) != std::string::npos;
        }));
    }

    EmbeddedSdkOptions options;
    std::shared_ptr<EmbeddedSdk> sdk;
    Engine::ScopedClock clock;
};

TEST_F(TsSdkExperimentsTest, AVariantIsServedFromTheCacheUntilThreeHundredSecondsHavePassed) {
    auto& experiments = TsSdkExperiments::Instance();
    sdk->SetExperimentVariant("exp", 2);
    EXPECT_EQ(experiments.GetExperimentVariant("exp", ""), 2);
    sdk->SetExperimentVariant("exp", 3);
    // The SDK already answers 3 here; reading 2 with the ask count still at 1 shows that the
    // answer came from the cache.
    clock->Advance(TimeSpan::FromSeconds(299));
    EXPECT_EQ(experiments.GetExperimentVariant("exp", ""), 2);
    EXPECT_EQ(Asks("getChosenVariantForGame"), 1u);
    // 299 + 1 makes exactly 300: the entry has expired at the limit itself, not just after it.
    clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(experiments.GetExperimentVariant("exp", ""), 3);
    EXPECT_EQ(Asks("getChosenVariantForGame"), 2u);
}

TEST_F(TsSdkExperimentsTest, AFailedAskReadsControlForTheWholeLifetimeWithoutAnotherAttempt) {
    auto& experiments = TsSdkExperiments::Instance();
    sdk->SetExperimentVariant("exp", 4);
    sdk->SetFailure("ExperimentManager.getChosenVariantForGame", FailureKind::Android);
    Engine::LogCapture log;
    EXPECT_EQ(experiments.GetExperimentVariant("exp", ""), 0);
    EXPECT_TRUE(log.Contains("TessaraSDK: Kivra: GetExperimentVariant: Android Exception: ", Engine::LogLevel::Error));
    // From here an ask would give 4, so the 0 read at 299 seconds can only be the kept failure.
    sdk->SetFailure("ExperimentManager.getChosenVariantForGame", std::nullopt);
    clock->Advance(TimeSpan::FromSeconds(299));
    EXPECT_EQ(experiments.GetExperimentVariant("exp", ""), 0);
    EXPECT_EQ(Asks("getChosenVariantForGame"), 1u);
    clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(experiments.GetExperimentVariant("exp", ""), 4);
}

TEST_F(TsSdkExperimentsTest, ARuntimeValueUnknownAtFirstStaysEmptyUntilItsEntryExpires) {
    auto& runtimes = TsSdkRuntimes::Instance();
    EXPECT_EQ(runtimes.GetRuntimeData("rt"), "");
    sdk->SetRuntimeData("rt", "value");
    clock->Advance(TimeSpan::FromSeconds(299));
    EXPECT_EQ(runtimes.GetRuntimeData("rt"), "");
    clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(runtimes.GetRuntimeData("rt"), "value");

    // "other" has no entry yet; "rt" would be answered from its fresh one and never meet the
    // failure.
    sdk->SetFailure("Runtimes.getRuntimeDataForGame", FailureKind::Other);
    Engine::LogCapture log;
    EXPECT_EQ(runtimes.GetRuntimeData("other"), "");
    EXPECT_TRUE(log.Contains("TessaraSDK: Kivra: GetRuntimeData: Exception: ", Engine::LogLevel::Error));
}

TEST_F(TsSdkExperimentsTest, HardcodedTableTakesPairsAndStopsAtAPartWithoutColon) {
    struct Case {
        std::optional<std::string_view> text;
        std::map<std::string, int> expected;
        bool error;
    };
    // Parts are taken in order, and an error keeps what came before it. In the third row a is
    // stored as 1, "broken" ends the parse and c is never reached, so it reads 0. The second row
    // stores both pairs, then fails on the empty part after its last semicolon. A value that is
    // not a number reads 0 without an error, while 1.0 reads as 1.
    const Case cases[] = {
        {"a:1;b:x", {{"a", 1}, {"b", 0}}, false},
        {"a:1;b:2;", {{"a", 1}, {"b", 2}}, true},
        {"a:1;broken;c:3", {{"a", 1}, {"c", 0}}, true},
        {"a: 2 ;b:1.0", {{"a", 2}, {"b", 1}}, false},
        {"  ", {{"a", 0}}, false},
        {std::nullopt, {{"a", 0}}, false},
    };
    for (const Case& c : cases) {
        auto& experiments = TsSdkExperiments::Instance();
        experiments.ResetForTests();
        Engine::LogCapture log;
        experiments.UpdateHardcodedExperimentsData(c.text);
        for (const auto& [name, variant] : c.expected)
            EXPECT_EQ(experiments.GetHardcodedExperimentVariant(name, ""), variant) << c.text.value_or("(none)") << " " << name;
        EXPECT_EQ(log.Contains("TessaraSDK: Kivra: Exception while calling UpdateHardcodedExperimentsData: ",
                               Engine::LogLevel::Error),
                  c.error)
            << c.text.value_or("(none)");
    }
    // A later entry of the same name replaces the earlier one.
    TsSdkExperiments::Instance().UpdateHardcodedExperimentsData("a:5");
    EXPECT_EQ(TsSdkExperiments::Instance().GetHardcodedExperimentVariant("a", ""), 5);
}

TEST_F(TsSdkExperimentsTest, HardcodedExperimentsForTheSdkComeFromTheProviderIfAny) {
    auto& experiments = TsSdkExperiments::Instance();
    EXPECT_EQ(experiments.GetHardCodedExperiments(), "");
    // A provider with nothing to give reads the same as no provider: an empty string.
    experiments.SetHardCodedExperimentsProvider([] { return std::optional<std::string>(); });
    EXPECT_EQ(experiments.GetHardCodedExperiments(), "");
    experiments.SetHardCodedExperimentsProvider([] { return std::optional<std::string>("x:1"); });
    EXPECT_EQ(experiments.GetHardCodedExperiments(), "x:1");
}

}  // namespace
