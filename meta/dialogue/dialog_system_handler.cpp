/*
 * Steps through an episode's conversations and tells waiting callers when one ends. ActiveDialog
 * loads the conversation at the current number and passes it to the view with OnConversationEnd as
 * its end action, which empties the list of registered actions and runs them. When nothing can be
 * played, the same end path is taken directly. The portrait lookup is separate and reads only the
 * character assets.
 */
#include "meta/dialogue/dialog_system_handler.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "meta/dialogue/dialogs_view.h"

namespace Orvyn::MetaGame::DialogSystem {

// The number is the index of the next conversation: after two have played, indexes 0 and 1 are
// done and 2 is passed in.
void DialogSystemHandler::Init(DailogEpisodeDataSO* episode, int conversationNumber) {
    _currentDailogEpisodeDataSO = episode;
    _currentDialogueNumber = conversationNumber;
}

void DialogSystemHandler::SetNewEpisodeData(DailogEpisodeDataSO* episode) { Init(episode, 0); }

void DialogSystemHandler::ActiveDialog() {
    const DailogEpisodeDataSO* episode = _currentDailogEpisodeDataSO.get();
    Engine::Ref<ConversationDataSO> conversation =
        episode ? episode->GetConversationSOById(_currentDialogueNumber) : Engine::Ref<ConversationDataSO>();
    DialogsView* view = conversation ? Require<DialogsView>() : nullptr;
    if (!view) {
        // The task waiting on this conversation would never start or finish: it goes on at once.
        Engine::Log::Warning("[DialogSystemHandler] No conversation to play at " +
                             std::to_string(_currentDialogueNumber) + (episode ? "" : " (no episode)") +
                             "; the task goes on without it");
        // The number has not moved on here, so the next ActiveDialog tries the same index again.
        OnConversationEnd();
        return;
    }
    // Raised before the view is called, because a conversation without lines runs its end action
    // inside that call. An action that calls ActiveDialog from there must already find the next
    // number.
    ++_currentDialogueNumber;
    view->StartConversation(conversation.get(), Engine::BindTo(this, &DialogSystemHandler::OnConversationEnd));
}

void DialogSystemHandler::RegisterOnCompleteAction(Action action) {
    // Empty actions are dropped here because calling an empty std::function throws.
    if (action) _onCompleteActions.push_back(std::move(action));
}

void DialogSystemHandler::OnConversationEnd() {
    // Taken out first: an action may register one for the next conversation (a task's dialogue
    // after its decor), which waits for that conversation's end.
    std::vector<Action> due = std::exchange(_onCompleteActions, {});
    for (Action& action : due) action();
}

std::string DialogSystemHandler::GetPortraitSprite(std::int32_t characterId, std::int32_t expression) const {
    // Each lookup passes null on to the next, so a missing roster, character, expression entry or
    // sprite name all end at the silhouette.
    const AllCharacterDataSO* characters = allCharacterDataSO.get();
    const CharacterDataSO* character =
        characters ? characters->GetDataByCharacterId(static_cast<CharacterId>(characterId)) : nullptr;
    const CharacterExpressionSkeletalAnimationInfo* info =
        character ? character->ExpressionOrDefault(static_cast<CharacaterExpression>(expression)) : nullptr;
    return info && !info->sprite.empty() ? info->sprite : std::string(kNoPortraitSprite);
}

}  // namespace Orvyn::MetaGame::DialogSystem
