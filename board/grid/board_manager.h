#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/grid/board_base.h"
#include "board/grid/cell.h"
#include "board/grid/i_board_item_animations.h"
#include "board/grid/i_spiral_grid.h"
#include "board/grid/row.h"
#include "board/grid/spiral.h"
#include "contracts/neighbours/board_services.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "persistence/gameplay/core_game_play_data.h"

namespace Orvyn::Persistence {
class BoardDataHandler;
}

namespace Orvyn::CoreGame {

class ItemsFactory;

// Owns the main board's grid: fills the cells from the saved board when the board opens, and
// is the one way the rest of the game puts new or existing items onto the board (with or
// without animation, into a given cell, the free cell nearest to a cell, or the first free
// cell), undoes a sale or deletion, and shakes the grid when the board is full.
//
// Placing operations write a cell's record at once; only those the table of each operation
// names write the board file, the others leave it to their callers. Animations, the selection
// frame, the orders and the tutorial are found in the scene library when used, and skipped
// (animations: snapped at once) when absent.
class BoardManager : public KestrunFramework::CustomBehaviour, public IMainBoardManager {
public:
    static constexpr const char* _mergeRewardId = "1_XP";
    // Merges making an item of this level or higher may add the bonus.
    static constexpr std::int32_t kMergeRewardMinLevel = 6;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeStrength = 0.06f;
    static constexpr int kShakeVibrato = 20;
    static constexpr float kShakeRandomness = 90.0f;
    static constexpr float kShakeReturnSeconds = 0.05f;

    // ---- Set by the builder ----
    // Rows in row order; row n lists the cells whose rowIndex is n, in column order.
    std::vector<Row> allCellList;
    // Carries the grid; it is placed by the camera fit and shaken.
    Engine::Ref<Engine::Transform> gridBoard;
    Engine::Ref<MergeGame::BoardBase> boardBase;
    // The info bar's parent panel, set on the board's upper edge; none until the info bar is
    // built.
    Engine::Ref<Engine::RectTransform> infoBarParentPanel;

    BoardManager() : spiral_(grid_) {}

    std::int32_t RowCount() const { return static_cast<std::int32_t>(allCellList.size()); }
    std::int32_t ColumnCount() const;
    const Spiral& GetSpiral() const { return spiral_; }

    // The grid rests where the builder put it until the camera fit places it.
    void Awake() override { SetBoardParentOriginalPosition(); }
    // Fills each cell that has a record from it; writes nothing.
    void Init() override;

    BaseItem* SpawnItemWithNoOrderSync(const std::string& itemId, Cell* cell);
    bool TrySpawnItemToEmptyCellWithoutAnimation(const std::string& itemId, BaseItem*& item);
    void AnimateExistingItemToItsCell(BaseItem* item, Engine::Transform* start);
    bool IsEmptyCellAvailable();
    void GenerateItemAtNearestCell(const std::string& itemId, Cell* cell);
    void GenerateItemAtNearestCell(const std::string& itemId, ItemType type, Cell* cell);
    BaseItem* GenerateItemByType(const std::string& itemId, ItemType type, Cell* cell);
    void GenerateItemAtCell(const std::string& itemId, Cell* cell);
    void GenerateItemAtCell(const std::string& itemId, ItemType type, Cell* cell);
    void GenerateItemAtCellWithoutAnimation(const std::string& itemId, Cell* cell);
    void GenerateMergedItemAtCell(const std::string& itemId, Cell* cell);
    void PlaceMiniStorageItemToBoard(BaseItem* item);
    void PlaceMainStorageItemToBoard(BaseItem* item);
    // The response, when given, hears at once whether the gift found a free cell and was made.
    void PlaceItemCharacterToBoard(const std::string& itemId, std::function<void(bool)> response);
    bool TryPlaceItemFromTransformToBoard(const std::string& itemId, Engine::Transform* start);

    // Orthogonal neighbours that exist: row − 1, row + 1, column − 1, column + 1.
    std::vector<Cell*> GetNearbyCellList(std::int32_t row, std::int32_t column) const;
    // The cell of row `row` whose columnIndex is `column`, or none.
    Cell* GetSellByRowAndColumn(std::int32_t row, std::int32_t column) const;
    std::int32_t GetHighestNumberColumn() const { return spiral_.GetHighestNumberColumn(); }

    // ---- Undo of the last sale or deletion ----
    void SetRemoveItemCellData(Cell* cell);
    // A sale: the price paid is kept with the record, as the undo must take it back.
    void SetRemoveItemCellData(Cell* cell, const Foundation::RewardData& sellingCost);
    void DestroySoldItem();
    // Whether the item came back. A sale whose price the balance can no longer cover is not
    // undone: the shortage offer opens and the sale stands, so the player never keeps both.
    bool UndoSoldItem();
    bool UndoDeleteItem();
    Cell* RemovedItemCell() const { return removedItemCell_.get(); }
    void SetRemovedItemCell(Cell* cell) { removedItemCell_ = cell; }

    void AddItemInCell(Cell* cell, BaseItem* item);
    void SetGridBoardPostion(const Engine::Vector3& position);
    void SetBoardParentOriginalPosition();
    std::int32_t GetEmptySpaceCount() const { return spiral_.GetEmptyCellCount(); }
    void SetGreenBGOfCell(Cell* cell, BaseItem* item);
    void ShowBoardFullShakeAnimation();

private:
    // The rows as the free-cell search reads them.
    class Grid final : public ISpiralGrid {
    public:
        explicit Grid(const BoardManager& board) : board_(board) {}
        std::int32_t RowCount() const override { return board_.RowCount(); }
        std::int32_t CellCount(std::int32_t row) const override;
        CellPosition CellPositionAt(std::int32_t row, std::int32_t index) const override;
        bool IsEmptyAt(std::int32_t row, std::int32_t index) const override;

    private:
        Cell* CellAt(std::int32_t row, std::int32_t index) const;
        const BoardManager& board_;
    };

    Cell* CellAt(const std::optional<CellPosition>& place) const;
    ItemsFactory* Factory() const;
    Persistence::BoardDataHandler* SavedBoard() const;
    IBoardItemAnimations& Animations() const;
    void SaveBoardData() const;
    void SelectItem(BaseItem* item) const;
    void SyncOrders() const;
    // An end action of a move or pop the board started. Items are the factory's children and
    // may outlive the board, so it runs only while the board and the item both live.
    template <class End>
    IBoardItemAnimations::EndAction WhileBoardAndItemLive(BaseItem* item, End end);
    // Flies a new item from `from` to its free cell `target`, with or without the spawn effect.
    void MoveNewItemToNearestCell(BaseItem* item, Cell* from, Cell* target, bool withSpawnEffect);
    // A new item flown in from `start` (the cell's own place when none) to its free cell.
    void FlyPlacedItemIn(BaseItem* item, Cell* cell, const std::optional<Engine::Vector3>& start);
    bool Undo(bool sold);
    // Opens the shortage offer when the balance is below the kept sale price.
    bool CanRepaySalePrice() const;

    Grid grid_{*this};
    Spiral spiral_;
    Engine::Vector3 _boardPosition;
    std::optional<Persistence::CellPlayerData> _RemovedItemData;
    Engine::Ref<Cell> removedItemCell_;
    std::optional<Foundation::RewardData> soldFor_;
};

}  // namespace Orvyn::CoreGame
