#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/items/base_item.h"
#include "engine/core/ref.h"
#include "engine/json/ordered_map.h"
#include "foundation/component/component_id.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The items orders can take, grouped by item id, oldest first. For each id it keeps whether an
// open order wants it and tells the id's items whether to look ready. Items join from their
// Init and leave when they leave the board; nothing is saved.
//
// One on the main board, found through the component library. Main thread only.
class ServableItemHandler : public KestrunFramework::CustomBehaviour {
public:
    enum class ItemOrderState : std::int32_t {
        None = 0,
        // An open order asks for the id and items of it exist.
        InOrder = 1,
        NotInOrder = 2,
    };

    struct ItemData {
        std::vector<Engine::Ref<BaseItem>> baseItems;
        ItemOrderState orderState = ItemOrderState::None;

        std::int32_t Quantity() const { return static_cast<std::int32_t>(baseItems.size()); }
    };

    // By item id, in the order ids were first registered.
    Engine::OrderedMap<std::string, ItemData> _servableItems;

    // The item must be servable; others are logged and left out.
    void AddToServableItemList(BaseItem* item);
    void RemoveFromServableItemList(const BaseItem* item);

    // Asks the orders again and shows the answer on the id's items; nothing for an unknown id.
    void CheckAndSyncItemState(const std::string& itemId);
    // The same for each id, then the storage bar is refreshed.
    void CheckAndSyncItemState(const std::vector<std::string>& itemIds);
    void CheckAndSyncItemState(const std::vector<KestrunFramework::ComponentId>& itemIds);
    // Shows the state already kept, without asking the orders.
    void SyncItemState(const std::string& itemId);
    void SyncItemState(const std::vector<std::string>& itemIds);
    void SetItemsInOrder(const std::string& itemId);
    std::int32_t GetItemQuantityById(const std::string& itemId) const;

    // Takes the oldest item of the id out of the list for an order, clearing the selection
    // when it is on that item; none (logged) when the id has no item.
    BaseItem* OnItemServe(const std::string& itemId);

    // One id per registered item, ids in registration order.
    std::vector<std::string> GetAllServableItems() const;

private:
    void Recompute(const std::string& itemId, ItemData& data);
    static void Sync(const ItemData& data);
};

}  // namespace Orvyn::CoreGame
