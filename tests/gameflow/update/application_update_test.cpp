/*
 * Tests the gate that compares the application's version with a configuration text before the
 * game's managers start. Init on the configuration reads the text, and the outcome shows in two
 * places: the journal of start calls and the update popup. The fixture builds the flow with
 * scripted start and development managers and a desktop phone service, so the order of the calls,
 * the version and the opened store links are all in the tests' hands.
 */
#include <memory>
#include <string>
#include <vector>

#include "contracts/seams/update_seams.h"
#include "engine/core/log.h"
#include "foundation/development/i_development_manager.h"
#include "gameflow/update/application_update_config.h"
#include "gameflow/update/application_update_manager.h"
#include "gameflow/update/application_update_prefabs.h"
#include "platform/phone/desktop_phone_services.h"
#include "platform/services.h"
#include "ui/views/view_scene.h"

using namespace Orvyn::CoreGame;

namespace {

// Returns itself as the remote configuration manager, so both calls land in one journal and their
// order can be checked.
class ScriptedStart : public Orvyn::KestrunFramework::CustomBehaviour,
                      public IStartUpGameManager,
                      public IRemoteConfigManager {
public:
    std::vector<std::string>* calls = nullptr;
    void InitManagers() override { calls->push_back("GameManager.InitManagers"); }
    IRemoteConfigManager* RemoteConfigManager() override { return this; }
    void FetchAndUpdateData() override { calls->push_back("RemoteConfigManager.FetchAndUpdateData"); }
};

class ScriptedDevelopment : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::IDevelopmentManager {
public:
    // The version that the configurations in these tests are measured against.
    std::int32_t version = 10;
    Orvyn::Foundation::ConfigType configType = Orvyn::Foundation::ConfigType::Live;
    std::int32_t ApplicationVersion() const override { return version; }
    Orvyn::Foundation::ConfigType GetConfigType() const override { return configType; }
};

// Remote values by key; nothing else is asked of the service here.
const char* kFetch = "RemoteConfigManager.FetchAndUpdateData";
// This and kFetch must equal the texts that ScriptedStart writes, since the tests compare the
// journal with them.
const char* kInit = "GameManager.InitManagers";

class UpdateGateTest : public ViewScene::ViewSceneTest {
protected:
    std::vector<std::string> calls;
    ApplicationUpdateConfig* config = nullptr;
    ApplicationUpdatePopup* popup = nullptr;
    ScriptedDevelopment* development = nullptr;
    std::shared_ptr<Platform::DesktopPhoneServices> phone;

    void SetUp() override {
        ViewSceneTest::SetUp();
        phone = std::make_shared<Platform::DesktopPhoneServices>();
        // Registered before the scene is built and also kept by the fixture, so that a test can
        // read the links the popup opened.
        Platform::Services::SetPhone(phone);
        BuildScene([&] {
            auto* flow = Engine::GameObject::Create("Flow");
            flow->AddComponent<ScriptedStart>()->calls = &calls;
            flow->AddComponent<ApplicationUpdateManager>();
            development = flow->AddComponent<ScriptedDevelopment>();
            config = flow->AddComponent<ApplicationUpdateConfig>();
            popup = ApplicationUpdatePrefabs::BuildApplicationUpdatePopup(canvas->transform());
        });
    }
    void TearDown() override {
        ViewSceneTest::TearDown();
        // The registered services outlive a single test, so they are reset once the scene is gone;
        // otherwise the next test would meet this one's phone.
        Platform::Services::Reset();
    }

    bool PopupUp() const { return popup->gameObject()->activeSelf(); }
    bool LaterOffered() const { return popup->updateLater->activeSelf(); }
};

struct GateCase {
    const char* name;
    const char* configText;
    // The whole journal expected, in order; an empty list means that neither the fetch nor the
    // start took place.
    std::vector<std::string> calls;
    bool popup;
};

}  // namespace

// With the gate off, at the latest version, or with a minimum above the latest, the values
// are handed out and the managers start; below the latest version only the values go out
// and the popup waits; below the minimum nothing goes out.
TEST_F(UpdateGateTest, VersionTenAgainstEachConfiguration) {
    // Both limits are strict. With version 10, a latest version of 10 asks for nothing, and a
    // minimum of 10 under a latest of 12 still leaves the update optional; a minimum of 11 forces
    // it.
    const std::vector<GateCase> cases = {
        {"off", R"({"isEnable":false,"latestVersion":20,"minimumRequiredVersion":15})", {kFetch, kInit}, false},
        {"at latest", R"({"isEnable":true,"latestVersion":10,"minimumRequiredVersion":5})", {kFetch, kInit}, false},
        {"minimum above latest", R"({"isEnable":true,"latestVersion":10,"minimumRequiredVersion":20})", {kFetch, kInit}, false},
        {"optional", R"({"isEnable":true,"latestVersion":12,"minimumRequiredVersion":10})", {kFetch}, true},
        {"forced", R"({"isEnable":true,"latestVersion":12,"minimumRequiredVersion":11})", {}, true},
    };
    for (const GateCase& c : cases) {
        calls.clear();
        // An earlier case may have left the popup up or its postpone button hidden, so both are
        // put back before each configuration is applied.
        popup->HideWithoutFx();
        popup->updateLater->SetActive(true);
        config->Init(c.configText);
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_EQ(PopupUp(), c.popup) << c.name;
    }
    // These two checks read what the last case left behind, so the forced case must stay at the
    // end of the list.
    EXPECT_TRUE(popup->IsForceUpdate());
    EXPECT_EQ(config->configData.minimumRequiredVersion, 11);
}

