/*
 * Builds the scene in which the remote configuration tests run: configurations that log each value
 * they receive, an update gate that opens the list, and the managers that fetch and hand out. A
 * test calls InstallService, Build, Start and Frames in that order. Values arrive in
 * TracedConfig::Init, which appends them to the fixture's trace through a pointer, while
 * continuations counts the callback that Start passes along. The component pointers are null until
 * Build sets them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

namespace RemoteConfigScene {

using Orvyn::Foundation::BaseConfig;
using Orvyn::Foundation::ConfigType;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::RemoteServices::ABTestHandler;
using Orvyn::RemoteServices::RemoteConfigManager;
using Orvyn::RemoteServices::RemoteServicesManager;

using Trace = std::vector<std::string>;

// Lets a test choose the environment through a plain field, which Build fills from its type
// argument.
struct Development : CustomBehaviour, Orvyn::Foundation::IDevelopmentManager {
    ConfigType type = ConfigType::Live;
    ConfigType GetConfigType() const override { return type; }
};

// Writes "<id>=<value>" for every value it receives. Its rows, when it has any, are the
// variant names of a value of variant rows, and it notes the row it chose.
class TracedConfig : public BaseConfig {
public:
    // Not owned. Init uses it without a null check, so Build sets it on the gate and on each
    // listed configuration.
    Trace* trace = nullptr;
    // The number of coming Init calls that fail: with 1 the first call throws and the second
    // succeeds, with 2 both throw.
    int throwsLeft = 0;
    std::vector<std::string> rows;
    std::size_t chosenRow = 0;

    void Init(const std::string& value) override {
        trace->push_back(remoteConfingID + "=" + value);
        // The choice comes after the trace entry and before the throw, so a failing call has
        // already recorded its value and chosen its row.
        if (!rows.empty()) chosenRow = ChooseVariantRow(rows);
        if (throwsLeft > 0) {
            --throwsLeft;
            throw std::runtime_error("unreadable " + remoteConfingID);
        }
    }
};

// The update gate: open hands the other values out, forced stops the start.
class TracedUpdateConfig : public TracedConfig {
public:
    bool forced = false;
    void Init(const std::string& value) override {
        // The base call comes first so that the gate's value leads the trace, and so that a throw
        // leaves before the list is opened. The other values are handed out from within this Init.
        TracedConfig::Init(value);
        if (!forced) FindOne<RemoteConfigManager>()->FetchAndUpdateData();
    }
};

// A scene with the remote services, an update gate and the configurations given by id, in
// list order; values from the embedded service over the data folder's values file.
class RemoteConfigTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath temp;
    Engine::ScopedClock clock;
    Trace trace;
    int continuations = 0;
    std::shared_ptr<Platform::EmbeddedRemoteConfigService> service;
    Development* development = nullptr;
    TracedUpdateConfig* gate = nullptr;
    RemoteConfigManager* manager = nullptr;
    RemoteServicesManager* services = nullptr;
    ABTestHandler* abTests = nullptr;
    std::vector<TracedConfig*> configs;

    void SetUp() override {
        EngineTest::SetUp();
        // The framework state is reached through static calls and is not tied to this fixture, so
        // it is reset both before and after a test.
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Platform::Services::Reset();
    }

    void WriteValues(const std::string& json) const {
        // A failed assertion returns from this helper only; the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(Engine::Files::WriteAllText(temp.Path() / "remote_config.json", json));
    }
    void InstallService(Platform::RemoteConfigOptions options = {}, Platform::HttpClient* http = nullptr) {
        // The folders and the delay are overwritten whatever the caller passed, so a test can only
        // choose the remaining options, such as the failure mode or the endpoint.
        options.dataDir = temp.Path();
        options.assetsRoot = temp.Path() / "assets";
        options.fetchDelaySeconds = 0.1;
        service = std::make_shared<Platform::EmbeddedRemoteConfigService>(options, http);
        Platform::Services::SetRemoteConfig(service);
    }

    void Build(const std::vector<std::string>& ids, ConfigType type = ConfigType::Live) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* root = Engine::GameObject::Create("Services");
        development = root->AddComponent<Development>();
        development->type = type;
        abTests = root->AddComponent<ABTestHandler>();
        gate = root->AddComponent<TracedUpdateConfig>();
        gate->remoteConfingID = "ApplicationUpdateConfig";
        gate->defaultConfigString = "gate-default";
        gate->trace = &trace;
        manager = root->AddComponent<RemoteConfigManager>();
        manager->applicationVersionUpdateRCConfig = gate;
        for (const std::string& id : ids) {
            auto* config = root->AddComponent<TracedConfig>();
            config->remoteConfingID = id;
            config->ABTestId = id;
            config->defaultConfigString = id + "-default";
            config->trace = &trace;
            configs.push_back(config);
            // Both lists follow the order of ids, so configs[0] is the first id given. The gate is
            // in neither of them and is known to the manager through its own field.
            manager->baseConfigList.emplace_back(config);
        }
        services = root->AddComponent<RemoteServicesManager>();
        services->_remoteConfigManager = manager;
        auto* library = Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        // The scan runs last, when the managers, the gate and all configurations have been added.
        library->ScanScene();
    }

    void Start() {
        services->Init([this] { ++continuations; });
    }
    static void Frames(double seconds) {
        // Steps of 0.02 seconds, so Frames(1.0) makes about fifty of them.
        for (double t = 0; t < seconds; t += 0.02) Engine::Step(0.02);
    }
};

}  // namespace RemoteConfigScene
