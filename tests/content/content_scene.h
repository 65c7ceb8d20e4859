/*
 * Builds a small game scene for content tests out of JSON that the fixture writes itself. Set-up
 * resets static engine and framework state, then writes items, chains and a catalogue under a
 * scoped assets root. A test next calls BuildScene, which loads that catalogue, creates the
 * components and fills the fixture's pointers, so those are null until then. The level source and
 * the storage bar are test doubles whose state a test sets or reads directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/grid/board_item_data_handler.h"
#include "board/items/data/board_item_data_assets.h"
#include "content/formats/game_content_source_parser.h"
#include "content/levels/game_content_handler.h"
#include "contracts/neighbours/economy_services.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/io/temp_data_path.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "support/engine_fixture.h"

namespace content_test {

using namespace Orvyn::CoreGame;

// The player's level, as the game manager would tell it.
class FixedLevel : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    // Read on each query, so a test may change it after the scene is built and later queries
    // return the new number.
    std::int32_t level = 1;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

// A storage bar that records what it was asked to give up.
class RecordingStorage : public Orvyn::KestrunFramework::CustomBehaviour, public IGameStorageHandler {
public:
    // Ids in call order with repeats kept, so a test can check how often an item was given up as
    // well as which.
    std::vector<std::string> removed;
    void Init() override {}
    void RefreshStorage() override {}
    std::vector<Engine::Ref<BaseItem>> StorageBoardItemList() const override { return {}; }
    void RemoveItemId(const std::string& itemId) override { removed.push_back(itemId); }
};

// Fresh preferences and assets, a catalogue of a few chains and a scene library.
//
// Chains: "Cabinet" (generators 1_Cabinet..3_Cabinet), "Dessert" (1_Dessert, 2_Dessert from
// 1_Cabinet), "Sweet Pack" (1_SweetPack), "Apiary" (generators 1..4), "Honey" (1_Honey..3_Honey
// from 1_Apiary).
class ContentSceneTest : public EngineTest {
protected:
    // Write puts files below data/, while assets are loaded by a path without that prefix or the
    // extension: data/catalogue/main.json is loaded as catalogue/main.
    Engine::ScopedAssetsRoot root;
    Engine::ScopedTempDataPath dataPath;
    FixedLevel* level = nullptr;
    GameContentHandler* content = nullptr;
    GameContentSourceParser* parser = nullptr;
    BoardItemDataHandler* catalogue = nullptr;
    RecordingStorage* storage = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::PlayerPrefs::Reload();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::DataAssets::Clear();
        RegisterBoardItemDataAssets();
        WriteCatalogue();
    }
    // The base class tears down first, while the registries still hold their entries. The scoped
    // root and data path are members, so they outlive this method.
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Engine::DataAssets::Clear();
        Engine::PlayerPrefs::Reload();
    }

    // ASSERT_TRUE leaves only this helper, so the callers carry on after a failed write. The fatal
    // failure still makes gtest skip the test body when it happens in SetUp.
    void Write(const std::string& relative, const std::string& text) { ASSERT_TRUE(root.WriteFile("data/" + relative, text)); }

    // The arguments are spliced into the JSON unescaped, so they must hold no quotes or
    // backslashes. The id also names the file, and the parameter level hides the fixture's member
    // of that name.
    void Item(const std::string& category, const std::string& id, int type, int level) {
        Write("items/" + id + ".json", R"({"$type":"SimpleItemDataSO","categoryId":")" + category + R"(","itemId":")" +
                                           id + R"(","itemType":)" + std::to_string(type) + R"(,"nextItemId":"None","level":)" +
                                           std::to_string(level) + "}");
    }
    // obtainFrom is the raw inside of a JSON array: ids must bring their own quotes, and an empty
    // string gives [].
    void Chain(const std::string& name, const std::string& category, std::vector<std::string> ids,
               const std::string& obtainFrom) {
        std::string items;
        for (const auto& id : ids) items += (items.empty() ? "\"items/" : ",\"items/") + id + "\"";
        Write("chains/" + name + ".json", R"({"$type":"CategoryDataSO","categoryId":")" + category + R"(","categoryName":")" +
                                              category + R"(","baseItemDatas":[)" + items + R"(],"obtainFromIds":[)" +
                                              obtainFrom + "]}");
    }
    void WriteCatalogue() {
        // The loop number is both id prefix and level, so 3_Cabinet has level 3.
        for (int t = 1; t <= 3; ++t) Item("Cabinet", std::to_string(t) + "_Cabinet", 2, t);
        for (int t = 1; t <= 4; ++t) Item("Apiary", std::to_string(t) + "_Apiary", 2, t);
        for (int t = 1; t <= 2; ++t) Item("Dessert", std::to_string(t) + "_Dessert", 1, t);
        for (int t = 1; t <= 3; ++t) Item("Honey", std::to_string(t) + "_Honey", 1, t);
        Item("Sweet Pack", "1_SweetPack", 8, 1);
        Chain("cabinet", "Cabinet", {"1_Cabinet", "2_Cabinet", "3_Cabinet"}, "");
        Chain("apiary", "Apiary", {"1_Apiary", "2_Apiary", "3_Apiary", "4_Apiary"}, "");
        Chain("dessert", "Dessert", {"1_Dessert", "2_Dessert"}, R"("1_Cabinet")");
        Chain("honey", "Honey", {"1_Honey", "2_Honey", "3_Honey"}, R"("1_Apiary")");
        Chain("sweet_pack", "Sweet Pack", {"1_SweetPack"}, "");
        // The first list names chain files, the other two name category ids. Sweet Pack is in
        // neither category list.
        Write("catalogue/main.json",
              R"({"$type":"BoardItemsDataSO","categoryDataSOs":["chains/cabinet","chains/apiary","chains/dessert",)"
              R"("chains/honey","chains/sweet_pack"],"sourceChainCatagoryList":["Cabinet","Apiary"],)"
              R"("servableChainCatagoryList":["Dessert","Honey"]})");
    }

    // The scene: level source, catalogue, content handler (configured by `configure` before it
    // wakes), source parser and a storage bar.
    template <class Configure>
    void BuildScene(std::int32_t playerLevel, Configure&& configure) {
        // Declared first so that it closes last, after the fields below are set and the scene is
        // scanned.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        level = Engine::GameObject::Create("Level")->AddComponent<FixedLevel>();
        level->level = playerLevel;
        catalogue = Engine::GameObject::Create("BoardItemDataHandler")->AddComponent<BoardItemDataHandler>();
        catalogue->boardItemsDataSOs.push_back(Engine::DataAssets::Load<BoardItemsDataSO>("catalogue/main"));
        content = Engine::GameObject::Create("GameContentHandler")->AddComponent<GameContentHandler>();
        // The level source and catalogue exist by now, but parser and storage are not yet
        // assigned, so the callback must not use them.
        configure(*content);
        parser = Engine::GameObject::Create("GameContentSourceParser")->AddComponent<GameContentSourceParser>();
        storage = Engine::GameObject::Create("Storage")->AddComponent<RecordingStorage>();
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Scanned last, once the id is set and the other objects exist.
        library->ScanScene();
    }
    void BuildScene(std::int32_t playerLevel) {
        BuildScene(playerLevel, [](GameContentHandler&) {});
    }
};

}  // namespace content_test
