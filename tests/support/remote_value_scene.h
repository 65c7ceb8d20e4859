#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/remote_config/base_config.h"
#include "platform/remote_config/embedded_remote_config_service.h"
#include "platform/services.h"
#include "services/remote_config/ab_test_handler.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/remote_config/remote_services_manager.h"
#include "support/engine_fixture.h"

// A configuration handed its value the way the shipped start hands it: the values file of the
// data folder read by the remote configuration service, fetched and activated by the remote
// configuration manager, which gives each listed component its value once the update gate has
// opened. The fixture of a configuration family adds the component (and what it writes into)
// to the services; each Deliver is a fresh scene and a fresh log.
namespace RemoteValueScene {

class LiveEnvironment : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::IDevelopmentManager {
public:
    Orvyn::Foundation::ConfigType GetConfigType() const override { return Orvyn::Foundation::ConfigType::Live; }
};

// An update gate that is always open.
class OpenGate : public Orvyn::Foundation::BaseConfig {
public:
    OpenGate() { remoteConfingID = "ApplicationUpdateConfig"; }
    void Init(const std::string&) override {
        FindOne<Orvyn::RemoteServices::RemoteConfigManager>()->FetchAndUpdateData();
    }
};

class RemoteValueTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath temp;
    Engine::ScopedClock clock;
    std::unique_ptr<Engine::LogCapture> log;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    void TearDown() override {
        log.reset();
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Platform::Services::Reset();
    }

    // A new scene whose services hold what `add` puts there (it returns the configurations
    // to hand values to, in list order); the values file holds `values` (remote key to text)
    // and the start runs until every configuration has its value. The log is caught from the
    // hand-out on.
    void Deliver(const nlohmann::json& values,
                 const std::function<std::vector<Orvyn::Foundation::BaseConfig*>(Engine::GameObject*)>& add) {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        ASSERT_TRUE(Engine::Files::WriteAllText(temp.Path() / "remote_config.json", values.dump()));
        Platform::RemoteConfigOptions options;
        options.dataDir = temp.Path();
        options.assetsRoot = temp.Path() / "assets";
        options.fetchDelaySeconds = 0.1;
        Platform::Services::SetRemoteConfig(std::make_shared<Platform::EmbeddedRemoteConfigService>(options));
        Orvyn::RemoteServices::RemoteServicesManager* services = nullptr;
        {
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            Engine::GameObject* root = Engine::GameObject::Create("Services");
            root->AddComponent<LiveEnvironment>();
            root->AddComponent<Orvyn::RemoteServices::ABTestHandler>();
            auto* manager = root->AddComponent<Orvyn::RemoteServices::RemoteConfigManager>();
            manager->applicationVersionUpdateRCConfig = root->AddComponent<OpenGate>();
            for (Orvyn::Foundation::BaseConfig* config : add(root)) manager->baseConfigList.emplace_back(config);
            services = root->AddComponent<Orvyn::RemoteServices::RemoteServicesManager>();
            services->_remoteConfigManager = manager;
            Engine::GameObject::Create("Scene Library")
                ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>()
                ->ScanScene();
        }
        log.reset();  // one capture at a time: each restores the sink it found
        log = std::make_unique<Engine::LogCapture>();
        bool done = false;
        services->Init([&done] { done = true; });
        for (double t = 0; t < 2.0 && !done; t += 0.02) Engine::Step(0.02);
        ASSERT_TRUE(done) << "the remote values were not handed out";
    }

    // The warnings that start with the configuration's prefix.
    std::vector<std::string> Warnings(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const Engine::LogCapture::Entry& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Warning && entry.message.starts_with(prefix))
                lines.push_back(entry.message);
        return lines;
    }
    // Errors of any kind: a value that reads in part is no error.
    std::size_t Errors() const { return log->Count(Engine::LogLevel::Error); }
};

}  // namespace RemoteValueScene
