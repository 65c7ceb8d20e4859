#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/grid/board_item_data_handler.h"
#include "board/items/data/board_item_data_assets.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "persistence/gifts/item_id_replace_data_so.h"
#include "support/engine_fixture.h"

namespace board_test {

// A small content set under a temporary assets root, and a scene with a component library,
// as the main scene has one.
//
// Chains: "Food Truck" (generators 1..3, a source chain), "Pizza" (1, 2, obtained from
// 3_FoodTruck), "Sauce" (obtained from 1_Pizza and from 3_FoodTruck: two roads to the same
// generator), "Loop A" and "Loop B" (obtained from each other, no generator), "Gem" (1_Gem,
// collectable). The retired id "1_OldPizza" is replaced by "2_Pizza".
class CatalogueTest : public EngineTest {
protected:
    Engine::ScopedAssetsRoot root;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::DataAssets::Clear();
        Orvyn::CoreGame::RegisterBoardItemDataAssets();
        Engine::DataAssets::Register<Orvyn::Persistence::ItemIdReplaceDataSO>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::DataAssets::Clear();
    }

    void Write(const std::string& address, const std::string& json) {
        ASSERT_TRUE(root.WriteFile("data/" + address + ".json", json));
    }
    // One item asset at items/<id>.
    void Item(const std::string& category, const std::string& id, int type, const std::string& next, int level,
              const std::string& assetClass = "SimpleItemDataSO") {
        Write("items/" + id, R"({"$type":")" + assetClass + R"(","categoryId":")" + category + R"(","itemId":")" + id +
                                 R"(","itemType":)" + std::to_string(type) + R"(,"nextItemId":")" + next +
                                 R"(","level":)" + std::to_string(level) + "}");
    }
    void Chain(const std::string& address, const std::string& category, const std::string& items,
               const std::string& obtainFrom) {
        Write(address, R"({"$type":"CategoryDataSO","categoryId":")" + category + R"(","categoryName":")" + category +
                           R"(","baseItemDatas":[)" + items + R"(],"obtainFromIds":[)" + obtainFrom + "]}");
    }

    void WriteContent(bool withGem = true) {
        Item("Food Truck", "1_FoodTruck", 2, "2_FoodTruck", 1);
        Item("Food Truck", "2_FoodTruck", 2, "3_FoodTruck", 2);
        Item("Food Truck", "3_FoodTruck", 2, "None", 3);
        Item("Pizza", "1_Pizza", 1, "2_Pizza", 1);
        Item("Pizza", "2_Pizza", 1, "None", 2);
        Item("Sauce", "1_Sauce", 1, "None", 1);
        Item("Loop A", "1_LoopA", 1, "None", 1);
        Item("Loop B", "1_LoopB", 1, "None", 1);
        Item("Gem", "1_Gem", 6, "None", 1, "CollectableItemDataSO");
        Item("Box", "1_Box", 8, "None", 1);
        Chain("chains/food_truck", "Food Truck", R"("items/1_FoodTruck","items/2_FoodTruck","items/3_FoodTruck")", "");
        Chain("chains/pizza", "Pizza", R"("items/1_Pizza","items/2_Pizza")", R"("3_FoodTruck")");
        Chain("chains/sauce", "Sauce", R"("items/1_Sauce")", R"("1_Pizza","3_FoodTruck")");
        Chain("chains/loop_a", "Loop A", R"("items/1_LoopA")", R"("1_LoopB")");
        Chain("chains/loop_b", "Loop B", R"("items/1_LoopB")", R"("1_LoopA")");
        Chain("chains/gem", "Gem", withGem ? R"("items/1_Gem")" : "", "");
        Chain("chains/box", "Box", R"("items/1_Box")", "");
        Write("catalogue/main",
              R"({"$type":"BoardItemsDataSO","categoryDataSOs":["chains/food_truck","chains/pizza","chains/sauce",)"
              R"("chains/loop_a","chains/loop_b","chains/gem","chains/box"],"sourceChainCatagoryList":["Food Truck"],)"
              R"("servableChainCatagoryList":["Pizza","Sauce"]})");
        Write(
            "catalogue/replace",
            R"({"$type":"ItemIdReplaceDataSO","itemIdReplaceDatas":[{"itemId":"1_OldPizza","replaceItemId":"2_Pizza"}]})");
    }

    template <class T>
    Engine::Ref<T> Load(const std::string& address) {
        auto asset = Engine::DataAssets::Load<T>(address);
        EXPECT_TRUE(asset) << address;
        return asset;
    }

    // The scene's objects are made inside build; the library scans them, then they wake.
    template <class Build>
    void BuildScene(Build&& build) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        build();
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }

    template <class T>
    T* Add(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    // The catalogue of the main content, on a scene object of its own.
    Orvyn::CoreGame::BoardItemDataHandler* AddCatalogue() {
        auto* catalogue = Add<Orvyn::CoreGame::BoardItemDataHandler>("BoardItemDataHandler");
        catalogue->boardItemsDataSOs.push_back(Load<Orvyn::CoreGame::BoardItemsDataSO>("catalogue/main"));
        return catalogue;
    }
};

}  // namespace board_test
