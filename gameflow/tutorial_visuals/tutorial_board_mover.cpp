/*
 * Forwards pointer events and layer masks to the BoardItemMover that exists at the moment of each
 * call. The forwarding class stays private to this code: AddTo creates it on a child object and
 * returns it as a plain CustomBehaviour, and users reach it through IItemMoverHandler and
 * IBoardItemMoverInput. When Mover finds nothing, a call is dropped silently.
 */
#include "gameflow/tutorial_visuals/tutorial_board_mover.h"

#include "board/input/board_item_mover.h"
#include "board/input/item_mover_handler.h"
#include "contracts/seams/tutorial_target_seams.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

namespace {

// The board root (and its mover) is made anew each time the board opens, so the mover is
// looked up on every call.
class TutorialBoardMover : public KestrunFramework::CustomBehaviour,
                           public IItemMoverHandler,
                           public IBoardItemMoverInput {
public:
    // Itself while a board is open, none otherwise.
    IBoardItemMoverInput* GetBoardItemMover() const override {
        // Hands out this forwarder and not the mover itself, so a caller that keeps the pointer
        // across a reopened board still reaches the new mover. The cast is needed because the
        // method is const while the returned interface is not.
        return Mover() ? const_cast<TutorialBoardMover*>(this) : nullptr;
    }

    void OnPointerDown(Engine::PointerEventData& eventData) override {
        if (BoardItemMover* mover = Mover()) mover->OnPointerDown(eventData);
    }
    void OnPointerUp(Engine::PointerEventData& eventData) override {
        if (BoardItemMover* mover = Mover()) mover->OnPointerUp(eventData);
    }
    void OnBeginDrag(Engine::PointerEventData& eventData) override {
        if (BoardItemMover* mover = Mover()) mover->OnBeginDrag(eventData);
    }
    void OnDrag(Engine::PointerEventData& eventData) override {
        if (BoardItemMover* mover = Mover()) mover->OnDrag(eventData);
    }
    void OnEndDrag(Engine::PointerEventData& eventData) override {
        if (BoardItemMover* mover = Mover()) mover->OnEndDrag(eventData);
    }
    void SetDragLayer(Engine::LayerMask pickMask, Engine::LayerMask dropMask) override {
        if (BoardItemMover* mover = Mover()) mover->SetDragLayer(pickMask, dropMask);
    }
    void ResetMask() override {
        if (BoardItemMover* mover = Mover()) mover->ResetMask();
    }

private:
    // Null at either step, no handler or no BoardItemMover in it, counts as no open board. The
    // result must not be stored, since the next board brings another mover.
    BoardItemMover* Mover() const {
        const auto* movers = ml() ? FindOne<ItemMoverHandler>() : nullptr;
        return movers ? movers->GetMover<BoardItemMover>() : nullptr;
    }
};

}  // namespace

KestrunFramework::CustomBehaviour* TutorialBoardMovers::AddTo(Engine::GameObject* services, const char* name) {
    // The name serves twice, as the child object's name and as the component's id.
    auto* component = Engine::GameObject::Create(name, services->transform())->AddComponent<TutorialBoardMover>();
    component->id = KestrunFramework::ComponentId(name);
    return component;
}

}  // namespace Orvyn::CoreGame
