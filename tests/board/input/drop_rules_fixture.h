#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/grid/board_fixture.h"
#include "board/grid/item_handler.h"
#include "board/grid/registry_scene.h"
#include "board/grid/servable_item_handler.h"
#include "board/input/board_action_relays.h"
#include "board/input/rule_manager.h"
#include "board/items/capabilities/i_draggable.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/loop/engine.h"
#include "foundation/tasks/task_engine.h"
#include "ui/sound/sound_handler.h"
#include "ui/sound/sound_list_so.h"

namespace drop_rules_test {

using Orvyn::KestrunFramework::CustomBehaviour;

// A listener the board's core path does not know of: it only subscribes to the merges.
struct MergeListener : CustomBehaviour {
    std::vector<Orvyn::CoreGame::MergeEvent> events;
    void Listen(Orvyn::CoreGame::BoardManager& board) {
        board.onMerged.Add(this, [this](const Orvyn::CoreGame::MergeEvent& merge) { events.push_back(merge); });
    }
};

// The board fixture's main board with the rule manager, the item registries, the relays of the
// board root, the sound handler on the shipped sound list, the task bus and a merge listener.
class DropRulesFixture : public board_test::BoardFixture {
protected:
    Orvyn::CoreGame::RuleManager* rules = nullptr;
    Orvyn::CoreGame::ItemHandler* registry = nullptr;
    Orvyn::UI::SoundHandler* sound = nullptr;
    Orvyn::Foundation::TaskEngine* tasks = nullptr;
    MergeListener* listener = nullptr;
    std::vector<Orvyn::Foundation::MergeItemTriggerData> merges;

    void SetUp() override {
        const std::filesystem::path shipped = Engine::Assets::Root();
        BoardFixture::SetUp();
        for (const char* file : {"data/audio/SoundList.json", "audio/events.json", "audio/game_sounds.json"}) {
            const auto text = Engine::Files::ReadAllText(shipped / file);
            ASSERT_TRUE(text) << file;
            ASSERT_TRUE(content->WriteFile(file, *text));
        }
        Engine::Audio::ResetForTesting().LoadTable(Engine::Audio::DefaultTableFile());
    }

    // The board of rows × 7 with the given saved cells, opened as the board root opens it.
    void Scene(std::int32_t rows = Orvyn::CoreGame::BoardPrefabs::kRows, const std::string& savedBoard = "{}") {
        Build(rows, savedBoard);
        Engine::GameObject* services = Engine::GameObject::Create("Rules");
        registry = Add<Orvyn::CoreGame::ItemHandler>(services);
        Add<Orvyn::CoreGame::ServableItemHandler>(services);
        rules = Add<Orvyn::CoreGame::RuleManager>(services);
        sound = Add<Orvyn::UI::SoundHandler>(services);
        ASSERT_TRUE(sound->UseSoundList(Orvyn::UI::SoundListSO::kDefaultAddress));
        sound->Init();
        tasks = Add<Orvyn::Foundation::TaskEngine>(services);
        tasks->RegisterAction(Orvyn::Foundation::TaskID::Merge, tasks, [this](const auto& data) {
            const auto* merge = dynamic_cast<const Orvyn::Foundation::MergeItemTriggerData*>(&data);
            ASSERT_NE(merge, nullptr);
            merges.push_back(*merge);
        });
        Add<Orvyn::CoreGame::BoardActionRelays>(services);
        listener = Add<MergeListener>(services);
        listener->Listen(*board);
        saved->LoadData();
        board->Init();
        // The components start, as on the board root's first frame: the registry and the relays
        // listen to the board from then on.
        Engine::Step(0.0);
    }
    // Between the cases of a table: a fresh engine, library, storage and board file.
    void NextCase() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        std::filesystem::remove(BoardFile());
        merges.clear();
    }
    template <class T>
    T* Add(Engine::GameObject* object) {
        T* component = object->AddComponent<T>();
        board->CacheReference(component, false);
        return component;
    }

