/*
 * Forwards start, pause and resume to the SDK's Android manager object through one shared
 * instance, built on the first call to Instance. The target methods are named in plain strings, so
 * the compiler can't catch a misspelt name. Each call runs inside GuardedNativeCall, with its own
 * pair of log prefixes.
 */
#include "services/sdk_bridge/sdk_manager_android.h"

#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/game_callbacks_android.h"
#include "services/sdk_bridge/util.h"

namespace Orvyn::TessaraSdk {

SdkManagerAndroid& SdkManagerAndroid::Instance() {
    static SdkManagerAndroid instance;
    return instance;
}

SdkManagerAndroid::SdkManagerAndroid() : _manager(Platform::Sdk::SdkClasses::kSdkManager) {}

void SdkManagerAndroid::InitialiseNative(const std::string& hardCodedExperiments, const std::string& version) {
    GuardedNativeCall("SdkManager: InitialiseNative: Android Exception in Initialize: ",
                      "SdkManager: InitialiseNative: Exception in InitialiseNative: ", [&] {
                          // The version goes before the experiments, the reverse of this method's
                          // own parameters. Both are strings, so a swap would still compile.
                          _manager.Call("initialiseManager", {Util::GetAppActivity(), GameCallbacksAndroid::Instance(),
                                                              version, hardCodedExperiments});
                      });
}

void SdkManagerAndroid::OnPause() {
    GuardedNativeCall("SdkManager: OnPause: Android Exception: ", "SdkManager: OnPause: Exception: ",
                      [&] { _manager.Call("onPause", {Util::GetAppActivity()}); });
}

void SdkManagerAndroid::OnResume() {
    GuardedNativeCall("SdkManager: OnResume: Android Exception: ", "SdkManager: OnResume: Exception: ",
                      [&] { _manager.Call("onResume", {Util::GetAppActivity()}); });
}

}  // namespace Orvyn::TessaraSdk
