#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/orders/long_order/story_services.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/dialogue/character_data_so.h"
#include "meta/dialogue/dailog_episode_data_so.h"
#include "meta/dialogue/dialog_chat_view_variation_data_so.h"

namespace Orvyn::MetaGame::DialogSystem {

class DialogsView;

// Plays the current area's episode: each ActiveDialog plays the next conversation through the
// conversation player, so the episode plays in list order across the area's tasks. It also
// holds the character and bubble assets the conversation player and the invite icon read.
// The number is not saved: the area manager hands it in with the episode on every load.
class DialogSystemHandler : public KestrunFramework::CustomBehaviour, public CoreGame::ICharacterRoster {
public:
    using Action = std::function<void()>;
    // The silhouette drawn for a character without a portrait.
    static constexpr const char* kNoPortraitSprite = "dialogue/portraits/none";

    Engine::Ref<AllCharacterDataSO> allCharacterDataSO;
    Engine::Ref<DialogChatViewVariationDataSO> dialogChatViewVariationDataSO;
    int _currentDialogueNumber = 0;
    Engine::Ref<DailogEpisodeDataSO> _currentDailogEpisodeDataSO;
    // The actions waiting for the end of the conversation, each run once, in the order given.
    std::vector<Action> _onCompleteActions;

    // On an area's load: its episode and how many of its conversations have played.
    void Init(DailogEpisodeDataSO* episode, int conversationNumber);
    // A new area: its episode from the start.
    void SetNewEpisodeData(DailogEpisodeDataSO* episode);
    // Plays the conversation at the current number and moves on. Without one to play (past the
    // episode's end, no episode, no conversation player) the completion action runs at once,
    // with one warning, so register it first.
    void ActiveDialog();
    // An action the end of the next conversation started here runs, once. A second caller
    // before that end is told too, after the first.
    void RegisterOnCompleteAction(Action action);
    void OnConversationEnd();

    // The picture of the character's portrait in the expression (DEFAULT's where it has none);
    // an unknown character (logged) draws the silhouette.
    std::string GetPortraitSprite(std::int32_t characterId, std::int32_t expression) const override;
};

}  // namespace Orvyn::MetaGame::DialogSystem
