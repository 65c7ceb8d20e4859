#pragma once

#include <string>
#include <vector>

namespace Orvyn::MetaGame::TaskSystem {

// The area manager as the task manager reaches it (found in the scene library on use).
class ITaskAreaManager {
public:
    virtual ~ITaskAreaManager() = default;
    // Starts the decor item of the task in the area on the map.
    virtual void StartTask(const std::string& taskId) = 0;
    // Records the task's decor as placed in the current area's record and saves that record.
    // `showPlaced`: the item takes its placed look at the area's load (a paid task whose decor
    // a start finds missing); otherwise the item is left to its placing, which follows.
    virtual void RecordTaskDecor(const std::string& taskId, bool showPlaced) = 0;
    // Records the current area as completed and saves the area record.
    virtual void CompleteCurrentArea() = 0;
    // The ids of the current area's decorated tasks, in item order.
    virtual std::vector<std::string> GetCurrentAreaCompleteTask() const = 0;
};

}  // namespace Orvyn::MetaGame::TaskSystem
