#include <memory>
#include <string>
#include <vector>

#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "foundation/remote_config/base_config.h"
#include "gameflow/update/application_update_popup.h"
#include "platform/remote_config/embedded_remote_config_service.h"
#include "services/remote_config/remote_config_manager.h"
#include "support/shipped_game/boot_scene.h"
#include "support/shipped_game/scene_taps.h"

namespace {

using namespace BootScene;

// A feature's configuration built into the main scene; it notes the values it receives.
class NotedConfig : public Orvyn::Foundation::BaseConfig {
public:
    std::vector<std::string>* received = nullptr;
    void Init(const std::string& value) override { received->push_back(value); }
};

// The shipped start with the remote values of the data folder's file.
class RemoteConfigStartTest : public BootTest {
protected:
    std::vector<std::string> received;

    void InstallServices() override {
        BootTest::InstallServices();
        Platform::RemoteConfigOptions options;
        options.dataDir = Engine::DataPath::Persistent();
        options.fetchDelaySeconds = 0.1;
        Platform::Services::SetRemoteConfig(std::make_shared<Platform::EmbeddedRemoteConfigService>(options));
    }
    Orvyn::CoreGame::GameScenes::Options WithNotedConfig(std::string key = "NotedConfig") {
        auto options = Options();
        auto extra = options.extraMainSceneContent;
        options.extraMainSceneContent = [this, extra, key](Orvyn::CoreGame::MainSceneParts& parts) {
            extra(parts);
            auto* config = Engine::GameObject::Create("NotedConfig", parts.services->transform())->AddComponent<NotedConfig>();
            config->remoteConfingID = key;
            config->defaultConfigString = "noted-default";
            config->received = &received;
        };
        return options;
    }
};

TEST_F(RemoteConfigStartTest, AForcedUpdateInTheRemoteValueStopsTheStartAndAnOpenGateHandsTheValuesOut) {
    enum class Gate { Forced, Optional, Off };
    struct Case {
        const char* value;
        Gate gate;
    };
    // The build is version 12.
    const std::vector<Case> cases = {
        {R"({"isEnable":true,"latestVersion":20,"minimumRequiredVersion":15})", Gate::Forced},
        {R"({"isEnable":true,"latestVersion":20,"minimumRequiredVersion":0})", Gate::Optional},
        {R"({"isEnable":false,"latestVersion":0,"minimumRequiredVersion":0})", Gate::Off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        received.clear();
        nlohmann::json values = {{"ApplicationUpdateConfig", c.value}, {"NotedConfig", "noted-remote"}};
        ASSERT_TRUE(Engine::Files::WriteAllText(Engine::DataPath::Persistent() / "remote_config.json", values.dump()));
        Restart(WithNotedConfig());
        const bool arrived = StepUntil([&] { return Arrived(); }, 10.0);
        auto* popup = game->FindOne<Orvyn::CoreGame::ApplicationUpdatePopup>();
        ASSERT_NE(popup, nullptr);
        const bool popupShown = popup->gameObject()->activeInHierarchy();
        switch (c.gate) {
            case Gate::Forced:
                EXPECT_FALSE(arrived);
                EXPECT_TRUE(popupShown && popup->IsForceUpdate());
                EXPECT_TRUE(received.empty()) << "no other configuration has a value";
                EXPECT_EQ(Count("TimeHandler.Init"), 0) << "the remote services never completed";
                break;
            case Gate::Optional:
                // The values are in before the popup; the start waits for the player's choice.
                EXPECT_FALSE(arrived);
                EXPECT_TRUE(popupShown && !popup->IsForceUpdate());
                EXPECT_EQ(received, std::vector<std::string>{"noted-remote"});
                SceneTaps::TapOn(popup->updateLater.get(), kDt);
                EXPECT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
                break;
            case Gate::Off:
                EXPECT_TRUE(arrived);
                EXPECT_FALSE(popupShown);
                EXPECT_EQ(received, std::vector<std::string>{"noted-remote"});
                break;
        }
    }
}

// The remote configuration's list is every configuration component the main scene was built
// with, in the order the scene holds them, the update gate's apart: one left off the list never
// hears its remote value and keeps its default without a word.
TEST_F(RemoteConfigStartTest, TheListHoldsEveryConfigurationOfTheSceneInTheSceneOrder) {
    Boot(WithNotedConfig());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    auto* manager = game->FindOne<Orvyn::RemoteServices::RemoteConfigManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->applicationVersionUpdateRCConfig.get(), nullptr);
    std::vector<Orvyn::Foundation::BaseConfig*> inScene;
    for (Engine::GameObject* root : game->gameObject()->scene()->GetRootGameObjects())
        for (auto* config : root->GetComponentsInChildren<Orvyn::Foundation::BaseConfig>(true))
            if (config != manager->applicationVersionUpdateRCConfig.get()) inScene.push_back(config);
    std::vector<Orvyn::Foundation::BaseConfig*> listed;
    for (const auto& config : manager->baseConfigList) listed.push_back(config.get());
    EXPECT_EQ(listed, inScene);
    EXPECT_EQ(received, std::vector<std::string>{"noted-default"});
}

// Every configuration of the shipped main scene has a key of its own, so the defaults are set
// and the start arrives; one more configuration with a shipped key stops the start at the
// defaults, and the log names the key.
TEST_F(RemoteConfigStartTest, TheShippedKeysAreDistinctAndAKeyTakenTwiceStopsTheStartNamingIt) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    auto* manager = game->FindOne<Orvyn::RemoteServices::RemoteConfigManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->baseConfigList.empty());
    const auto defaults = manager->GetDefaultValues();
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->size(), manager->baseConfigList.size() + 1);
    const std::string shipped = manager->baseConfigList.back()->remoteConfingID;

    received.clear();
    Engine::LogCapture log;
    Restart(WithNotedConfig(shipped));
    EXPECT_FALSE(StepUntil([&] { return Arrived(); }, 5.0));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(Count("TimeHandler.Init"), 0);
    EXPECT_TRUE(log.Contains("the remote key", Engine::LogLevel::Error) &&
                log.Contains(shipped + " belongs to two configurations"))
        << shipped;
}

}  // namespace
