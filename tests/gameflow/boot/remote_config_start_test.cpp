/*
 * Starts the game once per case with a different remote values file and checks whether the update
 * gate holds the start back, and whether another feature's configuration then gets its value. The
 * fixture installs a remote config service that reads the data folder and adds a noting component
 * to the main scene, which writes into a list owned by the fixture. The file has to be written
 * before each restart, and the list emptied, for a case to see only its own values.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "foundation/remote_config/base_config.h"
#include "gameflow/boot/boot_scene.h"
#include "gameflow/boot/scene_taps.h"
#include "gameflow/update/application_update_popup.h"
#include "platform/remote_config/embedded_remote_config_service.h"

namespace {

using namespace BootScene;

// A feature's configuration built into the main scene; it notes the values it receives.
class NotedConfig : public Orvyn::Foundation::BaseConfig {
public:
    // Init uses this without a check, so it must be set before the values are handed out; the
    // scene hook does so right after creating the component.
    std::vector<std::string>* received = nullptr;
    void Init(const std::string& value) override { received->push_back(value); }
};

// The shipped start with the remote values of the data folder's file.
class RemoteConfigStartTest : public BootTest {
protected:
    std::vector<std::string> received;

    void InstallServices() override {
        // The base services go in first, so that the remote config set below is the one that
        // stays.
        BootTest::InstallServices();
        Platform::RemoteConfigOptions options;
        options.dataDir = Engine::DataPath::Persistent();
        options.fetchDelaySeconds = 0.1;
        Platform::Services::SetRemoteConfig(std::make_shared<Platform::EmbeddedRemoteConfigService>(options));
    }
    Orvyn::CoreGame::GameScenes::Options WithNotedConfig() {
        auto options = Options();
        auto extra = options.extraMainSceneContent;
        options.extraMainSceneContent = [this, extra](Orvyn::CoreGame::MainSceneParts& parts) {
            extra(parts);
            auto* config = Engine::GameObject::Create("NotedConfig", parts.services->transform())->AddComponent<NotedConfig>();
            // Must equal the key in the written JSON file, or the remote value would not reach
            // this component.
            config->remoteConfingID = "NotedConfig";
            // Differs from the remote text, so the received list shows which of the two was
            // delivered.
            config->defaultConfigString = "noted-default";
            config->received = &received;
        };
        return options;
    }
};

TEST_F(RemoteConfigStartTest, AForcedUpdateInTheRemoteValueStopsTheStartAndAnOpenGateHandsTheValuesOut) {
    // With build 12, a minimum of 15 is above the build and forces the update; a minimum of 0 with
    // latest 20 only offers it; a disabled config shows nothing.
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
        // The update config is itself JSON text stored as a string, so dump() escapes its quotes
        // inside the outer object.
        nlohmann::json values = {{"ApplicationUpdateConfig", c.value}, {"NotedConfig", "noted-remote"}};
        ASSERT_TRUE(Engine::Files::WriteAllText(Engine::DataPath::Persistent() / "remote_config.json", values.dump()));
        Restart(WithNotedConfig());
        // Kept as a value instead of asserted, because running out the full 10 seconds is the
        // expected result for the forced and optional cases.
        const bool arrived = StepUntil([&] { return Arrived(); }, 10.0);
        auto* popup = game->FindObjectFromLibrary<Orvyn::CoreGame::ApplicationUpdatePopup>();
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
                // Exactly one entry: the remote value came once and the default was not handed out
                // as well.
                EXPECT_EQ(received, std::vector<std::string>{"noted-remote"});
                // Declining the offered update is what lets the held start run on to arrival.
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

}  // namespace
