#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/background_writes.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "persistence/cloud/cloud_save_service.h"
#include "persistence/cloud/cloud_sync_manager.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "persistence/cloud/i_login_manager.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/accounts/auth_code_exchange.h"
#include "platform/cloud/embedded_cloud_service.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"
#include "support/engine_fixture.h"

namespace CloudTest {

using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::CloudDataMap;
using Orvyn::Persistence::CloudSaveService;
using Orvyn::Persistence::CloudSyncManager;
using Orvyn::Persistence::GameDataStorage;
using Orvyn::Persistence::MainDataManager;

// A data manager whose whole record ({"value":N}) goes to the cloud; default 0.
class ValueManager : public CustomBehaviour, public Orvyn::Persistence::ICloudSyncDataManager {
public:
    int value = 0;
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override { return nlohmann::json{{"value", value}}.dump(); }
    bool SetSaveData(const std::string& data) override {
        if (data.empty()) {
            value = 0;
            return true;
        }
        return SetCloudSyncData(data);
    }
    bool SaveData() override { return GameDataStorage::SaveData(this); }
    std::string GetCloudSyncData() override { return GetSaveData(); }
    bool SetCloudSyncData(const std::string& text) override {
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object() || !json.contains("value")) return false;
        value = json["value"].get<int>();
        return true;
    }
};

// The version record's owner as far as cloud sync sees it: its record is kept as text.
class VersionRecordManager : public CustomBehaviour, public Orvyn::Persistence::ICloudSyncDataManager {
public:
    std::string record = R"({"lastBuildVersion":0,"totalIapPurchaseNumber":0,"totalRewardedAdWatch":0,"totalAdRevenue":0.0})";
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override { return record; }
    bool SetSaveData(const std::string& data) override {
        if (!data.empty()) record = data;
        return true;
    }
    bool SaveData() override { return GameDataStorage::SaveData(this); }
    std::string GetCloudSyncData() override { return record; }
    bool SetCloudSyncData(const std::string& text) override {
        record = text;
        return true;
    }
};

// A login client that holds a server auth code for a game-services player.
class ScriptedLoginClient : public Orvyn::Persistence::ILoginClient {
public:
    ComponentId type{"GameServicesLogin"};
    std::string subject = "gs-player-1";
    const ComponentId& LogInType() const override { return type; }
    Orvyn::Persistence::LoginState GetLoginState() const override { return Orvyn::Persistence::LoginState::LoggedIn; }
    void Init(InitDone done) override {
        if (done) done();
    }
    void Login(LoginDone done) override {
        if (done) done(true);
    }
    void ExpressLogin(ExpressLoginDone done) override {
        if (done) done(this);
    }
    void FetchProfilePic(PictureFetched) override {}
    // Each read is a fresh one-time code, as after a new server-side access request.
    std::string GetAccessToken() const override {
        return Platform::AuthCodeExchange::Issue(Platform::AuthCodeExchange::kGameServices, subject);
    }
    void Logout() override {}
    bool IsInitialized() const override { return true; }
};

class ScriptedLoginManager : public CustomBehaviour, public Orvyn::Persistence::ILoginManager {
public:
    ScriptedLoginClient client;
    bool linked = false;
    bool IsAnyAccountLogin() const override { return linked; }
    Orvyn::Persistence::ILoginClient* GetLoginClient() const override {
        return linked ? const_cast<ScriptedLoginClient*>(&client) : nullptr;
    }
    Orvyn::Persistence::ILoginClient* GetLogin(const std::string& clientId) const override {
        return clientId == client.type.stringId ? const_cast<ScriptedLoginClient*>(&client) : nullptr;
    }
};

// The choice popup: opens at once when queued and remembers what it was shown.
class ScriptedDataSyncView : public CustomBehaviour, public Orvyn::Persistence::IDataSyncView {
public:
    int queued = 0;
    int shown = 0;
    Action onCloud, onLocal;
    CloudDataMap cloudCopy;
    void QueueNextAutoPopup(Action open) override {
        ++queued;
        if (open) open();
    }
    void Show(Action cloud, Action local, const CloudDataMap& copy) override {
        ++shown;
        onCloud = std::move(cloud);
        onLocal = std::move(local);
        cloudCopy = copy;
    }
};

