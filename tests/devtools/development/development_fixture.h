#pragma once

#include <gtest/gtest.h>

#include <string>

#include "devtools/development/build_channel.h"
#include "devtools/development/development_manager.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/framework_state.h"
#include "foundation/time/custome_timer.h"
#include "support/engine_fixture.h"

// A fresh data folder, a development binary unless a test says otherwise, and the log
// filter, channel and game clock put back afterwards (the manager changes all three).
class DevelopmentTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath dataPath;
    Engine::LogCapture log;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::DevTools::BuildChannelSetting::Set(Orvyn::DevTools::BuildChannel::Development);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        Engine::Files::SetWriteFaultForTesting(std::nullopt);
        Orvyn::DevTools::BuildChannelSetting::Set(Orvyn::DevTools::BuildChannel::Production);
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }

    // A manager as a scene would hold it: the version set before it wakes.
    static Orvyn::DevTools::DevelopmentManager* MakeManager(int version, const std::string& name = "Development") {
        Orvyn::DevTools::DevelopmentManager* manager = nullptr;
        {
            Engine::ConstructionScope scope;
            manager = Engine::GameObject::Create(name)->AddComponent<Orvyn::DevTools::DevelopmentManager>();
            manager->applicationVersion = version;
        }
        return manager;
    }

    static void WriteSettings(const std::string& text) {
        ASSERT_TRUE(Engine::Files::WriteAllText(Orvyn::DevTools::DevelopmentManager::SettingsPath(), text));
    }
    static std::string ReadSettings() {
        return Engine::Files::ReadAllText(Orvyn::DevTools::DevelopmentManager::SettingsPath()).value_or("<missing>");
    }
};
