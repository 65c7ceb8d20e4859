/*
 * Fills the grid from the saved cells, finds free cells for new items, and starts the flights and
 * effects that show them arriving. Cells are looked up through a spiral search that yields
 * positions, which CellAt turns back into cells. An item is put into its cell first and animated
 * afterwards, so the board's state does not wait for an animation. Many of the placing helpers
 * neither write the board nor update the orders; that is left to their callers. The manager also
 * keeps one removed item's record for a single undo, and the grid's resting position for the
 * shake.
 */
#include "board/grid/board_manager.h"

#include <set>
#include <sstream>
#include <utility>

#include "board/grid/items_factory.h"
#include "board/items/capabilities/i_deleteable.h"
#include "board/items/capabilities/i_sellable_item.h"
#include "board/items/capabilities/i_servable_item.h"
#include "board/items/i_item_frame_handler.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/gameplay/board_data_handler.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/rewards/i_currency_shortage_popup_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/storage/repaired_values.h"

namespace Orvyn::CoreGame {

namespace {

// Above this level a full board opens the storage tutorial.
constexpr std::int32_t kStorageTutorialAfterLevel = 2;

// Flattens the end point of a flight onto the plane z = 0, leaving x and y alone.
Engine::Vector3 AtZeroZ(Engine::Vector3 position) {
    position.z = 0.0f;
    return position;
}

// The item id a cell record's own data names; empty when it names none.
std::string ItemIdOfRecord(const Persistence::CellPlayerData& record) {
    // Text that does not parse, data that is no object and an id that is no string all end as an
    // empty id, so callers have one case to test.
    const Engine::JsonDetail::Json data = Engine::JsonDetail::ParseOrDiscarded(record.data);
    const Engine::JsonDetail::Json* id = data.is_object() ? Engine::JsonDetail::FindKey(data, "itemId", true) : nullptr;
    return id && id->is_string() ? id->get<std::string>() : std::string();
}

// Saved cells whose id is no cell of the grid: their items go to free cells, or to the gift
// stack when the board is full. Whether any was found (the board is then written).
bool PlaceItemsOfCellsOffTheGrid(const std::vector<Row>& allCellList, Persistence::BoardDataHandler* board,
                                 ItemsFactory* factory, Persistence::RewardDataManager* rewards,
                                 const std::set<std::int32_t>& gridIds) {
    // The records are copied out first, because the loop below removes entries from the map that
    // this one walks through.
    std::vector<std::pair<std::int32_t, Persistence::CellPlayerData>> strays;
    for (const auto& [key, record] : board->boardData)
        if (!gridIds.contains(key) && record && record->itemType != Persistence::ItemType::None)
            strays.emplace_back(key, *record);
    if (strays.empty()) return false;
    for (const auto& [key, record] : strays) {
        // Saved under a cell the grid does not have, the item would be kept but never shown.
        board->RemoveCellData(key);
        Cell* free = nullptr;
        // Searched again for each stray, since the previous one may have taken the cell found
        // before. The scan goes row by row and keeps the first empty cell.
        for (const Row& row : allCellList)
            for (const Engine::Ref<Cell>& handle : row.cellList)
                if (Cell* cell = handle.get(); !free && cell && cell->IsEmpty()) free = cell;
        // Both a full board and a record the factory cannot load lead to the other branch, where
        // the item's id is enough to save it as a gift.
        BaseItem* item = free ? factory->LoadItem(record) : nullptr;
        std::string placed;
        if (item) {
            free->AddItem(item);
            item->SetPosition();
            placed = "its item " + item->ItemId() + " is placed in the free cell " + std::to_string(free->CellId());
        } else {
            const std::string itemId = ItemIdOfRecord(record);
            // Only an id that could be read is credited, with a quantity of 1.
            if (!itemId.empty() && rewards) rewards->AddRewardValue(itemId, 1, false);
            placed = itemId.empty() ? "its item does not read and is left out"
                                    : "its item " + itemId + " is put on the gift stack";
        }
        Persistence::ReportRepairedValue(Persistence::CoreGamePlayDataManager::DataId,
                                         "boardData." + std::to_string(key), "is no cell of the board; " + placed);
    }
    return true;
}

}  // namespace

// ---- The rows as the search reads them ----

Cell* BoardManager::Grid::CellAt(std::int32_t row, std::int32_t index) const {
    // The index here is the position in the row's list, not the cell's columnIndex;
    // GetSellByRowAndColumn is the look-up by column.
    if (row < 0 || row >= board_.RowCount()) return nullptr;
    const auto& cells = board_.allCellList[static_cast<size_t>(row)].cellList;
    if (index < 0 || index >= static_cast<std::int32_t>(cells.size())) return nullptr;
    return cells[static_cast<size_t>(index)].get();
}

// A row outside the grid has 0 cells, so a loop over its cells simply does not run.
std::int32_t BoardManager::Grid::CellCount(std::int32_t row) const {
    if (row < 0 || row >= board_.RowCount()) return 0;
    return static_cast<std::int32_t>(board_.allCellList[static_cast<size_t>(row)].cellList.size());
}

CellPosition BoardManager::Grid::CellPositionAt(std::int32_t row, std::int32_t index) const {
    const Cell* cell = CellAt(row, index);
    // The answer for a missing cell has row -1, which GetSellByRowAndColumn turns into null.
    return cell ? CellPosition{cell->rowIndex, cell->columnIndex} : CellPosition{-1, -1};
}

bool BoardManager::Grid::IsEmptyAt(std::int32_t row, std::int32_t index) const {
    const Cell* cell = CellAt(row, index);
    // A missing cell counts as not empty, so a gap in the grid is not offered as a free place.
    return cell && cell->IsEmpty();
}

// ---- Collaborators ----

ItemsFactory* BoardManager::Factory() const { return Require<ItemsFactory>(); }

Persistence::BoardDataHandler* BoardManager::SavedBoard() const { return Require<Persistence::BoardDataHandler>(); }

// The component is looked up on each call, so one that appears later takes over from the
// placeholder. The placeholder is static because a reference to it is handed out.
IBoardItemAnimations& BoardManager::Animations() const {
    static PlaceholderBoardItemAnimations placeholder;
    if (auto* animations = FindOne<IBoardItemAnimations>()) return *animations;
    return placeholder;
}

// The selection frame is optional; without a handler the call does nothing.
void BoardManager::SelectItem(BaseItem* item) const {
    if (auto* frame = FindOne<IItemFrameHandler>()) frame->SetSelectedFrame(item);
}

void BoardManager::SyncOrders() const {
    if (auto* orders = FindOne<IGameOrderHandler>()) orders->OnServableItemUpdate();
}

// Wraps the end of a flight so that it runs only if both the board and the item still exist. The
// item is held as a Ref and asked again at the end, because it may be merged away or sold while it
// is still flying.
template <class End>
IBoardItemAnimations::EndAction BoardManager::WhileBoardAndItemLive(BaseItem* item, End end) {
    return Engine::BindTo(this, [item = Engine::Ref<BaseItem>(item), end = std::move(end)]() mutable {
        if (BaseItem* alive = item.get()) end(alive);
    });
}

Cell* BoardManager::CellAt(const std::optional<CellPosition>& place) const {
    // Passes a failed search through as null, so callers test one pointer for both a full board
    // and a position without a cell.
    return place ? GetSellByRowAndColumn(place->row, place->column) : nullptr;
}

std::int32_t BoardManager::ColumnCount() const {
    // The first row stands for all of them; a grid without rows has 0 columns.
    return allCellList.empty() ? 0 : static_cast<std::int32_t>(allCellList.front().cellList.size());
}

// ---- Board start ----

void BoardManager::Init() {
    Persistence::BoardDataHandler* board = SavedBoard();
    ItemsFactory* factory = Factory();
    // Without the saved board or the factory nothing is loaded and the cells stay as they are.
    if (!board || !factory) return;
    std::set<std::int32_t> gridIds;
    for (const Row& row : allCellList) {
        for (const Engine::Ref<Cell>& handle : row.cellList) {
            Cell* cell = handle.get();
            if (!cell) continue;
            // Noted before the record is looked at, so that an empty cell also counts as part of
            // the grid. An id left out here would make its saved item a stray.
            gridIds.insert(cell->CellId());
            std::optional<Persistence::CellPlayerData> record = board->GetData(cell->CellId());
            if (!record) continue;
            BaseItem* item = factory->LoadItem(*record);
            if (!item) continue;
            cell->LoadItem(item);
            item->SetPosition();
        }
    }
    // Runs after the loop because it needs the complete set of ids and has to see which cells the
    // saved items left free. The board is written only when strays were found.
    if (PlaceItemsOfCellsOffTheGrid(allCellList, board, factory, Require<Persistence::RewardDataManager>(), gridIds))
        SaveBoard();
}

// ---- Placing items ----

BaseItem* BoardManager::SpawnItemWithNoOrderSync(const std::string& itemId, Cell* cell) {
    // The basic placing step: makes the item and puts it in the cell, but does not position it,
    // write the board or update the orders. When the factory makes nothing, the cell is left
    // untouched.
    ItemsFactory* factory = Factory();
    if (!factory || !cell) return nullptr;
    BaseItem* item = factory->GetItem(itemId);
    if (item) cell->AddItem(item);
    return item;
}

bool BoardManager::TrySpawnItemToEmptyCellWithoutAnimation(const std::string& itemId, BaseItem*& item) {
    // Cleared first, so the caller does not keep an old pointer when the board is full or the item
    // cannot be made.
    item = nullptr;
    Cell* cell = CellAt(spiral_.GetEmptyCell());
    if (!cell) return false;
    item = SpawnItemWithNoOrderSync(itemId, cell);
    if (!item) return false;
    item->SetPosition();
    SaveBoard();
    return true;
}

// Replays the arrival of an item that already stands in a cell; the board's contents do not
// change.
void BoardManager::AnimateExistingItemToItsCell(BaseItem* item, Engine::Transform* start) {
    if (!item) return;
    auto* cell = dynamic_cast<Cell*>(item->MyCell());
    if (!cell) return;
    Engine::Vector3 from = item->transform()->position();
    // Only x and y come from the start, so the item keeps its own depth. An item at z -1 with a
    // start at (4, 5, 9) sets off from (4, 5, -1).
    if (start) {
        from.x = start->position().x;
        from.y = start->position().y;
    }
    item->transform()->SetPosition(from);
    Animations().PlayItemIn(item, from, cell->WorldPosition(), WhileBoardAndItemLive(item, [this](BaseItem* moved) {
                                SelectItem(moved);
                                // The cell is asked for again at the end of the flight, since the
                                // item may have been moved to another one meanwhile.
                                if (auto* itemCell = dynamic_cast<Cell*>(moved->MyCell()))
                                    SetGreenBGOfCell(itemCell, moved);
                            }));
}

// More than a query: on a full board it can also open the storage tutorial. With the threshold of
// 2 that happens from level 3 on.
bool BoardManager::IsEmptyCellAvailable() {
    if (spiral_.IsEmptyCellAvailable()) return true;
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    if (levels && levels->CurrentCoreGameLevel() > kStorageTutorialAfterLevel) {
        if (auto* tutorials = FindOne<ITutorialManager>()) tutorials->ActiveTutorial(TutorialType::Storage);
    }
    return false;
}

void BoardManager::MoveNewItemToNearestCell(BaseItem* item, Cell* from, Cell* target, bool withSpawnEffect) {
    // Captured by value, so the effect plays where the flight ended even if the item has moved on
    // by then.
    const Engine::Vector3 to = AtZeroZ(target->WorldPosition());
    item->transform()->SetPosition(from->WorldPosition());
    Animations().PlayItemIn(item, from->WorldPosition(), to,
                            WhileBoardAndItemLive(item, [this, to, withSpawnEffect](BaseItem* moved) {
                                moved->ItemMoveAnimationEnd();
                                if (withSpawnEffect) Animations().PlaySpawnEffect(to);
                            }));
}

// Null without a log line when no starting cell is given, and null with a warning when the board
// is full.
Cell* BoardManager::NearestFreeCell(const std::string& itemId, Cell* cell) const {
    if (!cell) return nullptr;
    Cell* target = CellAt(spiral_.GetNearestEmptyCell({cell->rowIndex, cell->columnIndex}));
    if (!target)
        Engine::Log::Warning("[BoardManager] No free cell near " + std::to_string(cell->CellId()) + " for " + itemId +
                             "; nothing is generated.");
    return target;
}

// A null starting cell yields no target, so the flight below can rely on both cells being there.
// Nothing is saved and no event is queued; Spawn adds both around this call.
BaseItem* BoardManager::PlaceAtNearestCell(const std::string& itemId, Cell* cell) {
    Cell* target = NearestFreeCell(itemId, cell);
    BaseItem* item = target ? SpawnItemWithNoOrderSync(itemId, target) : nullptr;
    if (item) MoveNewItemToNearestCell(item, cell, target, true);
    return item;
}

// The typed variant goes through GenerateItemByType and flies in without the spawn effect.
BaseItem* BoardManager::PlaceAtNearestCell(const std::string& itemId, ItemType type, Cell* cell) {
    Cell* target = NearestFreeCell(itemId, cell);
    BaseItem* item = target ? GenerateItemByType(itemId, type, target) : nullptr;
    if (item) MoveNewItemToNearestCell(item, cell, target, false);
    return item;
}

// For callers that need neither the item nor a signal. The board is not written here, so the
// caller has to do it, as Merge does after its reward item.
void BoardManager::GenerateItemAtNearestCell(const std::string& itemId, Cell* cell) {
    PlaceAtNearestCell(itemId, cell);
}

void BoardManager::GenerateItemAtNearestCell(const std::string& itemId, ItemType type, Cell* cell) {
    PlaceAtNearestCell(itemId, type, cell);
}

// The counterpart of SpawnItemWithNoOrderSync for a given type, with the same duties left to the
// caller.
BaseItem* BoardManager::GenerateItemByType(const std::string& itemId, ItemType type, Cell* cell) {
    ItemsFactory* factory = Factory();
    if (!factory || !cell) return nullptr;
    BaseItem* item = factory->GetItemByType(itemId, type);
    if (item) cell->AddItem(item);
    return item;
}

void BoardManager::GenerateItemAtCell(const std::string& itemId, Cell* cell) {
    BaseItem* item = SpawnItemWithNoOrderSync(itemId, cell);
    if (!item) return;
    // The orders are updated when the spawn animation ends, and only if the board still exists by
    // then.
    Animations().PlaySpawn(item, Engine::BindTo(this, [this] { SyncOrders(); }));
}

void BoardManager::GenerateItemAtCell(const std::string& itemId, ItemType type, Cell* cell) {
    BaseItem* item = GenerateItemByType(itemId, type, cell);
    if (!item) return;
    // No end action is passed, so this variant does not update the orders.
    Animations().PlaySpawn(item, nullptr);
}

void BoardManager::GenerateItemAtCellWithoutAnimation(const std::string& itemId, Cell* cell) {
    if (BaseItem* item = SpawnItemWithNoOrderSync(itemId, cell)) item->SetPosition();
}

// Puts the result of a merge into its cell and may add a reward item beside it. The cell must have
// been cleared of the merged pair before this call.
void BoardManager::GenerateMergedItemAtCell(const std::string& itemId, Cell* cell) {
    BaseItem* item = SpawnItemWithNoOrderSync(itemId, cell);
    if (!item) return;
    const CoreGame::BaseItemDataSO* asset = item->BaseItemDataSO();
    // Without an asset the level counts as 0.
    const std::int32_t level = asset ? asset->level : 0;
    Animations().PlayMergingEffect(cell, level);
    // Bound to the item rather than the board, because the action uses the raw item pointer and
    // must not run once the item is gone.
    Animations().PlaySpawn(item, Engine::BindTo(item, [item] { item->ItemMoveAnimationEnd(); }));
    const bool collectable = asset && asset->itemType == ItemType::Collectable;
    // The search runs after the result has taken its cell, so a free cell means room for the
    // reward as well. Testing it first also avoids the warning NearestFreeCell gives on a full
    // board. The reward is placed by the plain route, not by this method, so it does not earn a
    // reward of its own.
    if (spiral_.GetEmptyCell() && level >= kMergeRewardMinLevel && !collectable)
        GenerateItemAtNearestCell(_mergeRewardId, cell);
}

// The item is in its cell and the board is written before the flight starts, so an interrupted
// flight does not lose the placement. The orders are updated only on arrival.
void BoardManager::PlaceMiniStorageItemToBoard(BaseItem* item) {
    if (!item) return;
    Cell* cell = CellAt(spiral_.GetEmptyCell());
    if (!cell) {
        Engine::Log::Warning("[BoardManager] No free cell for the storage item " + item->ItemId() + ".");
        return;
    }
    cell->AddItem(item);
    SaveBoard();
    Animations().PlayItemIn(item, item->transform()->position(), cell->WorldPosition(),
                            WhileBoardAndItemLive(item, [this](BaseItem* moved) {
                                SyncOrders();
                                SelectItem(moved);
                            }));
}

// Has no flight, so positioning, orders, write and selection follow each other at once.
void BoardManager::PlaceMainStorageItemToBoard(BaseItem* item) {
    if (!item) return;
    Cell* cell = CellAt(spiral_.GetEmptyCell());
    if (!cell) {
        Engine::Log::Warning("[BoardManager] No free cell for the storage item " + item->ItemId() + ".");
        return;
    }
    cell->AddItem(item);
    item->SetPosition();
    SyncOrders();
    SaveBoard();
    SelectItem(item);
}

// Expects an item that already stands in the cell. Without a start, the flight begins and ends at
// the cell, so the item appears in place; with one, only x and y are taken from it and the depth
// stays that of the cell.
void BoardManager::FlyPlacedItemIn(BaseItem* item, Cell* cell, const std::optional<Engine::Vector3>& start) {
    Engine::Vector3 from = cell->WorldPosition();
    if (start) {
        from.x = start->x;
        from.y = start->y;
    }
    item->transform()->SetPosition(from);
    // Written before the flight, so the saved board does not depend on the animation finishing.
    SaveBoard();
    Animations().PlayItemIn(item, from, cell->WorldPosition(), WhileBoardAndItemLive(item, [this](BaseItem* moved) {
                                SelectItem(moved);
                                if (auto* itemCell = dynamic_cast<Cell*>(moved->MyCell()))
                                    SetGreenBGOfCell(itemCell, moved);
                            }));
}

void BoardManager::PlaceItemCharacterToBoard(const std::string& itemId, std::function<void(bool)> response) {
    Cell* cell = CellAt(spiral_.GetEmptyCell());
    // The gift view gives the gift up on a yes, so a gift the factory cannot make is a no too.
    BaseItem* item = cell ? SpawnItemWithNoOrderSync(itemId, cell) : nullptr;
    // Answered on every path, a full board included, and before the flight is set up.
    if (response) response(item != nullptr);
    if (!item) return;
    // The gift flies out of the gift view beside the board; without one it appears in place.
    std::optional<Engine::Vector3> start;
    // The handler is found by its interface; one that is not a scene component has no position,
    // and the start stays unset.
    if (auto* giftView = dynamic_cast<Engine::Component*>(FindOne<ICharacterGiftView>())) {
        start = giftView->transform()->position();
        // A view on a screen overlay stands in pixels: the flight starts on the board under it.
        const auto* canvas = giftView->GetComponentInParent<Engine::Canvas>();
        const Engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
        if (root && root->renderMode() == Engine::RenderMode::ScreenSpaceOverlay && Engine::Camera::main())
            start = Engine::Camera::main()->ScreenToWorldPoint({start->x, start->y, 0.0f});
    }
    FlyPlacedItemIn(item, cell, start);
}

// True means the item is in a cell and on its way. On false no cell has changed, and the caller
// still has to deal with the item.
bool BoardManager::TryPlaceItemFromTransformToBoard(const std::string& itemId, Engine::Transform* start) {
    Cell* cell = CellAt(spiral_.GetEmptyCell());
    if (!cell) return false;
    BaseItem* item = SpawnItemWithNoOrderSync(itemId, cell);
    if (!item) return false;
    FlyPlacedItemIn(item, cell, start ? std::optional<Engine::Vector3>(start->position()) : std::nullopt);
    return true;
}

// ---- Look-ups ----

std::vector<Cell*> BoardManager::GetNearbyCellList(std::int32_t row, std::int32_t column) const {
    std::vector<Cell*> cells;
    // Positions at the rim or over a gap have no cell and are dropped, so the list may be short
    // but holds no null.
    for (const CellPosition& place : spiral_.GetNearbyCellList(row, column)) {
        if (Cell* cell = GetSellByRowAndColumn(place.row, place.column)) cells.push_back(cell);
    }
    return cells;
}

Cell* BoardManager::GetSellByRowAndColumn(std::int32_t row, std::int32_t column) const {
    if (row < 0 || row >= RowCount()) return nullptr;
    // Compares each cell's own columnIndex, so a row may have gaps. In a row with the columns 0, 2
    // and 3, column 2 is the second entry and column 1 gives null.
    for (const Engine::Ref<Cell>& handle : allCellList[static_cast<size_t>(row)].cellList) {
        if (Cell* cell = handle.get(); cell && cell->columnIndex == column) return cell;
    }
    return nullptr;
}

// ---- Undo ----

void BoardManager::SetRemoveItemCellData(Cell* cell) {
    // Has to be called while the saved board still holds the item, because the undo rebuilds the
    // item from the record taken here. A second call replaces the first, so one removal at a time
    // can be undone.
    Persistence::BoardDataHandler* board = SavedBoard();
    _RemovedItemData = (board && cell) ? board->GetData(cell->CellId()) : std::nullopt;
    removedItemCell_ = cell;
    // Clears the price of an earlier sale, which would otherwise be attached to this removal.
    soldFor_.reset();
}

void BoardManager::SetRemoveItemCellData(Cell* cell, const Foundation::RewardData& sellingCost) {
    // Comes first because it clears the price that the next line sets.
    SetRemoveItemCellData(cell);
    soldFor_ = sellingCost;
}

// Forgets record, cell and price together, after which both undo methods answer false.
void BoardManager::DestroySoldItem() {
    _RemovedItemData.reset();
    removedItemCell_ = nullptr;
    soldFor_.reset();
}

bool BoardManager::UndoSoldItem() { return Undo(true); }

bool BoardManager::UndoDeleteItem() { return Undo(false); }

bool BoardManager::CanRepaySalePrice() const {
    // A removal without a price, or with one of 0, has nothing to pay back.
    if (!soldFor_ || soldFor_->quantity <= 0) return true;
    // Without the store nothing was paid for the sale either.
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!rewards) return true;
    const std::string& id = soldFor_->rewardId.stringId;
    // Only compares and takes nothing. For a price of 5, a balance of 5 passes, while 4 refuses
    // the undo and calls up the shortage popup.
    if (rewards->GetRewardValue(id) >= soldFor_->quantity) return true;
    Engine::Log::Info("[BoardManager] The sale price " + std::to_string(soldFor_->quantity) + " " + id +
                      " cannot be taken back; the sale stands.");
    if (auto* shortage = FindOne<Persistence::ICurrencyShortagePopupHandler>())
        shortage->HandlePopup(id);
    else
        Engine::Log::Warning("[BoardManager] No currency shortage handler for " + id + ".");
    return false;
}