class ScriptedSceneLoader : public CustomBehaviour, public Orvyn::Persistence::ISceneLoader {
public:
    int restarts = 0;
    void RestartGame() override { ++restarts; }
};

class ScriptedTutorial : public CustomBehaviour, public Orvyn::Persistence::ITutorialManager {
public:
    bool active = true;
    bool ftueDone = false;
    bool canTutorialActive() const override { return active; }
    bool IsFTUECompleted() const override { return ftueDone; }
};

class ScriptedMailBox : public CustomBehaviour, public Orvyn::Persistence::IMailBoxManager {
public:
    int told = 0;
    void OnCloudServiceInit() override { ++told; }
};

// The parts of the main scene that cloud sync talks to, each optional.
struct SceneParts {
    bool loginManager = true;
    bool view = true;
    bool tutorial = false;
    bool versionRecord = false;
};

// Each test runs in its own data folder with the embedded cloud (accounts in their own
// folder beside the local save), a fresh engine, storage, preferences and library.
class CloudSyncFixture : public EngineTest {
protected:
    static constexpr double kDt = 0.1;

    std::optional<Engine::ScopedTempDataPath> temp;
    std::shared_ptr<Platform::EmbeddedCloudService> cloud;

    CloudSaveService* service = nullptr;
    CloudSyncManager* sync = nullptr;
    MainDataManager* main = nullptr;
    ValueManager* coins = nullptr;
    ValueManager* level = nullptr;
    VersionRecordManager* version = nullptr;
    ScriptedLoginManager* login = nullptr;
    ScriptedDataSyncView* view = nullptr;
    ScriptedSceneLoader* loader = nullptr;
    ScriptedTutorial* tutorial = nullptr;
    ScriptedMailBox* mail = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        temp.emplace();
        Platform::Services::Reset();
        Platform::AuthCodeExchange::Clear();
        cloud = std::make_shared<Platform::EmbeddedCloudService>();
        Platform::Services::SetCloud(cloud);
        NewProcess();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        GameDataStorage::ResetState();
        Platform::Services::Reset();
        Engine::PlayerPrefs::Reload();
        cloud.reset();
        temp.reset();
    }

    // What a restart leaves: files, saved preferences and the cloud; nothing in memory.
    void NewProcess() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
        Engine::PlayerPrefs::Reload();
        cloud->SignOut();
    }

    // A reinstall: the local save and the preferences are gone; the install id file and the
    // cloud stay (a linked account is what finds the progress again).
    void DeleteLocalSave() {
        std::filesystem::remove_all(GameDataStorage::RootFolderPath());
        Engine::PlayerPrefs::DeleteAll();
        ASSERT_TRUE(Engine::PlayerPrefs::Save());
        NewProcess();
    }

    // A new device with no cloud history at all.
    void FreshInstall() {
        // The last case's account may still be on its way to the disk: its rename into a folder
        // being removed throws out of the removal.
        Engine::BackgroundWrites::Drain();
        std::filesystem::remove_all(cloud->Folder());
        DeleteLocalSave();
    }

    void BuildScene(SceneParts parts = {}, std::optional<Orvyn::Persistence::CloudDataSaveConfigData> config = std::nullopt) {
        {
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            coins = Add<ValueManager>("Coins");
            level = Add<ValueManager>("Level");
            if (parts.versionRecord) version = Add<VersionRecordManager>("VersionDataManager");
            main = Add<MainDataManager>("MainDataManager");
            service = Add<CloudSaveService>("CloudSaveService");
            sync = Add<CloudSyncManager>("CloudSyncManager");
            login = parts.loginManager ? Add<ScriptedLoginManager>("LoginManager") : nullptr;
            view = parts.view ? Add<ScriptedDataSyncView>("DataSyncView") : nullptr;
            loader = Add<ScriptedSceneLoader>("SceneLoader");
            tutorial = parts.tutorial ? Add<ScriptedTutorial>("TutorialManager") : nullptr;
            mail = Add<ScriptedMailBox>("MailBoxManager");
            auto* library = Engine::GameObject::Create("Scene Library")
                                ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            library->ScanScene();
        }
        main->Init();
        sync->SetConfigData(config.value_or(Enabled()));
    }

    static Orvyn::Persistence::CloudDataSaveConfigData Enabled(int tolerance = 2, int period = 60) {
        Orvyn::Persistence::CloudDataSaveConfigData config;
        config.isEnable = true;
        config.ignoreDataVariation = tolerance;
        config.repeatSaveTimeInSeconds = period;
        return config;
    }

    template <class T>
    T* Add(const std::string& name) {
        auto* component = Engine::GameObject::Create(name)->AddComponent<T>();
        component->id = ComponentId(name);
        return component;
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kDt);
    }
    // Runs frames until the condition holds; false after `seconds` without it.
    static bool RunUntil(const std::function<bool()>& condition, double seconds = 30.0) {
        for (double t = 0; t < seconds; t += kDt) {
            if (condition()) return true;
            Engine::Step(kDt);
        }
        return condition();
    }

    static std::string InstallId() { return Platform::Services::Phone()->DeviceUniqueId(); }

    // Signs the service in anonymously and waits for the answer.
    bool SignInAnonymously(std::int64_t tolerance = 2) {
        auto result = std::make_shared<std::optional<bool>>();
        service->Login(CloudSaveService::CUSTOM_LOGIN_TYPE, [result](bool ok) { *result = ok; }, nullptr, tolerance);
        RunUntil([result] { return result->has_value(); });
        return result->value_or(false);
    }

    // The stored data of the signed-in player, read straight from the service.
    CloudDataMap CloudData(std::uint32_t* dataVersion = nullptr) {
        auto answer = std::make_shared<std::optional<Platform::GetUserDataResult>>();
        auto done = std::make_shared<bool>(false);
        cloud->GetUserData(
            {}, [answer, done](const Platform::GetUserDataResult& r) { *answer = r, *done = true; },
            [done](const Platform::CloudError&) { *done = true; });
        RunUntil([done] { return *done; });
        CloudDataMap data;
        if (!answer->has_value()) return data;
        if (dataVersion) *dataVersion = (*answer)->dataVersion;
        for (const auto& [key, record] : (*answer)->data) data.insert_or_assign(key, record.value);
        return data;
    }

    // A cloud player for this install with the given number of writes behind it (its data
    // version), made straight through the service.
    void SeedAnonymousAccount(int writes, const std::string& coinsValue = R"({"value":55})") {
        auto done = std::make_shared<bool>(false);
        Platform::LoginWithCustomIdRequest request;
        request.customId = InstallId();
        request.createAccount = true;
        cloud->LoginWithCustomId(
            request, [done](const Platform::LoginResult&) { *done = true; },
            [done](const Platform::CloudError&) { *done = true; });
        RunUntil([done] { return *done; });
        for (int i = 0; i < writes; ++i) {
            *done = false;
            Platform::UpdateUserDataRequest write;
            // Each write a change, ending on the value asked for: unchanged writes keep the version.
            write.data = {{"Coins", i + 1 == writes ? coinsValue : R"({"seed":)" + std::to_string(i) + "}"}};
            cloud->UpdateUserData(
                write, [done](const Platform::UpdateUserDataResult&) { *done = true; },
                [done](const Platform::CloudError&) { *done = true; });
            RunUntil([done] { return *done; });
        }
        cloud->SignOut();
    }

    // Whether the service still has a player for this install's custom id.
    bool AnonymousAccountExists() {
        auto found = std::make_shared<std::optional<bool>>();
        Platform::LoginWithCustomIdRequest request;
        request.customId = InstallId();
        request.createAccount = false;
        cloud->LoginWithCustomId(
            request, [found](const Platform::LoginResult&) { *found = true; },
            [found](const Platform::CloudError&) { *found = false; });
        RunUntil([found] { return found->has_value(); });
        return found->value_or(false);
    }

    std::string FileText(const std::string& id) const {
        return Engine::Files::ReadAllText(GameDataStorage::RootFolderPath() / (id + ".json")).value_or("<missing>");
    }
};

}  // namespace CloudTest
