#pragma once

// The info bar's delete button and its undo. Declared outside the game's namespaces, as the game has it.
class IDeleteable {
public:
    virtual ~IDeleteable() = default;
    virtual void OnDeleteItem() = 0;
    virtual void OnUndoDeleteItem() = 0;
};
