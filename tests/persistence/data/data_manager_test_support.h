#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/i_legacy_data_migration.h"
#include "persistence/data/i_version_level_reward_handler.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/legacy/player_game_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace DataTest {

using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::GameDataStorage;

// A small data manager fulfilling the whole save contract. Its record is
// {"coins":N,"bonus":M}; coins go to the cloud, bonus stays on the device. Defaults: 100, 0.
// Legacy records: synced {"legacy":N} sets coins, device-only {"bonus":M} sets bonus.
class CoinsDataManager : public CustomBehaviour,
                         public Orvyn::Persistence::ICloudSyncDataManager,
                         public Orvyn::Persistence::ILegacyDataMigration {
public:
    static constexpr int DefaultCoins = 100;
    int coins = DefaultCoins;
    int bonus = 0;
    int defaultsApplied = 0;
    std::vector<std::string> loads;  // every text SetSaveData was given

    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override { return nlohmann::json{{"coins", coins}, {"bonus", bonus}}.dump(); }
    bool SetSaveData(const std::string& data) override {
        loads.push_back(data);
        if (data.empty()) {
            ApplyDefaults();
            return true;
        }
        const auto json = nlohmann::json::parse(data, nullptr, false);
        if (!json.is_object() || !json.contains("coins") || !json["coins"].is_number_integer()) {
            ApplyDefaults();
            return false;
        }
        coins = json["coins"].get<int>();
        bonus = json.value("bonus", 0);
        return true;
    }
    bool SaveData() override { return GameDataStorage::SaveData(this); }

    std::string GetCloudSyncData() override { return nlohmann::json{{"coins", coins}}.dump(); }
    bool SetCloudSyncData(const std::string& cloudSyncData) override {
        const auto json = nlohmann::json::parse(cloudSyncData, nullptr, false);
        if (!json.is_object() || !json.contains("coins") || !json["coins"].is_number_integer()) return false;
        coins = json["coins"].get<int>();
        return true;
    }

    void SetLegacySyncData(const std::string& legacySyncData) override {
        const auto json = nlohmann::json::parse(legacySyncData, nullptr, false);
        if (json.is_object() && json.contains("legacy")) coins = json["legacy"].get<int>();
    }
    void SetLegacyNotSyncData(const std::string& legacyNotSyncData) override {
        const auto json = nlohmann::json::parse(legacyNotSyncData, nullptr, false);
        if (json.is_object() && json.contains("bonus")) bonus = json["bonus"].get<int>();
    }

private:
    void ApplyDefaults() {
        coins = DefaultCoins;
        bonus = 0;
        ++defaultsApplied;
    }
};

// A manager with a file only: no cloud, no legacy import. Its record is its text.
class LocalTextManager : public CustomBehaviour, public Orvyn::Persistence::IGameDataManager {
public:
    std::string text = "default";
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override { return text; }
    bool SetSaveData(const std::string& data) override {
        text = data.empty() ? "default" : data;
        return true;
    }
    bool SaveData() override { return GameDataStorage::SaveData(this); }
};

// The core gameplay manager as far as the registry sees it: with no file it takes the legacy
// merge board from the legacy keeper.
class CoreRecordManager : public CustomBehaviour, public Orvyn::Persistence::ICloudSyncDataManager {
public:
    std::string record = "{}";
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override { return record; }
    bool SetSaveData(const std::string& data) override {
        if (!data.empty()) {
            record = data;
            return true;
        }
        record = "{}";
        Orvyn::Persistence::CoreGamePlayData legacy;
        auto* keeper = FindOne<Orvyn::Persistence::PlayerGameDataManager>();
        if (keeper && keeper->TryGetCoreGamePlayData(legacy)) record = Engine::FullJson::ToJson(legacy);
        return true;
    }
    bool SaveData() override { return GameDataStorage::SaveData(this); }
    std::string GetCloudSyncData() override { return record; }
    bool SetCloudSyncData(const std::string& cloudSyncData) override { return SetSaveData(cloudSyncData); }
};

class ScriptedVersionHandler : public CustomBehaviour, public Orvyn::Persistence::IVersionLevelRewardHandler {
public:
    std::string GetDefaultData() override { return R"({"lastBuildVersion":0})"; }
};

// Every test runs in its own data folder, with a fresh storage, preferences and library.
class DataFixture : public EngineTest {
protected:
    std::optional<Engine::ScopedTempDataPath> temp;

    void SetUp() override {
        EngineTest::SetUp();
        temp.emplace();
        NewProcess();
    }
    void TearDown() override {
        Engine::Files::SetWriteFaultForTesting(std::nullopt);
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        GameDataStorage::ResetState();
        Engine::PlayerPrefs::Reload();
        temp.reset();
    }

    // What a restart leaves: the files and the saved preferences, nothing in memory.
    void NewProcess() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
        Engine::PlayerPrefs::Reload();
    }

    // A main scene as the editor would have saved it: root library, the components the
    // builder adds, the scene's library; the components wake when the scope closes.
    template <class Build>
    void BuildScene(Build&& build) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        build();
        auto* library =
            Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }

    template <class T>
    T* Add(const std::string& id = ComponentId::None) {
        auto* component = Engine::GameObject::Create(id)->AddComponent<T>();
        component->id = ComponentId(id);
        return component;
    }

    std::filesystem::path Root() const { return temp->Path() / "GameData"; }
    std::string FileText(const std::string& relative) const {
        return Engine::Files::ReadAllText(Root() / relative).value_or("<missing>");
    }
    void WriteFile(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((Root() / relative).parent_path());
        ASSERT_TRUE(Engine::Files::WriteAllText(Root() / relative, text));
    }
    // File names in the GameData folder, sorted.
    std::vector<std::string> RootFiles() const {
        std::vector<std::string> names;
        for (const auto& path : Engine::Files::ListFiles(Root(), "*")) names.push_back(path.filename().string());
        return names;
    }
};

}  // namespace DataTest
