/*
 * Listens to the board from Start on and passes its events along: a merge to the sound and to the
 * task engine, a tracked spawn to the analytics handler. Each receiver is looked up when an event
 * arrives, and one that is not found is skipped.
 */
#include "board/input/board_action_relays.h"

#include "board/grid/board_manager.h"
#include "board/items/kinds/i_item_analytics_handler.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_id.h"
#include "foundation/tasks/task_trigger_data.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

void BoardActionRelays::Start() {
    auto* board = FindOne<BoardManager>();
    if (!board) return;
    board->onMerged.Add(this, [this](const MergeEvent& merge) { OnMerged(merge); });
    board->onSpawned.Add(this, [this](const SpawnEvent& spawn) { OnSpawned(spawn); });
}

void BoardActionRelays::OnMerged(const MergeEvent& merge) {
    // Played before the checks below, so a merge is heard even without a task engine or an asset.
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlayMergeSound(merge.pairLevel);
    Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance();
    const BaseItem* merged = merge.mergedItem.get();
    const CoreGame::BaseItemDataSO* asset = merged ? merged->BaseItemDataSO() : nullptr;
    if (!tasks || !asset) return;
    Foundation::MergeItemTriggerData data;
    data.value = kMergeTaskValue;
    data.mergeItemCell = merge.cell.get();
    // Category, id and level come from the merged item, while the sound goes by the pair's level.
    data.categoryId = asset->categoryId.stringId;
    data.itemId = asset->itemId.stringId;
    data.itemLevel = asset->level;
    tasks->InvokeAction(Foundation::TaskID::Merge, data);
}

void BoardActionRelays::OnSpawned(const SpawnEvent& spawn) {
    if (spawn.tracking != SpawnTracking::Tracked) return;
    if (auto* analytics = FindOne<IItemAnalyticsHandler>()) analytics->OnItemSpawn(spawn.itemId);
}

}  // namespace Orvyn::CoreGame
