/*
 * Checks how calls to SDK singletons fail. NativeSingleton looks up the class instance and calls a
 * method on it, and GuardedNativeCall wraps that call, turning an exception into a neutral result
 * and one error line. Which of the two line prefixes is used depends on the kind of failure. Each
 * test installs its own embedded SDK, and TearDown takes it out of the shared services again.
 */
#include "services/sdk_bridge/native_singleton.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/sdk/sdk_class_names.h"
#include "platform/services.h"

namespace {

using namespace Platform::Sdk;
using Orvyn::TessaraSdk::GuardedNativeCall;
using Orvyn::TessaraSdk::NativeSingleton;

constexpr const char* kAndroidLine = "TessaraSDK: Kivra: GetExperimentVariant: Android Exception: ";
constexpr const char* kOtherLine = "TessaraSDK: Kivra: GetExperimentVariant: Exception: ";

class NativeSingletonTest : public ::testing::Test {
protected:
    void TearDown() override { Platform::Services::Reset(); }
};

TEST_F(NativeSingletonTest, EveryFailureGivesTheNeutralResultAndOneLineOfItsKind) {
    struct Case {
        const char* what;
        const char* className;
        const char* method;
        // Left empty where the class or method name alone makes the call fail; otherwise the
        // embedded SDK is told to raise this kind.
        std::optional<FailureKind> failure;
        const char* line;
    };
    const Case cases[] = {
        {"missing class", "com.ads.sdk.Missing", "getChosenVariantForGame", std::nullopt, kAndroidLine},
        {"missing method", SdkClasses::kExperimentManager, "getVariant", std::nullopt, kAndroidLine},
        {"error of the sdk", SdkClasses::kExperimentManager, "getChosenVariantForGame", FailureKind::Android, kAndroidLine},
        {"other error", SdkClasses::kExperimentManager, "getChosenVariantForGame", FailureKind::Other, kOtherLine},
    };
    for (const Case& c : cases) {
        EmbeddedSdkOptions options;
        // The variant is 4, so a result of 0 can only be the neutral value passed to
        // GuardedNativeCall and not an answer of the SDK.
        options.experiments["exp"] = 4;
        if (c.failure) options.failures["ExperimentManager.getChosenVariantForGame"] = *c.failure;
        Platform::Services::SetSdk(std::make_shared<EmbeddedSdk>(options));
        // A new handle for each case keeps an instance found in an earlier case from hiding a
        // failed lookup.
        NativeSingleton handle(c.className);
        Engine::LogCapture log;
        const int result = GuardedNativeCall(kAndroidLine, kOtherLine, 0, [&] {
            return handle.Call<int32_t>(c.method, {std::string("exp"), std::string()});
        });
        EXPECT_EQ(result, 0) << c.what;
        ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u) << c.what;
        const auto line = log.Entries().front().message;
        // rfind with position 0 matches only at the start, so this compares the prefix and leaves
        // the exception's own text open.
        EXPECT_EQ(line.rfind(c.line, 0), 0u) << c.what << ": " << line;
    }
}

TEST_F(NativeSingletonTest, AFailedGetInstanceIsAskedAgainNextTime) {
    EmbeddedSdkOptions options;
    options.experiments["exp"] = 4;
    options.failures["ExperimentManager.getInstance"] = FailureKind::Android;
    auto sdk = std::make_shared<EmbeddedSdk>(options);
    Platform::Services::SetSdk(sdk);
    NativeSingleton handle(SdkClasses::kExperimentManager);
    Engine::LogCapture log;
    auto ask = [&] {
        return GuardedNativeCall(kAndroidLine, kOtherLine, 0, [&] {
            return handle.Call<int32_t>("getChosenVariantForGame", {std::string("exp"), std::string()});
        });
    };
    EXPECT_EQ(ask(), 0);
    // The same handle is asked again on the same SDK. Had it remembered the failed lookup, the
    // second answer would be 0 as well and a second error line would follow.
    sdk->SetFailure("ExperimentManager.getInstance", std::nullopt);
    EXPECT_EQ(ask(), 4);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

}  // namespace