    Orvyn::CoreGame::BaseItem* Put(const std::string& itemId, std::int32_t row, std::int32_t column,
                                   Orvyn::CoreGame::ItemType type = Orvyn::CoreGame::ItemType::None) {
        if (type == Orvyn::CoreGame::ItemType::None) return board->SpawnItemWithNoOrderSync(itemId, At(row, column));
        return board->GenerateItemByType(itemId, type, At(row, column));
    }
    // The release of a dragged item over the cell, as the board mover hands it over.
    void Drop(Orvyn::CoreGame::BaseItem* item, std::int32_t row, std::int32_t column) {
        rules->CheckOnDropRule(At(row, column), dynamic_cast<Orvyn::CoreGame::IDraggable*>(item));
    }

    std::filesystem::path BoardFile() const { return data->Path() / "GameData" / "CoreGamePlayDataManager.json"; }
    // The cells of the board file: cell key → {item type, item record}, none for an emptied cell.
    using SavedCells = std::map<std::int32_t, std::optional<std::pair<int, std::string>>>;
    SavedCells BoardFileCells() const {
        SavedCells cells;
        const auto text = Engine::Files::ReadAllText(BoardFile());
        if (!text) return cells;
        const auto record = nlohmann::json::parse(*text);
        if (!record.contains("boardData") || record["boardData"].is_null()) return cells;
        for (const auto& [key, cell] : record["boardData"].items()) {
            if (cell.is_null()) {
                cells[std::stoi(key)] = std::nullopt;
            } else {
                cells[std::stoi(key)] = std::make_pair(cell["itemType"].get<int>(), cell["data"].get<std::string>());
            }
        }
        return cells;
    }
    // What the board shows, in the same form: only the cells holding an item.
    SavedCells ShownCells() const {
        SavedCells cells;
        for (const auto& row : board->allCellList) {
            for (const auto& cell : row.cellList) {
                if (auto* item = cell->BaseItem())
                    cells[cell->CellId()] = std::make_pair(static_cast<int>(item->ItemType()), item->GetData());
            }
        }
        return cells;
    }
    static SavedCells Occupied(SavedCells cells) {
        std::erase_if(cells, [](const auto& entry) { return !entry.second.has_value(); });
        return cells;
    }
    std::set<Orvyn::CoreGame::BaseItem*> RegisteredItems() const {
        std::set<Orvyn::CoreGame::BaseItem*> live;
        for (const auto& item : registry->GetBoardItems())
            if (item) live.insert(item.get());
        return live;
    }

    // Every cell's item stands in that cell and in no other, and the registry holds exactly the
    // items on the board.
    void ExpectItemsInPlace() const {
        std::set<Orvyn::CoreGame::BaseItem*> onBoard;
        for (const auto& row : board->allCellList) {
            for (const auto& cell : row.cellList) {
                auto* item = cell->BaseItem();
                if (!item) continue;
                EXPECT_EQ(item->MyCell(), cell.get()) << "cell " << cell->CellId();
                EXPECT_TRUE(onBoard.insert(item).second) << item->ItemId() << " stands in two cells";
            }
        }
        EXPECT_EQ(RegisteredItems(), onBoard);
    }
    // The working board holds each shown item's record and nothing for an empty cell, and the
    // board file (when one was written) holds the same.
    void ExpectRecordsShown(bool fileWritten = true) const {
        for (const auto& row : board->allCellList) {
            for (const auto& cell : row.cellList) {
                auto* item = cell->BaseItem();
                const auto record = saved->GetData(cell->CellId());
                if (!item) {
                    EXPECT_FALSE(record.has_value()) << "empty cell " << cell->CellId() << " keeps a record";
                    continue;
                }
                ASSERT_TRUE(record.has_value()) << "cell " << cell->CellId() << " has no record";
                EXPECT_EQ(record->data, item->GetData());
                EXPECT_EQ(static_cast<int>(record->itemType), static_cast<int>(item->ItemType()));
            }
        }
        if (fileWritten) {
            EXPECT_EQ(Occupied(BoardFileCells()), ShownCells());
        }
    }
    void ExpectConsistent(bool fileWritten = true) const {
        ExpectItemsInPlace();
        ExpectRecordsShown(fileWritten);
    }

    bool Sounding(Orvyn::UI::SoundType type) const {
        const auto* played = sound->FindSound(type);
        const auto state = played ? played->eventInstance().getPlaybackState() : Engine::AudioPlaybackState::Stopped;
        return state == Engine::AudioPlaybackState::Starting || state == Engine::AudioPlaybackState::Playing;
    }
};

}  // namespace drop_rules_test
