/*
 * Looks up the conversation player or the character roster afresh on each call, and falls back to
 * finishing at once or to one fixed portrait.
 */
#include "content/orders/long_order/story_services.h"

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

namespace {

// What the invite icon draws where the scene has no roster.
constexpr const char* kRosterlessPortrait = "orders/long_order_portrait";

}  // namespace

void PlayConversation(const char* caller, const std::string& conversationId, NeighbourAction onEnd) {
    // Only one branch runs, so the action moved away here is still whole when the other branch
    // passes it to CompleteAtOnce.
    if (auto* view = KestrunFramework::CustomBehaviour::RequireInLibrary<IDialogsView>(caller))
        view->StartConversation(conversationId, std::move(onEnd));
    else
        CompleteAtOnce(onEnd);
}

std::string PortraitSprite(const char* caller, std::int32_t characterId, std::int32_t expression) {
    if (auto* roster = KestrunFramework::CustomBehaviour::RequireInLibrary<ICharacterRoster>(caller))
        return roster->GetPortraitSprite(characterId, expression);
    return kRosterlessPortrait;
}

}  // namespace Orvyn::CoreGame
