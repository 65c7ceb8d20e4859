// The player's actions on the main board (merge, drop, spawn) and the one writer of the board
// file. Each action checks, changes the cells, writes the board once and then raises its signal;
// what only reacts to an action listens to the signal, so nothing here names it.

#include <type_traits>
#include <utility>

#include "board/grid/board_manager.h"
#include "board/grid/items_factory.h"
#include "board/input/drop_rule_services.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/kinds/box_item.h"
#include "engine/core/log.h"
#include "persistence/gameplay/board_data_handler.h"

namespace Orvyn::CoreGame {

namespace {

// Needs an asset below its top level as well as the interface; a null item is simply not
// mergeable.
bool IsMergeable(const BaseItem* item) {
    const CoreGame::BaseItemDataSO* asset = item ? item->BaseItemDataSO() : nullptr;
    return asset && !asset->IsMaxLevel() && dynamic_cast<const IMergeableItem*>(item);
}

std::string CellName(const Cell* cell) { return cell ? std::to_string(cell->CellId()) : std::string("none"); }

}  // namespace

// ---- Merge ----

bool BoardManager::CanMerge(const Cell* target, const BaseItem* source) {
    const BaseItem* occupant = target ? target->BaseItem() : nullptr;
    // An item held over its own cell is its own occupant, so the identity test keeps it from
    // merging with itself.
    return occupant && occupant != source && IsMergeable(occupant) && IsMergeable(source) &&
           occupant->ItemId() == source->ItemId();
}

// Turns two equal items into the next one of their chain. Once CanMerge has passed, the merge is
// not rolled back: if the factory makes no result, the event carries a null mergedItem and the
// method still returns true.
bool BoardManager::Merge(Cell* target, BaseItem* source) {
    if (!CanMerge(target, source)) {
        Engine::Log::Warning("[BoardManager] " + (source ? source->ItemId() : std::string("No item")) +
                             " does not merge on the cell " + CellName(target) + "; nothing changes.");
        return false;
    }
    // Read before the two items go.
    const CoreGame::BaseItemDataSO* sourceAsset = source->BaseItemDataSO();
    MergeEvent event;
    event.cell = target;
    event.sourceCell = dynamic_cast<Cell*>(source->MyCell());
    event.pairItemId = sourceAsset->itemId.stringId;
    event.pairLevel = sourceAsset->level;
    event.mergedItemId = sourceAsset->nextItemId.stringId;

    source->ResetCell();
    source->DestroyItem();
    // The occupant goes before the result is generated, because the result takes this same cell.
    if (BaseItem* occupant = target->BaseItem()) occupant->DestroyItem();
    target->SetGreenBG(false);
    GenerateMergedItemAtCell(event.mergedItemId, target);
    // GenerateMergedItemAtCell returns nothing, so the result is read back from the cell and may
    // be null.
    BaseItem* merged = target->BaseItem();
    if (merged) merged->SetPosition();
    OpenNearbyBoxes(target);
    if (merged) SelectItem(merged);
    event.mergedItem = merged;
    // Only queued here; SaveBoard raises it after the write, so listeners find the merge already
    // saved.
    pending_.emplace_back(std::move(event));
    SaveBoard();
    return true;
}

void BoardManager::OpenNearbyBoxes(Cell* cell) {
    if (!cell) return;
    for (Cell* neighbour : GetNearbyCellList(cell->rowIndex, cell->columnIndex)) {
        BaseItem* item = neighbour->BaseItem();
        if (!item || item->ItemType() != ItemType::Box) continue;
        if (auto* box = dynamic_cast<BoxItem*>(item)) box->OpenBox();
    }
}

// ---- Drop ----

bool BoardManager::Drop(DropKind kind, Cell* target, BaseItem* item) {
    // Returns true when the requested kind took place. A Move onto an occupied cell, for example,
    // sends the item back, raises a Return event and answers false, while a requested Return does
    // the same and answers true.
    if (!item) return false;
    DropEvent event;
    event.kind = kind;
    event.itemId = item->ItemId();
    event.fromCell = dynamic_cast<Cell*>(item->MyCell());
    event.toCell = target;
    event.item = item;
    // The three helpers move the event into the queue only on success. On failure they return
    // before touching it or the cells, so the code after the switch can still use the event.
    switch (kind) {
        case DropKind::Move:
            if (MoveOnto(target, item, event)) return true;
            Engine::Log::Warning("[BoardManager] The cell " + CellName(target) + " is not free for " + event.itemId +
                                 "; it goes back.");
            break;
        case DropKind::PushAside:
            if (PushAside(target, item, event)) return true;
            Engine::Log::Warning("[BoardManager] No free cell to push the item of the cell " + CellName(target) +
                                 " into; " + event.itemId + " goes back.");
            break;
        case DropKind::Swap:
            // Without a cell to give the occupant (an item of the storage bar, an empty target) a
            // trade would leave the occupant standing nowhere while still counted on the board.
            if (SwapWith(target, item, event)) return true;
            break;
        // No cell changes, so the signal is raised directly, without a board write. Unlike Return,
        // the item is selected and the event keeps its kind.
        case DropKind::SendBack:
            DropRuleServices::SendBack(item);
            SelectItem(item);
            onDropped.Invoke(event);
            return true;
        case DropKind::Return: break;
    }
    event.kind = DropKind::Return;
    DropRuleServices::SendBack(item);
    onDropped.Invoke(event);
    return kind == DropKind::Return;
}

bool BoardManager::MoveOnto(Cell* target, BaseItem* item, DropEvent& event) {
    if (!target || !target->IsEmpty()) return false;
    // The item leaves its old cell before it joins the new one, so that it is not counted in both.
    item->ResetCell();
    target->AddItem(item);
    DropRuleServices::DropOntoCell(item, target);
    SelectItem(item);
    pending_.emplace_back(std::move(event));
    SaveBoard();
    return true;
}

// Puts the item on the target and moves the occupant to the nearest free cell. The search for a
// free cell comes before the first change, so a false answer leaves the board as it was.
bool BoardManager::PushAside(Cell* target, BaseItem* item, DropEvent& event) {
    BaseItem* occupant = target ? target->BaseItem() : nullptr;
    const Cell* occupantCell = occupant ? dynamic_cast<Cell*>(occupant->MyCell()) : nullptr;
    if (!occupantCell || occupant == item ||
        !spiral_.GetNearestEmptyCell({occupantCell->rowIndex, occupantCell->columnIndex}))
        return false;
    item->ResetCell();
    occupant->ResetCell();
    // The item takes the target before the second search, which therefore sees the target as
    // occupied and finds the occupant another cell.
    target->AddItem(item);
    if (auto* factory = FindOne<ItemsFactory>()) item->transform()->SetParent(factory->transform());
    // The test found a free cell and the drop freed another, so there is always one.
    Cell* aside = CellAt(spiral_.GetNearestEmptyCell({target->rowIndex, target->columnIndex}));
    if (aside) aside->AddItem(occupant);
    DropRuleServices::DropOntoCell(item, target);
    if (aside) DropRuleServices::SlideOntoCell(occupant, target->transform(), aside);
    SelectItem(item);
    event.otherItemId = occupant->ItemId();
    event.otherCell = aside;
    pending_.emplace_back(std::move(event));
    SaveBoard();
    return true;
}

// Trades places between the item and the occupant. An item whose holder is not a Cell has no place
// to offer, and the cast to Cell then gives null.
bool BoardManager::SwapWith(Cell* target, BaseItem* item, DropEvent& event) {
    BaseItem* occupant = target ? target->BaseItem() : nullptr;
    Cell* oldCell = dynamic_cast<Cell*>(item->MyCell());
    if (!occupant || !oldCell) return false;
    // The occupant was read above because from here on the target answers with the dropped item.
    target->AddItem(item);
    oldCell->AddItem(occupant);
    DropRuleServices::SlideOntoCell(item, nullptr, target);
    DropRuleServices::SlideOntoCell(occupant, target->transform(), oldCell);
    SelectItem(item);
    event.otherItemId = occupant->ItemId();
    event.otherCell = oldCell;
    pending_.emplace_back(std::move(event));
    SaveBoard();
    return true;
}

// ---- Spawn ----

BaseItem* BoardManager::Spawn(const std::string& itemId, Cell* from, SpawnSource source, ItemType type,
                              BoardWrite write, SpawnTracking tracking) {
    // ItemType::None lets the factory choose by item id alone and plays the spawn effect on
    // arrival; a given type is passed on to the factory and plays none.
    BaseItem* item = type == ItemType::None ? PlaceAtNearestCell(itemId, from) : PlaceAtNearestCell(itemId, type, from);
    if (!item) return nullptr;
    // Without BoardWrite::Now the event waits for the next SaveBoard. Three spawns of which only
    // the last writes give one write, followed by three signals in spawn order.
    pending_.emplace_back(SpawnEvent{source, itemId, from, dynamic_cast<Cell*>(item->MyCell()), item, tracking});
    if (write == BoardWrite::Now) SaveBoard();
    return item;
}

// ---- The board file ----

void BoardManager::SaveBoard() {
    // The signals follow the write, and they are raised even when there is no board store to write
    // to.
    if (auto* board = SavedBoard()) board->SaveBoardData();
    RaisePending();
}

void BoardManager::RaisePending() {
    // Taken first: a listener's own action (a merge's bubble) ends with a write of its own.
    std::vector<std::variant<MergeEvent, DropEvent, SpawnEvent>> events;
    // With the queue empty, an action taken by a listener queues and raises only its own event.
    // That nested event reaches its listeners before the remaining events of this list.
    events.swap(pending_);
    for (const auto& event : events) {
        std::visit(
            [this](const auto& happened) {
                using Event = std::decay_t<decltype(happened)>;
                // The last branch takes whatever is neither a merge nor a drop, so a type added to
                // the variant needs a branch of its own.
                if constexpr (std::is_same_v<Event, MergeEvent>)
                    onMerged.Invoke(happened);
                else if constexpr (std::is_same_v<Event, DropEvent>)
                    onDropped.Invoke(happened);
                else
                    onSpawned.Invoke(happened);
            },
            event);
    }
}

}  // namespace Orvyn::CoreGame
