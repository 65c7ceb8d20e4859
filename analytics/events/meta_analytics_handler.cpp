/*
 * Turns area, task and dialogue moments into named events, each a Send with a short list of key
 * and value pairs. Values travel as text, so levels pass through Number while ids go out as
 * received. The calls stand alone except for the not-enough-stars popup, whose open call leaves
 * its task id for the later play press.
 */
#include "analytics/events/meta_analytics_handler.h"

#include "contracts/analytics/common_analytics_constants.h"

namespace Orvyn::Analytics {

using C = CommonAnalyticsConstants;

namespace {

constexpr const char* kTaskId = "TaskID";
constexpr const char* kConversationId = "ConversationId";

}  // namespace

void MetaAnalyticsHandler::Area_Complete(std::int32_t level, const std::string& areaId) {
    Send("Area_Complete", {{C::AREA_ID, areaId}, {C::LEVEL_NO, Number(level)}});
}

// The gift type is already text, so it goes under the GIFTNO key without conversion.
void MetaAnalyticsHandler::TaskMileStone_Complete(const std::string& areaId, const std::string& giftType,
                                                  std::int32_t level) {
    Send("TaskMileStone_Complete", {{C::AREA_ID, areaId}, {C::GIFTNO, giftType}, {C::LEVEL_NO, Number(level)}});
}

void MetaAnalyticsHandler::AreaTask_Attempt(const std::string& areaId, const std::string& taskId) {
    Send("AreaTask_Attempt", {{C::AREA_ID, areaId}, {kTaskId, taskId}});
}

void MetaAnalyticsHandler::AreaTask_Complete(const std::string& areaId, const std::string& taskId) {
    Send("AreaTask_Complete", {{C::AREA_ID, areaId}, {kTaskId, taskId}});
}

void MetaAnalyticsHandler::NotEnoughStarPopup_Open(const std::string& taskId) {
    Send("NotEnoughStarPopup_Open", {{kTaskId, taskId}});
    // Each open overwrites the id and a press does not clear it: after opens for tasks "A" and
    // then "B", every press reports "B" until the next open.
    _notEnoughStarTaskId = taskId;
}

void MetaAnalyticsHandler::NotEnoughStarPopup_PlayClicked() {
    Send("NotEnoughStarPopup_PlayClicked", {{kTaskId, _notEnoughStarTaskId}});
}

void MetaAnalyticsHandler::Conversation_Start(const std::string& conversationId) {
    Send("Conversation_Start", {{kConversationId, conversationId}});
}

void MetaAnalyticsHandler::Dialogue_Skip_Less_Than_2Sec(const std::string& conversationId) {
    Send("Dialogue_Skip_Less_Than_2Sec", {{kConversationId, conversationId}});
}

void MetaAnalyticsHandler::Dialogue_Skip_Click(const std::string& conversationId) {
    Send("Dialogue_Skip_Click", {{kConversationId, conversationId}});
    // The design event has no conversation id, so skips of all conversations fall under one id;
    // only the Send tells them apart.
    Design("Dialogue_Skip_Click");
}

void MetaAnalyticsHandler::Dialogue_Continue_Click(const std::string& conversationId) {
    Send("Dialogue_Continue_Click", {{kConversationId, conversationId}});
}

}  // namespace Orvyn::Analytics
