#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/bubbles/bubble_data_so.h"
#include "board/bubbles/bubble_probability_data_so.h"
#include "board/items/base_item.h"
#include "board/items/kinds/bubble_item.h"
#include "board/items/kinds/special_item.h"
#include "contracts/neighbours/board_services.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"

namespace Orvyn::CoreGame {

// The registry of the main board's live items, in order of registration. Items join from
// their own Init or LoadItem and leave when they are destroyed, sold, deleted, served or put
// into the storage bar; the storage lists what it holds itself. Nothing here is saved except
// the bubble counter.
//
// Handles, so an item destroyed without leaving reads as none and is skipped by every query.
// One on the main board, found through the component library. Main thread only.
class ItemHandler : public KestrunFramework::CustomBehaviour, public IItemHandler {
public:
    // A notification slot; nothing in the game raises it.
    Engine::OwnedSignal<ItemHandler> OnItemAddOnBoard;

    // The bubbles the player has bought, kept by the bubble logic.
    Foundation::PersistantVariable<std::int32_t> _bubbleBlastCountPrefs{"BubbleBlastCount", 0};

    // ---- Inputs of the bubble spawn check, set by the scene builder and the level ----
    std::int32_t minGameplayLevelRequiredToSpawnBubble = 0;
    std::int32_t maxBubbleSpawn = 0;
    // The price steps in ascending order of maxBlastedBubble; at least one.
    std::vector<Engine::Ref<BubbleDataSO>> bubbleDataSOs;
    Engine::Ref<BubbleProbabilityDataSO> bubbleProbabilityDataSO;
    // The rolls' source; the engine's unless a test sets one.
    Engine::RandomSource* randomSource = nullptr;

    static constexpr double kDestroyItemGap = 0.07;

    void AddItem(BaseItem* item);
    void RemoveItem(const BaseItem* item);
    const std::vector<Engine::Ref<BaseItem>>& GetBoardItems() const { return _baseItemList; }
    BaseItem* GetBoardItemByType(ItemType type) const;
    std::vector<Engine::Ref<BaseItem>> GetBoardItemListByType(ItemType type) const;
    // The first item of the chain that is neither wrapped nor boxed.
    BaseItem* GetItemByCategoryId(const std::string& categoryId) const;
    static bool IsValidItemType(ItemType type) { return type != ItemType::Wrapped && type != ItemType::Box; }
    bool IsAnySourceItemAvailableForCategory(const std::string& categoryId) const;
    std::int32_t GetItemCountByItemId(const std::string& itemId) const;
    std::int32_t GetItemCountByItemId(const std::string& itemId, const std::set<ItemType>& excludedTypes) const;

    // Each matching item: green background off, cell emptied without a record, item destroyed.
    void RemoveItemByItemId(const std::string& itemId);
    void RemoveItemByCategoryId(const std::string& categoryId);

    // Whether the board or the storage bar holds another item of the item's chain (neither
    // wrapped nor boxed) above its level, or, for the chain's last item, a second one of it.
    bool CheckIsHigherItemOfChainOnGrid(const BaseItem* item) const;

    // Whether a chest other than `ignore`, on the board or in the storage bar, counts down.
    bool IsAnyTimerSpecialItemOpening(const SpecialItem* ignore) const;
    static bool IsAnyTimerSpecialItemOpening(const std::vector<Engine::Ref<BaseItem>>* items,
                                             const SpecialItem* ignore);

    // IItemHandler: the bubble cap of the level's spawn configuration (0 without one).
    void OnLevelChange(std::int32_t level) override;

    // Clears the whole board, one item each kDestroyItemGap seconds; run it on this component.
    Engine::Routine DestroyAllGridItems();

    // 0 on the day of the first start (and without a time handler).
    std::int32_t GetDaysSinceInstall() const;
    bool IsPayingUser() const;

    // The chains of the items the open orders wait for, each once in order of first need;
    // "Sea Food" brings "Kitchen Equipments" and "Beverages" brings "Crockeries".
    std::vector<std::string> GetBubbleItemSpawnCategoryList() const;
    bool CanBubbleSpawnForThisItem(const std::string& categoryId) const;

    // ---- Bubbles (item_handler_bubbles.cpp) ----
    // The unlock level and the level's cap from the spawn configuration; from now on every
    // merge on the main board is checked for a bubble.
    void Start() override;
    // After a merge made lastSpawnItem in the cell: the conditions, the roll, then a bubble of
    // it flies from the cell to the nearest free one (a spawn of its own, which writes the board).
    void CheckForBubbleSpawn(const std::string& lastSpawnItem, Cell* lastItemSpawnedcell);
    bool CanBubbleItemSpawn(const BaseItemDataSO& asset) const;
    bool CheckForBubbleSpawnChance(const BaseItemDataSO& asset) const;
    bool CheckForBubbleAdChance(const BaseItemDataSO& asset) const;
    std::int32_t GetBubbleSOIndexBasedOnBlastBubble() const;
    // Entry level - 1 of the current step's prices; none without steps or prices. A level past
    // the table pays the table's last price.
    std::optional<Foundation::RewardData> GetBubbleUnlockCostByTier(std::int32_t level) const;
    std::optional<Foundation::RewardData> GetBubblePopCostByTier(std::int32_t level) const;
    void UpdatedBubbleBlastCount();
    std::int32_t BubbleBlastCount() const { return _bubbleBlastCountPrefs.Value(); }

    // Every bubble item of the scene library.
    const KestrunFramework::TypeLookUp::List<BubbleItem>& BubbleItems() const { return FindAll<BubbleItem>(); }

private:
    // Empties the cells of the matching items and destroys them, stepping back after each so
    // that no item is skipped while the list shrinks.
    template <class Match>
    void RemoveMatching(Match&& match);
    std::vector<Engine::Ref<BaseItem>> StorageItems() const;
    // A uniform integer from 0 to 99 against the percentage, logged under the check's name.
    bool Roll(const char* check, std::int32_t percentage) const;
    std::int32_t CurrentCoreLevel() const;

    std::vector<Engine::Ref<BaseItem>> _baseItemList;
};

}  // namespace Orvyn::CoreGame
