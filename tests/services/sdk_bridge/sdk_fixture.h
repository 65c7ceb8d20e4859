#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "services/sdk_bridge/game_callbacks.h"
#include "services/sdk_bridge/sdk_seams.h"
#include "services/sdk_bridge/track/tracking_bridge.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"

// A fresh process as far as the SDK bridge goes: an empty engine and data folder, a device
// clock at 2024-01-01 00:00 UTC (Unix 1704067200) and a bridge, dispatcher and seams of
// their own. Restart() keeps the data folder and the clock, as a second run would.
class SdkTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = 1704067200;

    Engine::ScopedTempDataPath data;
    Engine::ScopedClock clock{Engine::DateTime(2024, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc)};
    std::optional<Engine::LogCapture> log{std::in_place};

    void SetUp() override { FreshProcess(); }
    void TearDown() override { FreshProcess(); }

    void FreshProcess() {
        Engine::ResetEngine();
        Orvyn::Mediation::Track::TrackingBridge::ResetForTesting();
        Orvyn::Mediation::GameCallbacks::ResetForTesting();
        Orvyn::Mediation::SdkNeighbours::Reset();
        Orvyn::Mediation::Track::TsSdkTracker::SetEndpoint("");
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
