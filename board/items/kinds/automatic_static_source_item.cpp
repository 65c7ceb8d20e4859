/*
 * Runs one coroutine that looks for a free neighbouring cell, releases an item from the bag, waits
 * out a gap and starts over. SetDataSO, StopTimer and OnExitStorage start it; StartTimer and
 * OnEnterStorage stop it, so the bag's cool-down and the gap never run from the same routine. A
 * tap releases through SpawnItem, which raises a flag that the waiting search picks up.
 */
#include "board/items/kinds/automatic_static_source_item.h"

#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/guidance/clock_template.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/timer.h"
#include "engine/loop/time.h"

namespace Orvyn::CoreGame {

void AutomaticStaticSourceItem::BuildTemplate(Engine::GameObject& root, AutomaticStaticSourceItem& item) {
    // It spends no energy, so its clock hands its place to no energy icon.
    item._timer = ClockTemplate::Add(&root, ClockTemplate::Effects::Closing);
    item._miniCoolDownTimer = ClockTemplate::Add(&root);
}

void AutomaticStaticSourceItem::AssignCell(ICell* cell) {
    StaticSimpleSourceItem::AssignCell(cell);
    _nearestCellList.clear();
    auto* own = dynamic_cast<Cell*>(cell);
    auto* board = own && ml() ? FindOne<BoardManager>() : nullptr;
    if (!board) return;
    // The ring, starting above and going round counter-clockwise.
    static constexpr std::int32_t kRing[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};
    // The order is the priority, as GetEmptyCell takes the first free one: from row 3, column 4 it
    // tries (2,4), then (2,3). Positions where the board has no cell are left out.
    for (const auto& step : kRing)
        if (Cell* near = board->GetSellByRowAndColumn(own->rowIndex + step[0], own->columnIndex + step[1]))
            _nearestCellList.emplace_back(near);
}

Cell* AutomaticStaticSourceItem::GetEmptyCell() const {
    for (const Engine::Ref<Cell>& cell : _nearestCellList)
        if (cell && cell->IsEmpty()) return cell.get();
    return nullptr;
}

void AutomaticStaticSourceItem::SetDataSO(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    StaticSimpleSourceItem::SetDataSO(asset);
    StartAutoSpawn();
}

void AutomaticStaticSourceItem::StartAutoSpawn() {
    if (autoSpawn_ || !gameObject()->activeInHierarchy()) return;
    // A routine stopped in mid-gap never reaches its own EndMiniCool; without this reset
    // _isInMiniCool would stay true and CanSpawnItem would refuse every release.
    EndMiniCool();
    autoSpawn_ = StartCoroutine(AutoSpawn(++generation_));
}

void AutomaticStaticSourceItem::StopAutoSpawn() {
    ++generation_;
    if (autoSpawn_) StopCoroutine(autoSpawn_);
    autoSpawn_ = {};
    EndMiniCool();
}

void AutomaticStaticSourceItem::EndMiniCool() {
    _isInMiniCool = false;
    if (_miniCoolDownTimer) _miniCoolDownTimer->HideTimerFx();
}

Engine::Routine AutomaticStaticSourceItem::AutoSpawn(std::uint32_t generation) {
    _canAutoSpawn = false;
    co_await Engine::WaitForSeconds(1.0f);
    _canAutoSpawn = true;
    const Engine::WaitForSeconds search(kSearchSeconds);
    while (true) {
        for (bool first = true;; first = false) {
            // A tap released an item while this search was waiting, so the search ends without a
            // second release and the gap follows the tap.
            if (!first && _isForceQuitFindCell) {
                _isForceQuitFindCell = false;
                break;
            }
            Cell* cell = GetEmptyCell();
            if (cell && CanSpawnItem()) {
                auto* board = FindOne<BoardManager>();
                // Releasing into the cell kept for undoing a sale ends the undo offer.
                if (board && board->RemovedItemCell() == cell)
                    if (auto* bar = FindOne<ItemInfoView>()) bar->SetDefaultView();
                // The base version is named because this class's override would raise
                // _isForceQuitFindCell, and the routine's own release would then cut short a later
                // search.
                StaticSimpleSourceItem::SpawnItem();
                // The release may have emptied the bag and stopped this routine.
                if (generation != generation_) co_return;
                break;
            }
            co_await search;
        }
        const AutomaticSourceItemDataSO* data = AutomaticData();
        const float gap = data ? static_cast<float>(data->itemSpwanTime) : 0.0f;
        _isInMiniCool = true;
        if (_miniCoolDownTimer) _miniCoolDownTimer->ShowTimer();
        // A gap of 0 skips the loop and with it the division. The last value shown can pass 1:
        // with a gap of 5, 4.99 + 0.02 seconds gives 1.002.
        for (float elapsed = 0; elapsed < gap;) {
            co_await Engine::NextFrame{};
            elapsed += Engine::Time::deltaTime();
            if (_miniCoolDownTimer) _miniCoolDownTimer->UpdateValue(elapsed / gap);
        }
        EndMiniCool();
    }
}

void AutomaticStaticSourceItem::OnPointerSecondClick() {
    // Besides record_.canSpawn being false, this refuses taps during the gap and in the first
    // second of a new routine.
    if (!CanSpawnItem()) {
        Toast(UI::MessageType::Recharging);
        return;
    }
    if (RefuseWhenBoardFull()) return;
    SpawnItem();
}

void AutomaticStaticSourceItem::SpawnItem() {
    _isForceQuitFindCell = true;
    if (_miniCoolDownTimer) _miniCoolDownTimer->HideTimerFx();
    StaticSimpleSourceItem::SpawnItem();
}

void AutomaticStaticSourceItem::StartTimer() {
    StopAutoSpawn();
    StaticSimpleSourceItem::StartTimer();
}

void AutomaticStaticSourceItem::StopTimer() {
    StaticSimpleSourceItem::StopTimer();
    // A tap that empties the bag stops the routine before it can consume the flag; left set, the
    // flag would end a search of the next routine without a release.
    _isForceQuitFindCell = false;
    StartAutoSpawn();
}

void AutomaticStaticSourceItem::OnStartDrag() {
    // This blocks releases but does not stop the routine: a gap already running keeps counting
    // during the drag.
    _canAutoSpawn = false;
    StaticSimpleSourceItem::OnStartDrag();
}

void AutomaticStaticSourceItem::OnEndDrag() {
    _canAutoSpawn = true;
    StaticSimpleSourceItem::OnEndDrag();
}

void AutomaticStaticSourceItem::OnEnterStorage() {
    StaticSimpleSourceItem::OnEnterStorage();
    StopAutoSpawn();
}

void AutomaticStaticSourceItem::OnExitStorage() {
    StaticSimpleSourceItem::OnExitStorage();
    StartAutoSpawn();
}

}  // namespace Orvyn::CoreGame
