#pragma once

// The info bar's sell button and its undo. Declared outside the game's namespaces, as the game has it.
class ISellableItem {
public:
    virtual ~ISellableItem() = default;
    virtual void OnSellItem() = 0;
    virtual void OnUndoSellItem() = 0;
};
