#pragma once

#include <string>
#include <string_view>

#include "services/sdk_bridge/native_singleton.h"

namespace Orvyn::TessaraSdk {

// The SDK's experiment and runtime-value classes. Failures are logged here and answer 0 or
// the empty text.
class TsSdkExperimentsAndroid {
public:
    static TsSdkExperimentsAndroid& Instance();  // Static: native calls, no component.
    int GetExperimentVariant(std::string_view expName, std::string_view codeVersion);

private:
    TsSdkExperimentsAndroid();
    NativeSingleton native_;
};

class TsSdkRuntimesAndroid {
public:
    static TsSdkRuntimesAndroid& Instance();  // Static: native calls, no component.
    std::string GetRuntimeData(std::string_view runtimeName);

private:
    TsSdkRuntimesAndroid();
    NativeSingleton native_;
};

}  // namespace Orvyn::TessaraSdk
