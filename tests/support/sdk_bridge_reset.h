#pragma once

#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"
#include "services/sdk_bridge/adapter/ads_controller.h"
#include "services/sdk_bridge/ads/ads_native_callbacks.h"
#include "services/sdk_bridge/clients/sdk_clients.h"
#include "services/sdk_bridge/game_callbacks.h"
#include "services/sdk_bridge/main_thread_executor.h"
#include "services/sdk_bridge/periodic_repeater.h"
#include "services/sdk_bridge/sdk_client_callbacks.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/sdk_seams.h"
#include "services/sdk_bridge/track/tracking_bridge.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"
#include "services/sdk_bridge/ts_sdk_experiments.h"
#include "services/sdk_bridge/util.h"

// The SDK bridge's process state (its singletons, the executor's backlog, the repeater, the
// seams), as a new process finds it. Engine objects of the bridge go with the engine's reset.
inline void ResetSdkBridge() {
    using namespace Orvyn::TessaraSdk;
    // The stand-in's thread may still be delivering a callback into the objects reset below
    // (the init answer comes after its latency): let it finish first.
    if (auto sdk = std::dynamic_pointer_cast<Platform::Sdk::EmbeddedSdk>(Platform::Services::Sdk())) sdk->WaitIdle();
    MainThreadExecutor::ResetForTests();
    PeriodicRepeater::Instance().ResetForTests();
    Util::ResetForTests();
    ISdkClientCallbacks::Set(nullptr);
    Track::TrackingBridge::ResetForTesting();
    GameCallbacks::ResetForTesting();
    SdkNeighbours::Reset();
    TsSdkExperiments::Instance().ResetForTests();
    TsSdkRuntimes::Instance().ResetForTests();
    Track::TsSdkTracker::SetEndpoint("");
    SdkClients::ResetForTesting();
    Mediation::AdsNativeCallbacks::ResetForTesting();
    AdsController::ResetForTesting();
    SdkManager::ResetIlrdSwitchForTesting();
}

// A stand-in SDK that answers at once. The stored identity is replayed after 5 s of real time,
// which headless frames pass faster than the stand-in's usual latency: a test that compares
// files across starts uses this one, so the SDK's own answer always comes first, as on a
// device. Its adverts load at once too, so their reports (which the advert analytics write)
// come at the start of each run, not at a moment of the wall clock.
inline void UseAPromptSdk() {
    Platform::Sdk::EmbeddedSdkOptions options;
    options.callbackLatencySeconds = 0.0;
    options.ads.loadSeconds = 0.0;
    Platform::Services::SetSdk(std::make_shared<Platform::Sdk::EmbeddedSdk>(options));
}
