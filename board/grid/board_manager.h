#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/grid/board_base.h"
#include "board/grid/cell.h"
#include "board/grid/drop_event.h"
#include "board/grid/i_board_item_animations.h"
#include "board/grid/i_spiral_grid.h"
#include "board/grid/merge_event.h"
#include "board/grid/row.h"
#include "board/grid/spawn_event.h"
#include "board/grid/spiral.h"
#include "contracts/neighbours/board_services.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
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
// The player's board actions have one entry point each: Merge, Drop and Spawn check, change the
// board, write the board file once (SaveBoard, the one way the board file is written) and then
// raise onMerged, onDropped or onSpawned. Whatever only reacts (sound, hints, bubbles, the task
// bus, tutorials, analytics, live events) listens to those signals.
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

    // Who writes the board file after a spawn: the spawn itself, or the action it is part of
    // (a generator's tap, which writes its own record and then the board once).
    enum class BoardWrite { Now, ByCaller };

    Engine::OwnedSignal<BoardManager, const MergeEvent&> onMerged;
    Engine::OwnedSignal<BoardManager, const DropEvent&> onDropped;
    Engine::OwnedSignal<BoardManager, const SpawnEvent&> onSpawned;

    BoardManager() : spiral_(grid_) {}

    // ---- The player's actions ----
    // Two equal mergeable items below their chain's last level, the target standing in a cell.
    static bool CanMerge(const Cell* target, const BaseItem* source);
    // Both items make way for the chain's next item in the target cell (with the bonus and
    // the merge effect), the boxes beside it open, the new item is selected and the board
    // written. False, with a warning and nothing changed, when the two cannot merge.
    bool Merge(Cell* target, BaseItem* source);
    // A drop that is no merge, of the kind the drop rules chose. A move, push or swap the board
    // cannot carry out (no free cell, no cell to trade) is logged and sends the item back.
    bool Drop(DropKind kind, Cell* target, BaseItem* item);
    // A new item of the source flies from `from` into the free cell nearest to it (of the
    // given kind; ItemType::None for the catalogue's), with the spawn effect for a plain one.
    // None, with a warning, when no cell is free. With BoardWrite::ByCaller the caller ends the
    // action with SaveBoard, which raises onSpawned after the write; the event carries the
    // tracking the caller asks for.
    BaseItem* Spawn(const std::string& itemId, Cell* from, SpawnSource source, ItemType type = ItemType::None,
                    BoardWrite write = BoardWrite::Now, SpawnTracking tracking = SpawnTracking::Untracked);
    // The one writer of the board file: hands the working cells to the saved record, then
    // raises the signals of the actions the write ends.
    void SaveBoard();
    // Opens the boxes in the four cells beside the cell.
    void OpenNearbyBoxes(Cell* cell);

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
    void SelectItem(BaseItem* item) const;
    void SyncOrders() const;
    // An end action of a move or pop the board started. Items are the factory's children and
    // may outlive the board, so it runs only while the board and the item both live.
    template <class End>
    IBoardItemAnimations::EndAction WhileBoardAndItemLive(BaseItem* item, End end);
    // The free cell nearest to the cell, or none with a warning.
    Cell* NearestFreeCell(const std::string& itemId, Cell* cell) const;
    // A new item flown from the cell into the free cell nearest to it; none when none is free.
    BaseItem* PlaceAtNearestCell(const std::string& itemId, Cell* cell);
    BaseItem* PlaceAtNearestCell(const std::string& itemId, ItemType type, Cell* cell);
    // Flies a new item from `from` to its free cell `target`, with or without the spawn effect.
    void MoveNewItemToNearestCell(BaseItem* item, Cell* from, Cell* target, bool withSpawnEffect);
    // A new item flown in from `start` (the cell's own place when none) to its free cell.
    void FlyPlacedItemIn(BaseItem* item, Cell* cell, const std::optional<Engine::Vector3>& start);
    bool Undo(bool sold);
    // The drop kinds' changes; each ends with the write.
    bool MoveOnto(Cell* target, BaseItem* item, DropEvent& event);
    bool PushAside(Cell* target, BaseItem* item, DropEvent& event);
    bool SwapWith(Cell* target, BaseItem* item, DropEvent& event);
    void RaisePending();
    // Opens the shortage offer when the balance is below the kept sale price.
    bool CanRepaySalePrice() const;

    Grid grid_{*this};
    Spiral spiral_;
    Engine::Vector3 _boardPosition;
    std::optional<Persistence::CellPlayerData> _RemovedItemData;
    Engine::Ref<Cell> removedItemCell_;
    std::optional<Foundation::RewardData> soldFor_;
    // The events of the actions the next write ends, in the order they happened.
    std::vector<std::variant<MergeEvent, DropEvent, SpawnEvent>> pending_;
};

}  // namespace Orvyn::CoreGame
