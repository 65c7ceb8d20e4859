/*
 * Maps the SDK's callback names to C++ calls. The constructor registers one handler per native
 * method, which unpacks the arguments and forwards them to GameCallbacks or to the client
 * callbacks currently set. The handlers do not switch threads themselves; that is left to the
 * receivers.
 */
#include "services/sdk_bridge/game_callbacks_android.h"

#include <atomic>

#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/game_callbacks.h"
#include "services/sdk_bridge/sdk_client_callbacks.h"

namespace Orvyn::TessaraSdk {

namespace {

using Platform::Sdk::Arg;
using Platform::Sdk::NativeArgs;
using K = Platform::Sdk::NativeKind;

// Atomic because Set may replace the pointer while an SDK thread is reading it.
std::atomic<std::shared_ptr<ISdkClientCallbacks>>& ClientSlot() {
    static std::atomic<std::shared_ptr<ISdkClientCallbacks>> slot;
    return slot;
}

// Looked up on each callback rather than kept in the handlers, so a later Set takes effect without
// registering again. The returned pointer also keeps the object alive until the forwarded call
// ends, even if Set replaces it meanwhile.
std::shared_ptr<ISdkClientCallbacks> Clients() { return ISdkClientCallbacks::Current(); }

}  // namespace

// Does not return null: until Set has been given an object, or after Set(nullptr), calls go to a
// shared plain ISdkClientCallbacks, so callers need no check.
std::shared_ptr<ISdkClientCallbacks> ISdkClientCallbacks::Current() {
    static const std::shared_ptr<ISdkClientCallbacks> placeholder = std::make_shared<ISdkClientCallbacks>();
    std::shared_ptr<ISdkClientCallbacks> current = ClientSlot().load();
    return current ? current : placeholder;
}

void ISdkClientCallbacks::Set(std::shared_ptr<ISdkClientCallbacks> callbacks) { ClientSlot().store(std::move(callbacks)); }

// The same proxy is returned for the whole run, and the static pointer keeps it alive.
std::shared_ptr<GameCallbacksAndroid> GameCallbacksAndroid::Instance() {
    static const std::shared_ptr<GameCallbacksAndroid> instance = std::make_shared<GameCallbacksAndroid>();
    return instance;
}

// Each entry gives the native name, the argument kinds in order and the handler. The kinds and the
// Arg reads must agree by position and type: K::Int with int32_t, K::Long with int64_t. Change
// both together.
GameCallbacksAndroid::GameCallbacksAndroid() : NativeProxy(Platform::Sdk::SdkClasses::kGameCallbacks) {
    using std::string;
    On("onTessaraSDKInitialized", {K::String},
       [](const NativeArgs& a) { GameCallbacks::Instance().HandleTessaraSDKInitSuccess(Arg<string>(a, 0)); });
    On("onGameTrackingFractionsReceived", {K::String},
       [](const NativeArgs& a) { GameCallbacks::Instance().HandleGameTrackingFractionsReceived(Arg<string>(a, 0)); });
    On("sendKeyValueAnalyticsEvent", {K::String, K::Double}, [](const NativeArgs& a) {
        GameCallbacks::Instance().HandleKeyValueAnalyticsEventCall(Arg<string>(a, 0), Arg<double>(a, 1));
    });
    // An empty kind list registers a method without arguments.
    On("sendLeaderboardVariantUserStatus", {}, [](const NativeArgs&) { Clients()->SendLeaderboardVariantUserStatus(); });
    On("askToStartLeaderboard", {K::Int},
       [](const NativeArgs& a) { Clients()->AskToStartLeaderboard(Arg<int32_t>(a, 0)); });
    On("sendLeaderboardReadyToStartStatus", {K::Int, K::Long}, [](const NativeArgs& a) {
        Clients()->SendLeaderboardReadyToStartStatus(Arg<int32_t>(a, 0), Arg<int64_t>(a, 1));
    });
    On("sendLeaderboardRunningStatus", {K::Int, K::Long, K::String, K::String, K::Bool, K::Bool},
       [](const NativeArgs& a) {
           Clients()->SendLeaderboardRunningStatus(Arg<int32_t>(a, 0), Arg<int64_t>(a, 1), Arg<string>(a, 2),
                                                   Arg<string>(a, 3), Arg<bool>(a, 4), Arg<bool>(a, 5));
       });
    // Three flags stand in a row at positions 3 to 5, so a mixed-up index among them would still
    // compile.
    On("sendLeaderboardEndStatus", {K::Int, K::String, K::String, K::Bool, K::Bool, K::Bool, K::String},
       [](const NativeArgs& a) {
           Clients()->SendLeaderboardEndStatus(Arg<int32_t>(a, 0), Arg<string>(a, 1), Arg<string>(a, 2), Arg<bool>(a, 3),
                                               Arg<bool>(a, 4), Arg<bool>(a, 5), Arg<string>(a, 6));
       });
    On("sendLeaderboardExpiryStatus", {K::Int, K::Bool, K::String}, [](const NativeArgs& a) {
        Clients()->SendLeaderboardExpiryStatus(Arg<int32_t>(a, 0), Arg<bool>(a, 1), Arg<string>(a, 2));
    });
    // The Long at position 0 is the midnight time, read as 64 bits; the three Ints are total
    // progress, goal progress and goal id.
    On("sendPuzzleMasterData", {K::Long, K::Bool, K::Int, K::Int, K::Int, K::String}, [](const NativeArgs& a) {
        Clients()->SendPuzzleMasterData(Arg<int64_t>(a, 0), Arg<bool>(a, 1), Arg<int32_t>(a, 2), Arg<int32_t>(a, 3),
                                        Arg<int32_t>(a, 4), Arg<string>(a, 5));
    });
    On("sendPuzzleMasterExpiryRewards", {K::String},
       [](const NativeArgs& a) { Clients()->SendPuzzleMasterExpiryRewards(Arg<string>(a, 0)); });
    On("sendPuzzleMasterAutoTrigger", {}, [](const NativeArgs&) { Clients()->SendPuzzleMasterAutoTrigger(); });
    On("sendMainContentVariantUserStatus", {K::Bool},
       [](const NativeArgs& a) { Clients()->SendMainContentVariantUserStatus(Arg<bool>(a, 0)); });
    On("sendMainContentLevelAsString", {K::String},
       [](const NativeArgs& a) { Clients()->SendMainContentLevelAsString(Arg<string>(a, 0)); });
}

}  // namespace Orvyn::TessaraSdk
