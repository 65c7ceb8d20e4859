/*
 * Finds an action's display data by scanning the list in order; later duplicates are ignored.
 */
#include "foundation/tasks/task_engine_data_so.h"

namespace Orvyn::Foundation {

const TaskEngineData* TaskEngineDataSO::Find(TaskID id) const {
    for (const TaskEngineData& entry : taskEngineDataList)
        if (entry.taskID == id) return &entry;
    return nullptr;
}

}  // namespace Orvyn::Foundation
