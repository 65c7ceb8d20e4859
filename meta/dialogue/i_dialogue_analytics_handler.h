#pragma once

#include <string>

namespace Orvyn::MetaGame::DialogSystem {

// The conversation player's analytics events, each with the conversation's id; found in the
// scene library, and not sent while no handler is registered.
class IDialogueAnalyticsHandler {
public:
    virtual ~IDialogueAnalyticsHandler() = default;
    virtual void Conversation_Start(const std::string& conversationId) = 0;
    virtual void Dialogue_Skip_Less_Than_2Sec(const std::string& conversationId) = 0;
    virtual void Dialogue_Skip_Click(const std::string& conversationId) = 0;
    virtual void Dialogue_Continue_Click(const std::string& conversationId) = 0;
};

}  // namespace Orvyn::MetaGame::DialogSystem
