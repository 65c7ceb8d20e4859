/*
 * Keeps the map's placeholders in step with the task record: Start hooks Refresh to the record's
 * saves and to the placing of an area, then runs it once for what is already there. Refresh works
 * out each item anew from the record and the current area and keeps no state of its own, so it may
 * run at any time.
 */
#include "meta/tasks/next_decor_markers.h"

#include <algorithm>

#include "meta/areas/area.h"
#include "meta/areas/area_manager.h"
#include "meta/tasks/task_manager.h"

namespace Orvyn::MetaGame::TaskSystem {

void NextDecorMarkers::Start() {
    if (TaskManager* manager = tasks.get()) manager->onRecordSaved.Add(this, [this] { Refresh(); });
    if (AreaManager* manager = areas.get()) manager->onAreaPlaced.Add(this, [this](const Engine::Rect&) { Refresh(); });
    Refresh();
}

void NextDecorMarkers::Refresh() {
    const TaskManager* manager = tasks.get();
    const Area* area = areas ? areas->CurrentArea() : nullptr;
    if (!manager || !area) return;
    const AreaPlayerData& record = manager->TaskRecord();
    // A record of another area (the moment between an unlock's two saves) marks nothing.
    const bool ofThisArea = record.areaid == area->AreaId();
    for (const Engine::Ref<BaseDecoreItem>& item : area->_baseDecoreItems) {
        if (!item) continue;
        const auto entry = std::find_if(record.runningTasks.begin(), record.runningTasks.end(),
                                        [&](const TaskPlayerData& task) { return task.taskId == item->TaskId(); });
        const bool next = ofThisArea && entry != record.runningTasks.end() &&
                          (entry->taskState == TaskState::NOTCOMPLETED || entry->taskState == TaskState::RUNNING);
        // False is passed as well, so an item whose task is done, queued or unlisted loses an
        // earlier placeholder.
        item->ShowPlaceholder(next);
    }
}

}  // namespace Orvyn::MetaGame::TaskSystem
