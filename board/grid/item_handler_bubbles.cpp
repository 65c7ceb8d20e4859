/*
 * Decides after a merge whether a bubble with a copy of the merged item appears, and works out
 * what bubbles cost. Start reads the level limits and subscribes to the board's merges; each merge
 * then passes the fixed conditions, a percentage roll and a search for a free cell before the
 * board is asked to spawn. Prices depend on the saved count of bought bubbles, which picks a price
 * step, and on the item's level, which picks the entry in it.
 */
#include <algorithm>

#include "board/bubbles/bubble_ad_controller.h"
#include "board/bubbles/bubble_spawn_config.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/grid/item_handler.h"
#include "engine/core/log.h"
#include "foundation/conditions/i_core_game_level_source.h"

namespace Orvyn::CoreGame {

namespace {

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void ItemHandler::Start() {
    if (!ml()) return;
    if (const auto* config = FindOne<BubbleSpawnConfig>())
        minGameplayLevelRequiredToSpawnBubble = config->GetUnlockAtLevel();
    // Sets the cap for the level already in play, without waiting for the next level change.
    OnLevelChange(CurrentCoreLevel());
    if (auto* board = FindOne<BoardManager>())
        board->onMerged.Add(
            this, [this](const MergeEvent& merge) { CheckForBubbleSpawn(merge.mergedItemId, merge.cell.get()); });
}

std::int32_t ItemHandler::CurrentCoreLevel() const {
    const auto* levels = ml() ? FindOne<Foundation::ICoreGameLevelSource>() : nullptr;
    // Without a level source the player counts as being on level 1.
    return levels ? levels->CurrentCoreGameLevel() : 1;
}

bool ItemHandler::CanBubbleItemSpawn(const BaseItemDataSO& asset) const {
    if (CurrentCoreLevel() < minGameplayLevelRequiredToSpawnBubble) return false;
    if (asset.IsMaxLevel() || !asset.bubbleData.canBubbleGenerate) return false;
    if (!CanBubbleSpawnForThisItem(asset.categoryId.stringId)) return false;
    if (auto* ads = FindOne<BubbleAdController>(); ads && !ads->CanSpawnBubbleForTier(asset.level)) return false;
    const std::vector<Engine::Ref<BaseItem>> bubbles = GetBoardItemListByType(ItemType::Bubble);
    // Reaching the cap is enough to refuse: with a cap of 2, a third bubble is turned down.
    if (static_cast<std::int32_t>(bubbles.size()) >= maxBubbleSpawn) return false;
    // Two bubbles of the same item may not stand on the board together.
    return std::none_of(bubbles.begin(), bubbles.end(), [&asset](const Engine::Ref<BaseItem>& bubble) {
        return bubble && bubble->ItemId() == asset.itemId.stringId;
    });
}

bool ItemHandler::Roll(const char* check, std::int32_t percentage) const {
    Engine::RandomSource& random = randomSource ? *randomSource : Engine::Random::Source();
    // The upper bound is exclusive, so a percentage of 30 passes on the 30 values 0 to 29, 0 never
    // passes and 100 always does.
    const std::int32_t roll = random.Range(0, 100);
    const bool passed = roll < percentage;
    Engine::Log::Info(std::string(check) + " :: " + std::to_string(roll) + " < " + std::to_string(percentage) +
                      " :: " + TrueOrFalse(passed));
    return passed;
}

bool ItemHandler::CheckForBubbleSpawnChance(const BaseItemDataSO& asset) const {
    // Without the probability asset the answer is no, and no random number is drawn.
    if (!bubbleProbabilityDataSO) return false;
    return Roll("CheckForBubbleSpawnChance",
                bubbleProbabilityDataSO->GetBubbleSpawnProbabilityData(GetDaysSinceInstall(), IsPayingUser(),
                                                                       asset.level));
}

bool ItemHandler::CheckForBubbleAdChance(const BaseItemDataSO& asset) const {
    if (!bubbleProbabilityDataSO) return false;
    return Roll("CheckForBubbleAdChance", bubbleProbabilityDataSO->GetBubbleAdProbabilityData(
                                              GetDaysSinceInstall(), IsPayingUser(), asset.level));
}

void ItemHandler::CheckForBubbleSpawn(const std::string& lastSpawnItem, Cell* lastItemSpawnedcell) {
    if (!lastItemSpawnedcell || !ml()) return;
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    Engine::Ref<BaseItemDataSO> asset = catalogue ? catalogue->GetBaseItemDataSO(lastSpawnItem) : nullptr;
    // The roll comes last, so a merge that fails a condition neither uses up a random number nor
    // logs a roll.
    if (!asset || !CanBubbleItemSpawn(*asset) || !CheckForBubbleSpawnChance(*asset)) return;
    auto* board = FindOne<BoardManager>();
    if (!board) return;
    // A full board leaves the merge as it is.
    const std::optional<CellPosition> free =
        board->GetSpiral().GetNearestEmptyCell({lastItemSpawnedcell->rowIndex, lastItemSpawnedcell->columnIndex});
    // Only whether a place exists matters here; the position found is not handed on, and Spawn
    // gets the merge's cell as its start.
    if (!free) return;
    board->Spawn(lastSpawnItem, lastItemSpawnedcell, SpawnSource::Bubble, ItemType::Bubble);
}

// Picks the first step whose limit is still above the count. With limits 5, 10 and 20, counts 0 to
// 4 give step 0, 5 to 9 give step 1, and from 10 on step 2 applies; the last step's limit is never
// read. No steps also gives 0, so callers test for an empty list before indexing.
std::int32_t ItemHandler::GetBubbleSOIndexBasedOnBlastBubble() const {
    const auto steps = static_cast<std::int32_t>(bubbleDataSOs.size());
    const std::int32_t blasted = BubbleBlastCount();
    for (std::int32_t i = 0; i < steps - 1; ++i)
        if (bubbleDataSOs[static_cast<std::size_t>(i)] &&
            bubbleDataSOs[static_cast<std::size_t>(i)]->maxBlastedBubble > blasted)
            return i;
    return std::max(0, steps - 1);
}

namespace {

// Levels start at 1 and entries at 0. In a table of four, level 2 reads entry 1, level 6 falls
// back to entry 3 and level 0 to entry 0, the last two with a warning.
std::optional<Foundation::RewardData> EntryByTier(const std::vector<Foundation::RewardData>& table,
                                                  std::int32_t level, const char* what) {
    if (table.empty()) {
        Engine::Log::Warning(std::string("[ItemHandler] the bubble price step has no ") + what);
        return std::nullopt;
    }
    if (level < 1 || static_cast<std::size_t>(level) > table.size()) {
        Engine::Log::Warning(std::string("[ItemHandler] no bubble ") + what + " for level " + std::to_string(level) +
                             "; the nearest level's applies");
        return table[level < 1 ? 0 : table.size() - 1];
    }
    return table[static_cast<std::size_t>(level - 1)];
}

}  // namespace

std::optional<Foundation::RewardData> ItemHandler::GetBubbleUnlockCostByTier(std::int32_t level) const {
    if (bubbleDataSOs.empty()) return std::nullopt;
    const BubbleDataSO* step = bubbleDataSOs[static_cast<std::size_t>(GetBubbleSOIndexBasedOnBlastBubble())].get();
    // A step whose asset is unset gives no price, just as a missing list does.
    return step ? EntryByTier(step->unlockCost, level, "unlock price") : std::nullopt;
}

std::optional<Foundation::RewardData> ItemHandler::GetBubblePopCostByTier(std::int32_t level) const {
    if (bubbleDataSOs.empty()) return std::nullopt;
    const BubbleDataSO* step = bubbleDataSOs[static_cast<std::size_t>(GetBubbleSOIndexBasedOnBlastBubble())].get();
    return step ? EntryByTier(step->popCost, level, "pop price") : std::nullopt;
}

// Can move the player to the next price step: with a first limit of 5, going from 4 to 5 ends step
// 0 for the next price asked.
void ItemHandler::UpdatedBubbleBlastCount() { _bubbleBlastCountPrefs.SetValue(BubbleBlastCount() + 1); }

}  // namespace Orvyn::CoreGame
