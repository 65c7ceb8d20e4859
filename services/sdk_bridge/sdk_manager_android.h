#pragma once

#include <string>

#include "services/sdk_bridge/native_singleton.h"

namespace Orvyn::TessaraSdk {

// The game's handle on the SDK's manager ("com.ads.sdk.SdkManager"): start, pause, resume.
class SdkManagerAndroid {
public:
    static SdkManagerAndroid& Instance();  // Static: native calls, no component.

    // "initialiseManager" with the activity, the game's callback object, the SDK version and
    // the hard-coded experiments.
    void InitialiseNative(const std::string& hardCodedExperiments, const std::string& version);
    void OnPause();
    void OnResume();

private:
    SdkManagerAndroid();
    NativeSingleton _manager;
};

}  // namespace Orvyn::TessaraSdk
