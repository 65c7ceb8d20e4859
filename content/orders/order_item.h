#pragma once

#include <functional>
#include <string>

namespace Orvyn::CoreGame::OrderSystem {

// One requested item slot of an order: whether the board currently covers it. The slot's view
// binds itself as the one callback.
class OrderItem {
public:
    using ReadyAction = std::function<void(bool)>;

    std::string itemId;
    bool isReady = false;
    // Set directly by the slot views when they bind to the slot.
    ReadyAction _onItemReady;

    explicit OrderItem(std::string id) : itemId(std::move(id)) {}

    // Callers only call this on a change, so the view is told even when the flag is the same.
    void UpdateItemState(bool ready) {
        isReady = ready;
        if (_onItemReady) _onItemReady(ready);
    }
    // Replaces, not adds: a slot has one view.
    void RegisterOnItemReady(ReadyAction action) { _onItemReady = std::move(action); }
    // std::function cannot be compared, so the slot forgets whatever view it had.
    void UnRegisterOnItemReady() { _onItemReady = nullptr; }
};

}  // namespace Orvyn::CoreGame::OrderSystem
