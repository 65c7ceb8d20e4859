/*
 * Gives persistence tests a scene to run in, with data and content folders of their own, and lets
 * them act out a restart. SetUp makes the folders and registers the asset types; a test then
 * builds its scene in BuildScene, adding components with Add, and NewProcess clears what is in
 * memory while the files stay. The reward fixture extends this with a manager and three handlers,
 * which are added inside BuildScene and started afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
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
#include "persistence/data/i_game_data_manager.h"
#include "persistence/gameplay/starting_board_data_so.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/gifts/item_id_replace_data_so.h"
#include "persistence/levels/xp_level_so.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace PersistenceSceneTest {

using Orvyn::KestrunFramework::ComponentId;
using Orvyn::Persistence::GameDataStorage;

// A manager whose record is its text: stands for the other data managers of the scene.
class TextRecordManager : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Persistence::IGameDataManager {
public:
    std::string text = "default";
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override { return text; }
    bool SetSaveData(const std::string& data) override {
        // Empty data means no stored record, so the text goes back to the default instead of
        // becoming empty.
        text = data.empty() ? "default" : data;
        return true;
    }
    bool SaveData() override { return GameDataStorage::SaveData(this); }
};

// Every test runs with its own data folder and content folder, a fresh storage, fresh
// preferences and no library.
class SceneFixture : public EngineTest {
protected:
    std::optional<Engine::ScopedTempDataPath> temp;
    std::optional<Engine::ScopedAssetsRoot> content;

    void SetUp() override {
        EngineTest::SetUp();
        // Both folders must be in place before the NewProcess call below, which reloads the
        // preferences.
        temp.emplace();
        content.emplace();
        Engine::DataAssets::Register<Orvyn::Persistence::RewardIdsSO>();
        Engine::DataAssets::Register<Orvyn::Persistence::XpLevelSO>();
        Engine::DataAssets::Register<Orvyn::Persistence::ItemIdReplaceDataSO>();
        Engine::DataAssets::Register<Orvyn::Persistence::StartingBoardDataSO>();
        NewProcess();
    }
    void TearDown() override {
        // The engine goes down first, then the shared state, and the two folders last, so they
        // still exist while the rest is torn down.
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        GameDataStorage::ResetState();
        Engine::PlayerPrefs::Reload();
        content.reset();
        temp.reset();
    }

    // What a restart leaves: the files, nothing in memory.
    void NewProcess() {
        // Component pointers a test kept from before this call belong to the old scene, so it has
        // to build a scene again before going on. The temporary folders are left alone, which lets
        // the files outlive the restart.
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
        Engine::PlayerPrefs::Reload();
    }

    // A main scene as the editor would have saved it; the components wake when the scope closes.
    template <class Build>
    void BuildScene(Build&& build) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        build();
        // Comes after build() so that the scan finds the test's components; all of this happens
        // within the scope, before they wake.
        auto* library =
            Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }

    template <class T>
    T* Add(const std::string& id = ComponentId::None) {
        auto* component = Engine::GameObject::Create(id)->AddComponent<T>();
        // Set before the component wakes, as long as Add is called within BuildScene.
        // TextRecordManager gives this id out through GetId.
        component->id = ComponentId(id);
        return component;
    }

    // A content file, loaded as T.
    template <class T>
    Engine::Ref<T> Asset(const std::string& address, const std::string& json) {
        EXPECT_TRUE(content->WriteFile("data/" + address + ".json", json));
        // An address may have been loaded earlier in the test; unloading it makes Load read the
        // text just written instead of a kept copy.
        Engine::DataAssets::Unload(address);
        return Engine::DataAssets::Load<T>(address);
    }

    std::filesystem::path Root() const { return temp->Path() / "GameData"; }
    std::string FileText(const std::string& relative) const {
        // A missing file gives this marker, not an empty text, so a comparison can tell it from a
        // file that is there but empty.
        return Engine::Files::ReadAllText(Root() / relative).value_or("<missing>");
    }
    bool FileExists(const std::string& relative) const { return std::filesystem::exists(Root() / relative); }
    void WriteFile(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((Root() / relative).parent_path());
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(Engine::Files::WriteAllText(Root() / relative, text));
    }
    std::vector<std::string> RootFiles() const {
        std::vector<std::string> names;
        for (const auto& path : Engine::Files::ListFiles(Root(), "*")) names.push_back(path.filename().string());
        return names;
    }
};

// The reward store of the tests: coins and gems (250, 15), the experience values (level 1,
// 0 points) and the gift queue, each under its own handler key; all go to the cloud.
struct RewardStore {
    Orvyn::Persistence::RewardDataManager* manager = nullptr;
    Orvyn::Persistence::CurrencyDataHandler* currency = nullptr;
    Orvyn::Persistence::EventTicketDataHandler* experience = nullptr;
    Orvyn::Persistence::CharacterDataHandler* gifts = nullptr;
};

class RewardSceneFixture : public SceneFixture {
protected:
    RewardStore store;

    // Adds the store's components; call inside BuildScene.
    void AddRewardStore() {
        // The manager has to be first, because AddHandler appends each handler to its list.
        store.manager = Add<Orvyn::Persistence::RewardDataManager>("RewardDataManager");
        store.currency = AddHandler<Orvyn::Persistence::CurrencyDataHandler>(
            "Currency", R"({"rewardIds":["Coin","Gem"],"defaultValue":[250,15]})");
        store.experience = AddHandler<Orvyn::Persistence::EventTicketDataHandler>(
            "Experience", R"({"rewardIds":["XP Level","XP Point"],"defaultValue":[1,0]})");
        store.gifts = AddHandler<Orvyn::Persistence::CharacterDataHandler>(
            "CharacterGift", R"({"rewardIds":["Toolbox_1","Chest_1","Dog Rescue_1"],"defaultValue":[0,0,0]})");
    }

    // Maps the handlers and gives every one its defaults, as a first start does.
    void StartRewardStore() {
        // Init comes first because it maps the handlers; the empty text then stands for no record
        // and brings the defaults, such as 250 coins.
        store.manager->Init();
        store.manager->SetSaveData(std::string());
    }

    template <class H>
    H* AddHandler(const std::string& key, const std::string& ids) {
        H* handler = Add<H>(key + "Handler");
        handler->_prefsKeyString = ComponentId(key);
        handler->isSyncWithCloud = true;
        // The key is used three times: Currency names the object CurrencyHandler, is the
        // preferences key, and places the ids at data/ids/Currency.json.
        handler->rewardIdHelperSO = Asset<Orvyn::Persistence::RewardIdsSO>("ids/" + key, ids);
        store.manager->_dataHandlers.emplace_back(handler);
        return handler;
    }
};

}  // namespace PersistenceSceneTest
