#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/items/base_item.h"
#include "board/items/i_cell.h"

namespace board_test {

// Every main-board item kind, made on a fresh scene object.
struct ItemKind {
    std::string name;
    std::function<Orvyn::CoreGame::BaseItem*()> make;
};
std::vector<ItemKind> AllItemKinds();

// A cell that keeps its record in memory, as a board cell keeps it in the saved board.
class RecordingCell : public Orvyn::CoreGame::ICell {
public:
    std::int32_t cellId = 34;
    bool hasRecord = false;
    Orvyn::CoreGame::ItemType savedType = Orvyn::CoreGame::ItemType::None;
    std::string savedData;
    bool holdsItem = true;
    bool greenBg = true;
    Engine::Vector3 position{1.5f, -2.0f, 0.0f};

    std::int32_t CellId() const override { return cellId; }
    void SaveCellPlayerData(const std::string& itemData, Orvyn::CoreGame::ItemType itemType) override {
        hasRecord = true;
        savedData = itemData;
        savedType = itemType;
    }
    void DeleteCellPlayerData() override {
        hasRecord = false;
        savedData.clear();
    }
    void ResetCellData() override { holdsItem = false; }
    void SetGreenBG(bool active) override { greenBg = active; }
    Engine::Vector3 WorldPosition() const override { return position; }
};

}  // namespace board_test
