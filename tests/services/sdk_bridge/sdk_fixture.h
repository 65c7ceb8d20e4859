#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"
#include "support/sdk_bridge_reset.h"

// A fresh process as far as the SDK bridge goes: an empty engine and data folder, a device
// clock at 2024-01-01 00:00 UTC (Unix 1704067200), a stand-in SDK of its own (InstallSdk
// sets its options) and a bridge, dispatcher and seams of their own. Restart() keeps the
// data folder and the clock, as a second run would.
class SdkTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = 1704067200;

    Engine::ScopedTempDataPath data;
    Engine::ScopedClock clock{Engine::DateTime(2024, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc)};
    std::optional<Engine::LogCapture> log{std::in_place};

    void SetUp() override { FreshProcess(); }
    void TearDown() override {
        FreshProcess();
        Platform::Services::SetSdk(nullptr);
    }

    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;

    void InstallSdk(Platform::Sdk::EmbeddedSdkOptions options = {}) {
        if (sdk) sdk->WaitIdle();
        sdk = std::make_shared<Platform::Sdk::EmbeddedSdk>(std::move(options));
        Platform::Services::SetSdk(sdk);
    }

    void FreshProcess() {
        if (sdk) sdk->WaitIdle();
        Engine::ResetEngine();
        ResetSdkBridge();
    }

    // What a process end and a new start of the game do: the preferences reach the disk and
    // everything in memory goes.
    void Restart() {
        Engine::PlayerPrefs::Save();
        FreshProcess();
        Engine::PlayerPrefs::Reload();
    }

    void Advance(std::int64_t seconds) { clock->Advance(Engine::TimeSpan::FromSeconds(static_cast<double>(seconds))); }
};
