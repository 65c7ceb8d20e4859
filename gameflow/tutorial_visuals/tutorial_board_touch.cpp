/*
 * Lets a tutorial step guide touches on the board. TutorialItemLayerController moves an item and
 * its drop place to another layer and narrows the mover's masks, until ResetItemLayer undoes both.
 * TutorialItemMovementHandler passes drags from a highlighter to the mover and turns a release
 * without a drag into a tap on the framed item. TutorialItemSelectionHandler frames a cell's item
 * directly. Board, mover and frame are reached through interfaces, and a part that is not found is
 * skipped.
 */
#include "gameflow/tutorial_visuals/tutorial_board_touch.h"

#include <bit>
#include <cstdint>

#include "contracts/seams/tutorial_target_seams.h"
#include "engine/core/log.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/game_object.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

// A null transform quietly gives no cell; a transform without a cell component is logged, as a
// likely setup mistake.
ITutorialCell* CellOf(const Engine::Transform* transform) {
    ITutorialCell* cell = transform ? transform->gameObject()->GetComponent<ITutorialCell>() : nullptr;
    if (transform && !cell) Engine::Log::Warning("Tutorial: " + transform->gameObject()->name() + " is not a board cell");
    return cell;
}

// The item interface does not lead to its object, so the cast goes sideways to the component that
// implements it.
Engine::GameObject* ObjectOf(const IBaseItem* item) {
    const auto* component = dynamic_cast<const Engine::Component*>(item);
    return component ? component->gameObject() : nullptr;
}

}  // namespace

int TutorialItemLayerController::LayerOf(Engine::LayerMask mask) {
    const auto bits = static_cast<std::uint32_t>(mask.value);
    // Mask 160 has bits 5 and 7 set: 24 leading zeros, so 31 - 24 = 7. An empty mask has 32
    // leading zeros and would give -1, hence the separate 0.
    return bits == 0 ? 0 : 31 - std::countl_zero(bits);
}

void TutorialItemLayerController::SetCellTransform(Engine::Transform* cell) { _dragCell = CellOf(cell); }

// Puts the item and the drop place on the same layer, taken from _dragLayerMask; _dropLayerMask
// only goes to the mover. Call ResetItemLayer before lifting the same objects again, or the
// tutorial's layer is saved as their default.
void TutorialItemLayerController::SetItemLayer() {
    const int layer = LayerOf(_dragLayerMask);
    const ITutorialCell* cell = _dragCell.get();
    if (Engine::GameObject* item = cell ? ObjectOf(cell->baseItem()) : nullptr) {
        _dragObject = item;
        _dragDefaultLayer = item->layer();
        item->SetLayer(layer);
    }
    if (Engine::GameObject* drop = _dropPlace.get()) {
        _dropObject = drop;
        _dropDefaultLayer = drop->layer();
        drop->SetLayer(layer);
    }
    const IItemMoverHandler* movers = UI::FindSceneService<IItemMoverHandler>();
    if (IBoardItemMoverInput* mover = movers ? movers->GetBoardItemMover() : nullptr)
        mover->SetDragLayer(_dragLayerMask, _dropLayerMask);
}

void TutorialItemLayerController::ResetItemLayer() {
    // Uses the object remembered at the lift and not the cell's item, because the drag may have
    // put another item, or none, in that cell by now.
    if (Engine::GameObject* item = _dragObject.get()) item->SetLayer(_dragDefaultLayer);
    if (Engine::GameObject* drop = _dropObject.get()) drop->SetLayer(_dropDefaultLayer);
    _dragObject.reset();
    _dropObject.reset();
    const IItemMoverHandler* movers = UI::FindSceneService<IItemMoverHandler>();
    if (IBoardItemMoverInput* mover = movers ? movers->GetBoardItemMover() : nullptr) mover->ResetMask();
}

void TutorialItemMovementHandler::OnEnable() {
    const IItemMoverHandler* movers = UI::FindSceneService<IItemMoverHandler>();
    // Looked up once per enable. With no open board the reference keeps its earlier value.
    if (IBoardItemMoverInput* mover = movers ? movers->GetBoardItemMover() : nullptr) _boardItemMover = mover;
}

bool TutorialItemMovementHandler::IsOverSelf(const Engine::PointerEventData& eventData) const {
    const Engine::GameObject* over = eventData.pointerCurrentRaycast.gameObject.get();
    // A hit on a child of the highlighter counts as the highlighter; a ray that hits nothing
    // counts as outside.
    return over && (over == gameObject() || over->transform()->IsChildOf(transform()));
}

void TutorialItemMovementHandler::OnPointerDown(Engine::PointerEventData& eventData) {
    _onMouseDown.Invoke();
    if (IBoardItemMoverInput* mover = _boardItemMover.get()) mover->OnPointerDown(eventData);
}

void TutorialItemMovementHandler::OnBeginDrag(Engine::PointerEventData& eventData) {
    isDragging = true;
    if (IBoardItemMoverInput* mover = _boardItemMover.get()) mover->OnBeginDrag(eventData);
    // The position OnDrag falls back to when the pointer leaves the highlighter.
    itemOldPosition = eventData.position;
}

void TutorialItemMovementHandler::OnDrag(Engine::PointerEventData& eventData) {
    IBoardItemMoverInput* mover = _boardItemMover.get();
    if (!mover) return;
    if (IsOverSelf(eventData)) {
        mover->OnDrag(eventData);
        return;
    }
    // Leaving the highlighter ends the drag where it began, so the item goes back.
    eventData.position = itemOldPosition;
    mover->OnEndDrag(eventData);
}

void TutorialItemMovementHandler::OnEndDrag(Engine::PointerEventData& eventData) {
    if (IBoardItemMoverInput* mover = _boardItemMover.get()) mover->OnEndDrag(eventData);
    _onEndDrag.Invoke();
    // Cleared only here, so a release that comes while the drag is still on is not taken for a
    // tap.
    isDragging = false;
}

// Without a drag, the release selects the framed item again, and an item of type Source or Special
// also gets its second click. _onTap fires for a framed item of any type, but not when nothing is
// framed; _onMouseUp fires in every case, after the tap.
void TutorialItemMovementHandler::OnPointerUp(Engine::PointerEventData&) {
    if (!isDragging) {
        ITutorialItemFrameHandler* frame = UI::FindSceneService<ITutorialItemFrameHandler>();
        if (IBaseItem* item = frame ? frame->currentFramedItem() : nullptr) {
            frame->SetSelectedFrame(item);
            const Persistence::ItemType type = item->ItemType();
            if (type == Persistence::ItemType::Source || type == Persistence::ItemType::Special) item->OnPointerSecondClick();
            _onTap.Invoke();
        }
    }
    _onMouseUp.Invoke();
}

void TutorialItemSelectionHandler::SetTransform(Engine::Transform* cell) { highlightedItemCell = CellOf(cell); }

void TutorialItemSelectionHandler::SelectItem() {
    // The item is read now and not in SetTransform, so whatever lies in the cell at this moment is
    // selected.
    const ITutorialCell* cell = highlightedItemCell.get();
    IBaseItem* item = cell ? cell->baseItem() : nullptr;
    ITutorialItemFrameHandler* frame = UI::FindSceneService<ITutorialItemFrameHandler>();
    if (item && frame) frame->SetSelectedFrame(item);
}

}  // namespace Orvyn::CoreGame
