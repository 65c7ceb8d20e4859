#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "foundation/tasks/task_id.h"

namespace Orvyn::Foundation {

// How a task list shows one action: its icon (a sprite id) and the two halves of its title,
// which the list puts around the target number.
struct TaskEngineData {
    TaskID taskID = TaskID::None;
    std::string icon;
    std::string titlePrefix;
    std::string titlePostfix;
};

MZ_JSON_RECORD(TaskEngineData, taskID, icon, titlePrefix, titlePostfix)

class TaskEngineDataSO : public Engine::DataAsset {
public:
    std::vector<TaskEngineData> taskEngineDataList;

    // The first entry of the id, or nullptr.
    const TaskEngineData* Find(TaskID id) const;

    MZ_JSON_RECORD_INTRUSIVE(TaskEngineDataSO, taskEngineDataList)
};

}  // namespace Orvyn::Foundation
