#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/engine.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"

namespace QuickAdverts {

// The SDK's stand-in with adverts that load and play at once (its callbacks without latency),
// closing as the options say; installed as the process's SDK.
inline std::shared_ptr<Platform::Sdk::EmbeddedSdk> Install(Platform::Sdk::EmbeddedSdkOptions options = {}) {
    if (auto running = std::dynamic_pointer_cast<Platform::Sdk::EmbeddedSdk>(Platform::Services::Sdk()))
        running->WaitIdle();
    options.callbackLatencySeconds = 0;
    options.ads.loadSeconds = 0;
    options.ads.playSeconds = 0;
    auto sdk = std::make_shared<Platform::Sdk::EmbeddedSdk>(std::move(options));
    Platform::Services::SetSdk(sdk);
    return sdk;
}

// Frames of the virtual clock, each after the stand-in's thread has done its due work, so that
// an advert's reports arrive in the frames a device would see them in.
inline void Seconds(Platform::Sdk::EmbeddedSdk& sdk, double seconds, double dt) {
    for (double t = 0; t < seconds; t += dt) {
        if (!sdk.WaitUntilIdle())
            ADD_FAILURE() << "the SDK stand-in's thread did not finish its due work within a minute";
        Engine::Step(dt);
    }
}

}  // namespace QuickAdverts
