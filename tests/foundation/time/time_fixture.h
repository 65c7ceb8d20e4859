#pragma once

#include <memory>

#include "engine/io/temp_data_path.h"
#include "engine/prefs/preferences.h"
#include "engine/time/clock.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "support/engine_fixture.h"

// An empty engine, an empty data folder, a fake device and monotonic clock, and a game clock
// with no anchor. The device clock starts in 2024 and the phone has been up for an hour.
struct GameClockTest : EngineTest {
    Engine::ScopedTempDataPath dataPath;
    Engine::ScopedClock clock;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::PlayerPrefs::Reload();
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::Foundation::TimeHandler::onDayChanged.Clear();
        clock->SetMonotonicMs(3'600'000);
    }
    void TearDown() override {
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::Foundation::TimeHandler::onDayChanged.Clear();
        EngineTest::TearDown();
        Engine::PlayerPrefs::Reload();
    }

    // What a successful connectivity check does with the server's time.
    static void Anchor(Engine::DateTime serverUtc) {
        Orvyn::Foundation::CustomeTimer::startTime = serverUtc;
        Orvyn::Foundation::CustomeTimer::SetTickTime();
    }

    // Time passes for the game and for the frame loop alike, one frame per second.
    void PassSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock->Advance(Engine::TimeSpan(0, 0, 1));
            Engine::Step(1.0);
        }
    }

    // The process ends (its preferences saved, as on quit) and starts again.
    static void Restart() {
        Engine::PlayerPrefs::Save();
        Engine::PlayerPrefs::Reload();
        Orvyn::Foundation::CustomeTimer::Reset();
    }
};

struct ForwardingSwitch : Orvyn::Foundation::IDevelopmentManager {
    bool on = true;
    bool IsTimeForwardingEnabled() const override { return on; }
};