TEST_F(UpdateGateTest, OptionalUpdateContinuesTheStartWhenPostponed) {
    // Version 10 is below 11 but above the minimum of 1, so the popup comes with its postpone
    // button.
    config->Init(R"({"isEnable":true,"latestVersion":11,"minimumRequiredVersion":1})");
    ASSERT_TRUE(PopupUp());
    EXPECT_TRUE(LaterOffered());
    // The back key does not count as postponing: the popup stays and the managers are still not
    // started.
    PressBack();
    EXPECT_TRUE(PopupUp());
    EXPECT_EQ(calls, (std::vector<std::string>{kFetch}));

    popup->OnUpdateLaterClick();
    Frames(5);
    EXPECT_FALSE(PopupUp());
    // Postponing adds only the managers' start; the values were fetched before the popup came and
    // are not fetched again.
    EXPECT_EQ(calls, (std::vector<std::string>{kFetch, kInit}));
}

// A forced update ends the start behind the popup: no postpone button, the back key and a
// stray postpone leave it, and the store link leaves the popup as it was.
TEST_F(UpdateGateTest, ForcedUpdateOffersOnlyTheStorePage) {
    config->Init(R"({"isEnable":true,"latestVersion":12,"minimumRequiredVersion":11})");
    ASSERT_TRUE(PopupUp());
    EXPECT_FALSE(LaterOffered());
    PressBack();
    Engine::LogCapture log;
    // Called directly, as the button is hidden: the handler itself has to refuse, and it logs a
    // warning.
    popup->OnUpdateLaterClick();
    EXPECT_TRUE(log.Contains("cannot be postponed", Engine::LogLevel::Warning));
    popup->OnUpdateNowClick();
    Frames(3);
    EXPECT_TRUE(PopupUp());
    EXPECT_TRUE(calls.empty());
    // Exactly one link was opened, from the update button; the refused postpone opened none.
    EXPECT_EQ(phone->OpenedLinks(), (std::vector<std::string>{"market://details?id=" + std::string(ApplicationUpdatePopup::kDefaultStoreId)}));
}

// A text that cannot be read used to stop the start: now the default configuration is used.
TEST_F(UpdateGateTest, UnreadableConfigurationFallsBackToTheDefaultAndTheStartGoesOn) {
    struct Unreadable {
        const char* remote;
        const char* defaultText;
        bool popup;
    };
    // "[1,2]" is valid JSON but no object, and counts as unreadable too. Its default text asks for
    // an optional update, so the popup proves that the default was really applied. In the last
    // case neither text can be read, and the start still goes on without a popup.
    const std::vector<Unreadable> cases = {
        {"{not json", ApplicationUpdateConfig::kDefaultConfigText, false},
        {"", ApplicationUpdateConfig::kDefaultConfigText, false},
        {"[1,2]", R"({"isEnable":true,"latestVersion":11,"minimumRequiredVersion":1})", true},
        {"{not json", "also not json", false},
    };
    for (const Unreadable& c : cases) {
        calls.clear();
        popup->HideWithoutFx();
        // Has to be set before Init, which turns to it when the remote text fails.
        config->defaultConfigString = c.defaultText;
        Engine::LogCapture log;
        config->Init(c.remote);
        EXPECT_TRUE(log.Contains("cannot be read", Engine::LogLevel::Error)) << c.remote;
        EXPECT_EQ(PopupUp(), c.popup) << c.remote;
        EXPECT_EQ(calls.front(), kFetch) << c.remote;
        // With the popup up only the fetch has happened; without it the managers' start follows as
        // the second call.
        EXPECT_EQ(calls.size(), c.popup ? 1u : 2u) << c.remote;
    }
}

TEST_F(UpdateGateTest, EditorHelpersRoundTripTheRecordThroughTheDefaultText) {
    config->configData = {true, 42, 7};
    // Writes the record into the default text and then resets the record, so the values found
    // after LoadFromJSON can only have come from the text.
    config->GenerateJSON();
    EXPECT_EQ(config->defaultConfigString, R"({"isEnable":true,"latestVersion":42,"minimumRequiredVersion":7})");
    EXPECT_EQ(config->configData, ApplicationUpdateConfigData{});
    config->LoadFromJSON();
    EXPECT_EQ(config->configData, (ApplicationUpdateConfigData{true, 42, 7}));
}
