#pragma once

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// The core board and its items, as the start-up, the level fan-out and the merge board root
// use them. The sprite table, the item registry, the board manager and the item factory are
// built (board/grid/) and have no placeholder: their callers find them in the scene library.

// Registers the item sprites; once, before any view draws an item icon.
class ISpriteHandler {
public:
    virtual ~ISpriteHandler() = default;
    virtual void Init() = 0;
};

// Loads the bubble-advert counters. Built (board/bubbles/): the start-up finds it in the scene
// library.
class IBubbleAdController {
public:
    virtual ~IBubbleAdController() = default;
    virtual void Init() = 0;
};

// Builds the item-discovery lookup and its book view. Built (board/guidance/discovery_handler):
// the game manager finds it in the scene library.
class IDiscoveryHandler {
public:
    virtual ~IDiscoveryHandler() = default;
    virtual void Init() = 0;
    // The home screen's dot: an item waits to be seen in the discovery book.
    virtual bool IsAnyItemDiscoverd() const = 0;
};

// Sets the board's bubble cap for the new core level.
class IItemHandler {
public:
    virtual ~IItemHandler() = default;
    virtual void OnLevelChange(std::int32_t level) = 0;
};

// The board manager, which rebuilds the main board from the saved cells. (Its interface is
// not called IBoardManager: that name belongs to the open-board contract of the board roots.)
class IMainBoardManager {
public:
    virtual ~IMainBoardManager() = default;
    virtual void Init() = 0;
};

// The item factory's initialisation hook.
class IItemsFactory {
public:
    virtual ~IItemsFactory() = default;
    virtual void Init() = 0;
};

// Starts the idle merge-hint loop. Built (board/guidance/): the board root finds it in the
// scene library.
class IItemMergeHintManager {
public:
    virtual ~IItemMergeHintManager() = default;
    virtual void Init() = 0;
};

// The board's drag-and-drop mover: remembers its default masks and clears the selection. Built
// (board/input/): the board root finds it in the scene library.
class IBoardItemMover {
public:
    virtual ~IBoardItemMover() = default;
    virtual void Init() = 0;
};

// The gift stack beside the board: shows the current stack. Built (board/guidance/): the
// board root finds it in the scene library.
class ICharacterGiftView {
public:
    virtual ~ICharacterGiftView() = default;
    virtual void Init() = 0;
    // What a popup that fills the gift queue asks: show the box before its flights, take taps
    // or not while they run, and show the queue's top when gifts were queued without a flight.
    virtual void EnableGift() = 0;
    virtual void SetInteractable(bool status) = 0;
    virtual void SetLatestGiftAccordingToData() = 0;
};

// Fits the merge-board camera to the board, then calls the action. Built (board/camera/): the
// board root finds it in the scene library.
class ICoreGameCameraHelper {
public:
    virtual ~ICoreGameCameraHelper() = default;
    virtual void SetSize(NeighbourAction onFitted) = 0;
};

}  // namespace Orvyn::CoreGame