// Restores the remembered item to its old cell, for a sale only if the price can be repaid. It
// fails without side effects when there is no record or the cell no longer exists.
bool BoardManager::Undo(bool sold) {
    Cell* cell = removedItemCell_.get();
    if (!_RemovedItemData || !cell) return false;
    // Asked before DestroySoldItem, which clears the price this check reads.
    const bool repaid = !sold || CanRepaySalePrice();
    // The record is spent by its first use: a second undo would make a second item from it.
    const Persistence::CellPlayerData record = std::move(*_RemovedItemData);
    DestroySoldItem();
    // Returns only after the record is spent, so a refused repayment ends the chance to undo the
    // sale.
    if (!repaid) return false;
    if (!cell->IsEmpty()) {
        Engine::Log::Warning("[BoardManager] The cell " + std::to_string(cell->CellId()) +
                             " of the removed item holds another item; the removal is not undone.");
        return false;
    }
    ItemsFactory* factory = Factory();
    // The item is made only once the cell is known to be free, so none is left over without a
    // place.
    BaseItem* item = factory ? factory->LoadItem(record) : nullptr;
    if (!item) return false;
    AddItemInCell(cell, item);
    item->SetPosition();
    // Which callback runs depends on how the item was removed; an item without the matching
    // interface gets none.
    if (sold) {
        if (auto* sellable = dynamic_cast<::ISellableItem*>(item)) sellable->OnUndoSellItem();
    } else {
        if (auto* deleteable = dynamic_cast<::IDeleteable*>(item)) deleteable->OnUndoDeleteItem();
    }
    SelectItem(item);
    return true;
}

