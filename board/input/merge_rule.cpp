#include "board/input/merge_rule.h"

#include <string>

#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/input/drop_rule_services.h"
#include "board/input/i_bubble_spawn_check.h"
#include "board/input/i_merge_hint_blinker.h"
#include "board/input/i_merge_mania_progress.h"
#include "board/input/rule_manager.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_id.h"
#include "foundation/tasks/task_trigger_data.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

namespace {

using KestrunFramework::CustomBehaviour;

bool IsMergeable(const BaseItem* item) {
    const CoreGame::BaseItemDataSO* asset = item ? item->BaseItemDataSO() : nullptr;
    return asset && !asset->IsMaxLevel() && dynamic_cast<const IMergeableItem*>(item);
}

void RaiseMergeTask(Cell* cell) {
    Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance();
    const BaseItem* merged = cell->BaseItem();
    const CoreGame::BaseItemDataSO* asset = merged ? merged->BaseItemDataSO() : nullptr;
    if (!tasks || !asset) return;
    Foundation::MergeItemTriggerData data;
    data.value = MergeRule::kMergeTaskValue;
    data.mergeItemCell = cell;
    data.categoryId = asset->categoryId.stringId;
    data.itemId = asset->itemId.stringId;
    data.itemLevel = asset->level;
    tasks->InvokeAction(Foundation::TaskID::Merge, data);
}

}  // namespace

bool MergeRule::IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) {
    const BaseItem* occupant = destinationSlot ? destinationSlot->BaseItem() : nullptr;
    return occupant && occupant != sourceItem && IsMergeable(occupant) && IsMergeable(sourceItem) &&
           occupant->ItemId() == sourceItem->ItemId();
}

void MergeRule::ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) {
    if (auto* hint = CustomBehaviour::FindOneInLibrary<IMergeHintBlinker>()) hint->StopBlinkItems();
    DropRuleServices::Animations().StopMergeableEffect();

    // Read before the two items go: the merged pair's level chooses the sound.
    const CoreGame::BaseItemDataSO* sourceAsset = sourceItem->BaseItemDataSO();
    const std::string nextItemId = sourceAsset->nextItemId.stringId;
    const std::int32_t mergedLevel = sourceAsset->level;

    sourceItem->ResetCell();
    sourceItem->DestroyItem();
    if (BaseItem* occupant = destinationSlot->BaseItem()) occupant->DestroyItem();
    destinationSlot->SetGreenBG(false);

    if (BoardManager* board = DropRuleServices::Board()) board->GenerateMergedItemAtCell(nextItemId, destinationSlot);
    if (auto* sound = CustomBehaviour::FindOneInLibrary<UI::SoundHandler>()) sound->PlayMergeSound(mergedLevel);
    BaseItem* merged = destinationSlot->BaseItem();
    if (merged) merged->SetPosition();
    if (auto* bubbles = CustomBehaviour::FindOneInLibrary<IBubbleSpawnCheck>())
        bubbles->CheckForBubbleSpawn(nextItemId, destinationSlot);
    if (auto* rules = CustomBehaviour::FindOneInLibrary<RuleManager>()) rules->ClearNearbyBox(destinationSlot);
    if (merged) DropRuleServices::Select(merged);
    DropRuleServices::SaveBoard();
    if (auto* mergeMania = CustomBehaviour::FindOneInLibrary<IMergeManiaProgress>())
        mergeMania->IncreaseRemainingProgress(destinationSlot->WorldPosition(), EventGoalType::MergeItem,
                                              kMergeManiaProgress);
    RaiseMergeTask(destinationSlot);
}

}  // namespace Orvyn::CoreGame
