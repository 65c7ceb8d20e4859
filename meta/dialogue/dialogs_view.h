#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "content/orders/long_order/story_services.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scrollbar.h"
#include "meta/dialogue/conversation_data_so.h"
#include "meta/dialogue/dialogue_types.h"
#include "ui/views/base_view.h"

namespace Engine {
class Transform;
}

namespace Orvyn::MetaGame::DialogSystem {

class CharacterDialogView;
class DialogSystemHandler;

// The line view template of a bubble kind and side.
struct CharacterDialogViewVariation {
    DialogViewType dialogType = DialogViewType::NONE;
    DialogViewDirection dialogViewDirection = DialogViewDirection::NONE;
    Engine::Prefab characterDialogView;
};

// The conversation player: a chat of one line at a time, each a bubble beside its speaker's
// portrait. A tap on the chat shows the next line, skip shows the rest, and continue, once
// every line is out, ends the conversation: the lines go, the end action runs and the view
// hides. The character and bubble assets are the dialogue handler's.
//
// A conversation started while another is on screen waits for that one's continue, so every
// caller's end action runs in turn.
class DialogsView : public UI::BaseView, public CoreGame::IDialogsView {
public:
    using Action = std::function<void()>;
    // Skips sooner than this after the start are reported as hasty, in seconds of real time.
    static constexpr double kQuickSkipSeconds = 2.0;

    std::vector<Engine::Ref<CharacterDialogView>> currentCharacterViewList;
    Engine::Ref<Engine::Transform> parentTransform;
    int _currentDialogIndex = 0;
    Engine::Ref<ConversationDataSO> _conversationDataSO;
    std::vector<CharacterDialogViewVariation> _characterViewDatas;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<Engine::Scrollbar> _scrollbar;
    float _scrollSpeed = 2.0f;
    Action _OnConversationEnd;
    double _dialogTime = 0;

    // The end action may be empty. A missing conversation is logged and its end action runs
    // at once, so the caller's story goes on.
    void StartConversation(ConversationDataSO* conversation, Action onConversationEnd);
    // The long orders' form: the conversation by its id.
    void StartConversation(const std::string& conversationId, CoreGame::NeighbourAction onEnd) override;

    void OnClick();
    void OnSkipButtonClick();
    void OnContinueButtonClicked();
    // The back key does nothing while a conversation is shown.
    void OnBack() override;

    // The first shown line of that character; null when none.
    CharacterDialogView* GetCharacterViewById(CharacterId characterId) const;
    // Every line is on screen.
    bool AllLinesShown() const;

private:
    struct Pending {
        Engine::Ref<ConversationDataSO> conversation;
        Action onEnd;
    };

    DialogSystemHandler* Handler() const;
    void Begin(ConversationDataSO& conversation, Action onConversationEnd);
    void GenerateDialog();
    void SetButtons(bool continueShown);
    Engine::Routine DialogueViewScroll();
    Engine::Routine SkipRoutine();

    std::deque<Pending> _waiting;
    bool _ending = false;
};

}  // namespace Orvyn::MetaGame::DialogSystem
