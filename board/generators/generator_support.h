#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "board/items/base_core_item.h"
#include "engine/scene/game_object.h"
#include "foundation/values/reward_records.h"
#include "ui/toasts/message_type.h"

namespace Orvyn::CoreGame {

class Cell;
class Timer;

// What the three generator kinds do alike: the parts of a tap, the sale and deletion with their
// undo, the wrong drop, the skip price and the clock on the item's template. Every helper does
// nothing where the board it needs is missing (an item made without a scene library).
struct GeneratorSupport {
    // The stored time stamp of the game clock's current UTC time.
    static double Now();
    // Whole seconds from the stored time stamp to now, truncated; a stamp of 0 (never set) or
    // one far off stays within a billion seconds either way, so the callers' sums cannot overflow.
    static std::int32_t SecondsSince(double stamp);
    // Whole started minutes of the seconds left: 0 for 0, 1 for 1 to 60, 2 for 61 and so on.
    static std::int32_t SkipMinutes(std::int32_t seconds);
    // The name analytics give the item type ("Source", "Breakable").
    static std::string ItemTypeName(ItemType type);

    static Cell* CellOf(const BaseItem& item);
    static bool IsSelected(const BaseItem& item);
    // The item's record into its cell, then the board's file (through the board's one writer,
    // which ends the tap's spawn).
    static void SaveItemAndBoard(BaseItem& item);
    static void SaveBoard(const BaseItem& item);
    static void Toast(const BaseItem& item, UI::MessageType message);
    static void PlaySpawnSound(const BaseItem& item);

    // No empty cell: the GridFull toast at the item and the board's shake, and true.
    static bool RefuseWhenBoardFull(const BaseItem& item);
    // The energy taken from the store with the counters updated; false when it could not be.
    static bool SpendEnergy(const BaseItem& item, std::int32_t cost);
    // The spawn-by-energy task, for the features that count spent energy.
    static void RaiseSpawnByEnergy(std::int32_t cost, Cell* cell);
    // The board's spawn of the item from the generator's cell into the nearest empty one; the
    // caller ends the tap with SaveItemAndBoard or SaveBoard, the one write of the tap.
    static void DropNearby(const BaseItem& item, const std::string& itemId, Cell* from);
    static void ReportSpawn(const BaseItem& item, const std::string& itemId);
    static void StopMergeHints(const BaseItem& item);

    // The bar's delete or sell button; with askRegistry only while another item of the chain
    // stands above it (a sale must not end the chain's last generator).
    static void SetSellOrDeleteButton(BaseCoreItem& item, const Foundation::RewardData& sellingCost, bool askRegistry,
                                      std::function<void()> onSell, std::function<void()> onDelete);
    // The sale or deletion that the info bar can still undo; the item is destroyed.
    static void RemoveForUndo(BaseCoreItem& item, const Foundation::RewardData& sellingCost, bool sold, bool stopHints);
    static void UndoSale(BaseItem& item, const Foundation::RewardData& sellingCost);
    static void UndoDelete(BaseItem& item);
    // Back to its cell; lifted out of the storage bar, back to its slot.
    static void WrongDrop(BaseItem& item);

    // Asks the store for the price; the answer runs first with whether it was paid.
    static void PaySkip(const BaseItem& item, const Foundation::RewardData& price, std::function<void(bool)> answer);
    // The failed skip's shop-open location.
    static void RecordSkipShopOpen(const BaseItem& item);
    static void ReportSkipSink(const BaseItem& item, const Foundation::RewardData& price);

    static constexpr const char* kClockSprite = "board/cooldown_clock";
    static constexpr const char* kEnergySprite = "items/Energy";

    // What a clock does as it goes: vanish at once, play its closing effect, or also hand its
    // place to the pulsing energy icon of a generator that is ready for a tap.
    enum class ClockEffects { None, Closing, ClosingAndEnergy };

    // The clock a generator's template shows while it cools down: a hidden child of the root,
    // an hourglass in the item's upper corner, drawn above the item.
    static Timer* AddClock(Engine::GameObject* root, ClockEffects effects = ClockEffects::None);
};

}  // namespace Orvyn::CoreGame
