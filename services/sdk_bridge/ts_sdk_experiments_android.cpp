/*
 * Forwards experiment and runtime-data queries to two native classes, with one process-wide object
 * for each. The first Instance() call builds the object and hands its class name to a
 * NativeSingleton. Both queries then run their native call inside GuardedNativeCall, which is
 * given two log prefixes and the fallback value for a failure.
 */
#include "services/sdk_bridge/ts_sdk_experiments_android.h"

#include "platform/sdk/sdk_class_names.h"

namespace Orvyn::TessaraSdk {

using Platform::Sdk::SdkClasses::kExperimentManager;
using Platform::Sdk::SdkClasses::kRuntimes;

TsSdkExperimentsAndroid& TsSdkExperimentsAndroid::Instance() {
    static TsSdkExperimentsAndroid instance;
    return instance;
}

TsSdkExperimentsAndroid::TsSdkExperimentsAndroid() : native_(kExperimentManager) {}

int TsSdkExperimentsAndroid::GetExperimentVariant(std::string_view expName, std::string_view codeVersion) {
    return GuardedNativeCall("TessaraSDK: Kivra: GetExperimentVariant: Android Exception: ",
                             "TessaraSDK: Kivra: GetExperimentVariant: Exception: ", 0, [&] {
                                 // The views are copied into strings of their own, so a caller may
                                 // pass text that has no terminating null.
                                 return native_.Call<int32_t>("getChosenVariantForGame",
                                                              {std::string(expName), std::string(codeVersion)});
                             });
}

TsSdkRuntimesAndroid& TsSdkRuntimesAndroid::Instance() {
    static TsSdkRuntimesAndroid instance;
    return instance;
}

TsSdkRuntimesAndroid::TsSdkRuntimesAndroid() : native_(kRuntimes) {}

std::string TsSdkRuntimesAndroid::GetRuntimeData(std::string_view runtimeName) {
    return GuardedNativeCall("TessaraSDK: Kivra: GetRuntimeData: Android Exception: ",
                             "TessaraSDK: Kivra: GetRuntimeData: Exception: ", std::string(),
                             [&] { return native_.Call<std::string>("getRuntimeDataForGame", {std::string(runtimeName)}); });
}

}  // namespace Orvyn::TessaraSdk
