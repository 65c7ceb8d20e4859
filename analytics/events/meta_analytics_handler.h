#pragma once

#include <cstdint>
#include <string>

#include "analytics/events/analytics_handler_base.h"
#include "contracts/neighbours/home_neighbours.h"
#include "meta/dialogue/i_dialogue_analytics_handler.h"
#include "meta/tasks/task_system_interfaces.h"

namespace Orvyn::Analytics {

// The meta game: areas and their tasks, chest milestones and the dialogue player.
class MetaAnalyticsHandler : public AnalyticsHandlerBase,
                             public CoreGame::IMetaAnalyticsHandler,
                             public MetaGame::DialogSystem::IDialogueAnalyticsHandler,
                             public MetaGame::TaskSystem::IMetaTaskAnalytics {
public:
    void Area_Complete(std::int32_t level, const std::string& areaId) override;
    void TaskMileStone_Complete(const std::string& areaId, const std::string& giftType, std::int32_t level) override;
    void AreaTask_Attempt(const std::string& areaId, const std::string& taskId) override;
    void AreaTask_Complete(const std::string& areaId, const std::string& taskId) override;
    // Remembers the task, which the popup's play-now press reports.
    void NotEnoughStarPopup_Open(const std::string& taskId) override;
    // The task of the last not-enough-stars popup of this run; empty before any.
    void NotEnoughStarPopup_PlayClicked() override;
    void Conversation_Start(const std::string& conversationId) override;
    void Dialogue_Skip_Less_Than_2Sec(const std::string& conversationId) override;
    void Dialogue_Skip_Click(const std::string& conversationId) override;
    void Dialogue_Continue_Click(const std::string& conversationId) override;

private:
    std::string _notEnoughStarTaskId;
};

}  // namespace Orvyn::Analytics