// Unlike the plain placing step, this also updates the orders, which may be waiting for the
// restored item.
void BoardManager::AddItemInCell(Cell* cell, BaseItem* item) {
    if (!cell || !item) return;
    cell->AddItem(item);
    SyncOrders();
}

// ---- The grid on screen ----

void BoardManager::SetGridBoardPostion(const Engine::Vector3& position) {
    std::ostringstream text;
    text << "SetGridBoardPostion" << position;
    Engine::Log::Info(text.str());
    if (gridBoard) gridBoard->SetPosition(position);
    // Remembered as the resting place to which a shake returns the grid.
    _boardPosition = position;
    if (infoBarParentPanel && boardBase && boardBase->top) {
        // The pivot goes to the middle of the panel's lower edge before the panel is placed, so
        // that this edge lies on the frame's top marker.
        infoBarParentPanel->SetPivot({0.5f, 0.0f});
        infoBarParentPanel->SetPosition(boardBase->top->position());
    }
}

void BoardManager::SetBoardParentOriginalPosition() {
    // Call this while the grid is at rest; during a shake the shifted position would become the
    // resting place.
    if (gridBoard) _boardPosition = gridBoard->position();
}

void BoardManager::SetGreenBGOfCell(Cell* cell, BaseItem* item) {
    if (!cell) return;
    const auto* servable = dynamic_cast<const OrderSystem::IServableItem*>(item);
    // A null item, or one that cannot be served, switches the green background off.
    cell->SetGreenBG(servable && servable->IsReady());
}

void BoardManager::ShowBoardFullShakeAnimation() {
    Engine::Transform* grid = gridBoard.get();
    if (!grid) return;
    // A shake still running would leave the grid off its place as the new one's start.
    Engine::Tweens::Kill(grid);
    // Each shake starts from the resting place, so shakes in quick succession do not add up to a
    // drift.
    grid->SetPosition(_boardPosition);
    Engine::Tweens::ShakePosition(grid, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, false, true,
                                  Engine::ShakeRandomnessMode::Full)
        .OnComplete(Engine::BindTo(this, [this] {
            // The resting place is read when the shake ends, so a board repositioned meanwhile
            // goes to its new place. The grid is tested again because it may have gone by then.
            if (gridBoard) Engine::Tweens::Move(gridBoard.get(), _boardPosition, kShakeReturnSeconds);
        }));
}

}  // namespace Orvyn::CoreGame
