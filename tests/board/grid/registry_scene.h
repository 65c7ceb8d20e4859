#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/grid/item_handler.h"
#include "board/grid/servable_item_handler.h"
#include "board/items/data/simple_item_data_so.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/item_kinds.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/economy_services.h"
#include "engine/scene/game_object.h"
#include "persistence/gifts/i_board_item_data_handler.h"
#include "ui/sound/library_scene.h"

namespace board_test {

// Open orders as a script: the ids they ask for, and every offer the registry made.
class ScriptedOrderHandler : public Orvyn::KestrunFramework::CustomBehaviour,
                             public Orvyn::CoreGame::IGameOrderHandler {
public:
    // Every query below is answered from this one list, so changing it in mid-test changes what
    // the orders want from the next call on.
    std::vector<std::string> wantedIds;
    // Kept in call order, so back() is the latest offer.
    std::vector<std::pair<std::string, std::int32_t>> offers;

    void Init() override {}
    void OnServableItemUpdate() override {}
    bool IsItemAvailable(const std::string& itemId, std::int32_t quantity) override {
        // Recorded before the answer is worked out, so refused offers are listed too. With 2_Pizza
        // wanted, an offer of quantity 0 is stored and then answered with false.
        offers.emplace_back(itemId, quantity);
        return std::find(wantedIds.begin(), wantedIds.end(), itemId) != wantedIds.end() && quantity > 0;
    }
    std::vector<std::string> GetOrderItemsList() const override { return wantedIds; }
    // The script does not track which orders are ready, so everything wanted counts as not ready.
    std::vector<std::string> GetNotReadyOrderItemsList() const override { return wantedIds; }
    // Gives an empty string when nothing is wanted, since front() on an empty vector is undefined.
    std::string GetFirstNotReadyItem() const override { return wantedIds.empty() ? std::string() : wantedIds.front(); }
    // Unlike IsItemAvailable, this looks at no quantity and leaves no trace in offers.
    bool IsItemAvailableInOrder(const std::string& itemId) const override { return std::find(wantedIds.begin(), wantedIds.end(), itemId) != wantedIds.end(); }
};

class FakeCatalogue : public Orvyn::KestrunFramework::CustomBehaviour,
                      public Orvyn::Persistence::IBoardItemDataHandler {
public:
    // Starts empty, so an id is unknown until a test adds it.
    std::map<std::string, Orvyn::Persistence::BoardItemInfo> items;

    std::optional<Orvyn::Persistence::BoardItemInfo> GetItemInfo(const std::string& itemId) const override {
        auto it = items.find(itemId);
        if (it == items.end()) return std::nullopt;
        // Hands out a copy, so a caller cannot change the scripted entry through the result.
        return it->second;
    }
};

class FakeStorage : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IGameStorageHandler {
public:
    std::vector<Engine::Ref<Orvyn::CoreGame::BaseItem>> stored;
    // Counts calls, which lets a test tell one refresh for a whole batch from one per id.
    int refreshes = 0;

    void Init() override {}
    void RefreshStorage() override { ++refreshes; }
    std::vector<Engine::Ref<Orvyn::CoreGame::BaseItem>> StorageBoardItemList() const override { return stored; }
};

class FakeFrame : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IItemFrameHandler {
public:
    Engine::Ref<Orvyn::CoreGame::BaseItem> selected;
    int resets = 0;

    Orvyn::CoreGame::BaseItem* CurrentFramedItem() const override { return selected.get(); }
    void SetSelectedFrame(Orvyn::CoreGame::BaseItem* item) override { selected = item; }
    void ResetSelectedFrame() override {
        // Counted even when nothing is selected, so a needless reset is visible to a test.
        ++resets;
        selected = {};
    }
};

// The main board's registries in a scene with its library, collaborators scripted; items and
// their assets are made in code.
class RegistrySceneTest : public UiSceneTest {
protected:
    // These pointers are null until SetUp has run; the scene's board object holds the components.
    Orvyn::CoreGame::ItemHandler* items = nullptr;
    Orvyn::CoreGame::ServableItemHandler* servable = nullptr;
    ScriptedOrderHandler* orders = nullptr;
    FakeCatalogue* catalogue = nullptr;
    FakeStorage* storage = nullptr;
    FakeFrame* frame = nullptr;

    void SetUp() override {
        // The base fixture goes first, as BuildScene relies on what it prepares. A derived fixture
        // with its own SetUp must likewise call this one before using any pointer above.
        UiSceneTest::SetUp();
        BuildScene([this] {
            Engine::GameObject* board = Engine::GameObject::Create("Board");
            items = board->AddComponent<Orvyn::CoreGame::ItemHandler>();
            servable = board->AddComponent<Orvyn::CoreGame::ServableItemHandler>();
            orders = board->AddComponent<ScriptedOrderHandler>();
            catalogue = board->AddComponent<FakeCatalogue>();
            storage = board->AddComponent<FakeStorage>();
            frame = board->AddComponent<FakeFrame>();
        });
    }

    // An item asset of a chain; "None" as next id ends the chain.
    Orvyn::CoreGame::SimpleItemDataSO& Asset(const std::string& categoryId, const std::string& itemId,
                                             std::int32_t level,
                                             Orvyn::CoreGame::ItemType type = Orvyn::CoreGame::ItemType::Simple,
                                             const std::string& nextItemId = "x") {
        // Each asset has its own heap allocation, so the returned reference stays valid when the
        // vector grows. Tests rely on this when they keep pointers to several assets.
        auto& asset = *assets_.emplace_back(std::make_unique<Orvyn::CoreGame::SimpleItemDataSO>());
        asset.categoryId = Orvyn::KestrunFramework::ComponentId(categoryId);
        asset.itemId = Orvyn::KestrunFramework::ComponentId(itemId);
        asset.level = level;
        asset.itemType = type;
        asset.nextItemId = Orvyn::KestrunFramework::ComponentId(nextItemId);
        return asset;
    }

    // A new item of the kind set up from the asset, standing in a cell of its own.
    template <class Kind>
    Kind* Make(Orvyn::CoreGame::BaseItemDataSO& asset) {
        // The object is named after the item id, and the component type is the template argument;
        // the asset's itemType does not choose it. A test that wants a wrapped item has to set
        // both.
        auto* item = Engine::GameObject::Create(asset.itemId.stringId)->AddComponent<Kind>();
        // The cell is assigned before Init, so the item already has a place when it is set up from
        // its asset.
        item->AssignCell(&cells_.emplace_back());
        item->Init(Engine::Ref<Orvyn::CoreGame::BaseItemDataSO>(&asset));
        item->SaveData();
        return item;
    }
    RecordingCell& CellOf(const Orvyn::CoreGame::BaseItem* item) {
        // The cast is unchecked. It holds for items from Make, whose cell is a RecordingCell; an
        // item without a cell must not be passed.
        return *static_cast<RecordingCell*>(item->MyCell());
    }

    // A deque, because items keep pointers to their cells: adding at the end does not move the
    // existing elements, as a vector might.
    std::deque<RecordingCell> cells_;

private:
    std::vector<std::unique_ptr<Orvyn::CoreGame::SimpleItemDataSO>> assets_;
};

}  // namespace board_test
