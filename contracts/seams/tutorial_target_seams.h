#pragma once

#include <functional>
#include <vector>

#include "engine/world/layer_mask.h"
#include "persistence/gameplay/core_game_play_data.h"

namespace Engine {
class Canvas;
class Component;
class GameObject;
class Renderer;
class Transform;
struct PointerEventData;
}  // namespace Engine

namespace Orvyn::CoreGame {

class TutorialObject;

// What the tutorial's pointers and lifts need of the board, the orders, the task panel and
// the events, which land with their own subsystems. Each interface is mixed into the real
// component (so it is found through the component library, or on a target's object) and
// names the operations as that component names them.

using TutorialAction = std::function<void()>;

// A board item.
class IBaseItem {
public:
    virtual ~IBaseItem() = default;
    virtual Persistence::ItemType ItemType() const = 0;
    virtual int level() const = 0;
    // Its board cell's transform (what a highlighter or a hand points at).
    virtual Engine::Transform* cellTransform() const = 0;
    // Special items only: the timer variant.
    virtual bool IsTimerItem() const { return false; }
    // Generators and special items: the action of a second tap while selected.
    virtual void OnPointerSecondClick() {}
};

// A board cell, on the cell's object. (Named apart from the board's own ICell and
// IItemFrameHandler: two classes of one name in one namespace would share their type
// information, and a look-up by the one could answer with the other.)
class ITutorialCell {
public:
    virtual ~ITutorialCell() = default;
    virtual IBaseItem* baseItem() const = 0;
    bool IsEmpty() const { return baseItem() == nullptr; }
};

// The first live board items of a type.
class IBoardItemHandler {
public:
    virtual ~IBoardItemHandler() = default;
    virtual std::vector<IBaseItem*> GetBoardItemListByType(Persistence::ItemType type) const = 0;
};

// The board's drag-and-drop input.
class IBoardItemMoverInput {
public:
    virtual ~IBoardItemMoverInput() = default;
    virtual void OnPointerDown(Engine::PointerEventData& eventData) = 0;
    virtual void OnPointerUp(Engine::PointerEventData& eventData) = 0;
    virtual void OnBeginDrag(Engine::PointerEventData& eventData) = 0;
    virtual void OnDrag(Engine::PointerEventData& eventData) = 0;
    virtual void OnEndDrag(Engine::PointerEventData& eventData) = 0;
    virtual void SetDragLayer(Engine::LayerMask pickMask, Engine::LayerMask dropMask) = 0;
    virtual void ResetMask() = 0;
};

// The registry of item movers (the board root's and the tutorial's).
class IItemMoverHandler {
public:
    virtual ~IItemMoverHandler() = default;
    virtual IBoardItemMoverInput* GetBoardItemMover() const = 0;
};

// The item selection frame.
class ITutorialItemFrameHandler {
public:
    virtual ~ITutorialItemFrameHandler() = default;
    virtual IBaseItem* currentFramedItem() const = 0;
    virtual void SetSelectedFrame(IBaseItem* item) = 0;
};

// One order of the order strip.
class IBaseOrderView {
public:
    virtual ~IBaseOrderView() = default;
    virtual bool IsOrderComplete() const = 0;
    virtual Engine::Canvas* canvas() const = 0;
    virtual Engine::Transform* CompleteButtonTransform() const = 0;
    virtual void OnCompleteClicked() = 0;
    // The transforms of its order items, in order.
    virtual std::vector<Engine::Transform*> orderItems() const = 0;
    // Opens the item info popup for that order item.
    virtual void OnTutorialItemClick(int orderItemIndex) = 0;
};

// The order strip.
class IGameOrderStrip {
public:
    virtual ~IGameOrderStrip() = default;
    virtual std::vector<IBaseOrderView*> orderViews() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual void FocusOnOrder(Engine::Transform* order) = 0;
    virtual IBaseOrderView* GetTutorialOrderView() const = 0;
};

// The task panel of the map screen.
class ITaskView {
public:
    virtual ~ITaskView() = default;
    virtual Engine::Transform* taskButton() const = 0;
    virtual void OnTaskStartClick() = 0;
};

// A row of the item info popup's list of where the item can be obtained.
class IInfoHolder {
public:
    virtual ~IInfoHolder() = default;
    virtual Engine::Transform* rowTransform() const = 0;
    virtual void OnInfoButtonClick() = 0;
};

class IInfoPopup {
public:
    virtual ~IInfoPopup() = default;
    virtual IInfoHolder* GetObtainInfoHolderByIndex(int index) const = 0;
};

// The character gift (reward stack) view beside the board.
class ICharacterGiftStack {
public:
    virtual ~ICharacterGiftStack() = default;
    virtual void SetInteractable(bool interactable) = 0;
    virtual Engine::Canvas* orderCanvas() const = 0;
    // The renderers of its particle effects.
    virtual std::vector<Engine::Renderer*> effects() const = 0;
};

// The merge-mania bar on the home screen.
class IMergeManiaEventBarView {
public:
    virtual ~IMergeManiaEventBarView() = default;
    virtual Engine::Transform* barTransform() const = 0;
    virtual TutorialObject* tutorialObject() const = 0;
    virtual void OnMergeBarClick() = 0;
};

}  // namespace Orvyn::CoreGame
