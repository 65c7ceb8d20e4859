/*
 * Plays conversations as a growing list of line views. Begin stores the conversation and its end
 * action and makes the first line; taps and the skip routine make the others through
 * GenerateDialog, which moves _currentDialogIndex on. Continue destroys the lines, clears the
 * state, runs the end action, hides the view and starts the next waiting conversation. A set
 * _conversationDataSO or _ending means the player is busy, and new conversations with lines then
 * queue in _waiting.
 */
#include "meta/dialogue/dialogs_view.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "meta/dialogue/character_dialog_view.h"
#include "meta/dialogue/dialog_system_handler.h"
#include "meta/dialogue/i_dialogue_analytics_handler.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::MetaGame::DialogSystem {

namespace {

void Show(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (Engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

// Reads the button's own active flag, not that of its parents; a missing button counts as hidden.
bool Shown(const Engine::Ref<Engine::Button>& button) {
    const Engine::Button* b = button.get();
    return b && b->gameObject()->activeSelf();
}

}  // namespace

DialogSystemHandler* DialogsView::Handler() const { return Require<DialogSystemHandler>(); }

void DialogsView::StartConversation(const std::string& conversationId, CoreGame::NeighbourAction onEnd) {
    Engine::Ref<ConversationDataSO> conversation = ConversationDataSO::Load(conversationId);
    if (!conversation)
        Engine::Log::Error("DialogsView: no conversation \"" + conversationId + "\"; the story goes on without it");
    // A failed load is passed on as null, so the overload below runs the end action in one place
    // for both forms.
    StartConversation(conversation.get(), std::move(onEnd));
}

void DialogsView::StartConversation(ConversationDataSO* conversation, Action onConversationEnd) {
    // Tested before the queue, so a conversation with nothing to show runs its end action at once
    // even while another is on screen.
    if (!conversation || conversation->dialogDatas.empty()) {
        if (conversation)
            Engine::Log::Error("DialogsView: the conversation \"" + conversation->conversationId +
                               "\" has no lines; it ends at once");
        if (onConversationEnd) onConversationEnd();
        return;
    }
    // _ending is needed besides the conversation, which continue has already cleared by the time
    // the end action runs.
    if (_conversationDataSO || _ending) {
        _waiting.push_back({Engine::Ref<ConversationDataSO>(conversation), std::move(onConversationEnd)});
        return;
    }
    Begin(*conversation, std::move(onConversationEnd));
}

void DialogsView::Begin(ConversationDataSO& conversation, Action onConversationEnd) {
    _OnConversationEnd = std::move(onConversationEnd);
    _dialogTime = Engine::Time::realtimeSinceStartupAsDouble();
    _conversationDataSO = Engine::Ref<ConversationDataSO>(&conversation);
    ShowView();
    SetButtons(false);
    // Makes the first line without a tap. The index is not reset here: it relies on starting at 0
    // and on continue setting it back.
    GenerateDialog();
    if (auto* analytics = FindOne<IDialogueAnalyticsHandler>())
        analytics->Conversation_Start(conversation.conversationId);
}

bool DialogsView::AllLinesShown() const {
    // The index is that of the next line, so with three lines it is 3 once all are out. No
    // conversation also counts as all shown, which keeps GenerateDialog from reading a null one.
    return !_conversationDataSO ||
           static_cast<std::size_t>(_currentDialogIndex) >= _conversationDataSO->dialogDatas.size();
}

void DialogsView::GenerateDialog() {
    if (AllLinesShown()) return;
    const DialogData line = _conversationDataSO->dialogDatas[static_cast<std::size_t>(_currentDialogIndex)];
    // The line counts as shown even where it cannot be drawn, so the conversation can end.
    ++_currentDialogIndex;
    DialogSystemHandler* handler = Handler();
    const DialogChatViewVariationDataSO* bubbles = handler ? handler->dialogChatViewVariationDataSO.get() : nullptr;
    const Engine::Prefab bubble =
        bubbles ? bubbles->GetChatByData(line.dialogViewType, line.dialogBackgroundSize, line.dialogViewDirection)
                : Engine::Prefab();
    // A missing bubble is logged but does not stop the line: the speaker's frame can still be
    // shown without it.
    if (!bubble)
        Engine::Log::Error("DialogsView: no bubble for the line \"" + line.dialogId + "\" (type " +
                           std::to_string(static_cast<int>(line.dialogViewType)) + ", size " +
                           std::to_string(static_cast<int>(line.dialogBackgroundSize)) + ", direction " +
                           std::to_string(static_cast<int>(line.dialogViewDirection)) + ")");
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::Popup);
    // Line views vary by side and kind only; the size matters just for the bubble.
    const auto lineTemplate = std::find_if(
        _characterViewDatas.begin(), _characterViewDatas.end(), [&](const CharacterDialogViewVariation& v) {
            return v.dialogViewDirection == line.dialogViewDirection && v.dialogType == line.dialogViewType;
        });
    Engine::GameObject* made =
        lineTemplate != _characterViewDatas.end() && lineTemplate->characterDialogView && parentTransform
            ? Engine::Instantiate(lineTemplate->characterDialogView, parentTransform.get(), false)
            : nullptr;
    CharacterDialogView* lineView = made ? made->GetComponent<CharacterDialogView>() : nullptr;
    if (!lineView) {
        Engine::Log::Error("DialogsView: no line view for the line \"" + line.dialogId + "\"; it is not shown");
        return;
    }
    if (DialogChatView* chat = lineView->GenerateChatView(bubble)) chat->SetView(line.dialogViewColour, line.dialogId);
    lineView->DialogueAnimation();
    const AllCharacterDataSO* characters = handler ? handler->allCharacterDataSO.get() : nullptr;
    lineView->SetView(characters ? characters->GetDataByCharacterId(line.characterId) : nullptr, line.dialogViewColour,
                      line.characaterExpression);
    StartCoroutine(DialogueViewScroll());
    currentCharacterViewList.emplace_back(lineView);
    lineView->gameObject()->SetActive(true);
}

Engine::Routine DialogsView::DialogueViewScroll() {
    Engine::Ref<DialogsView> alive(this);
    float t = 0;
    while (t < 1) {
        // The view may be destroyed between frames, hence the test of the handle before any member
        // is read.
        co_await Engine::NextFrame{};
        if (!alive) co_return;
        // At the default speed of 2 the scroll takes about half a second. With frames of 0.25 s, t
        // is 0.5 and then 1, and a bar at 1 goes to 0.5 and then 0. Each step starts from the
        // bar's present value, and the clamp makes the last one land on 0.
        t += Engine::Time::deltaTime() * _scrollSpeed;
        if (Engine::Scrollbar* bar = _scrollbar.get())
            bar->SetValue(Engine::Mathf::Lerp(bar->value(), 0.0f, std::clamp(t, 0.0f, 1.0f)));
    }
}

void DialogsView::SetButtons(bool continueShown) {
    Show(_continueButton, continueShown);
    Show(_skipButton, !continueShown);
}

void DialogsView::OnClick() {
    if (!_conversationDataSO) return;
    const auto count = _conversationDataSO->dialogDatas.size();
    // Tested before the line is made: with three lines and two shown, the index is 2 and 2 + 1
    // equals 3, so the buttons swap as this tap brings out the last line.
    if (count == static_cast<std::size_t>(_currentDialogIndex) + 1 && !Shown(_continueButton)) SetButtons(true);
    GenerateDialog();
}

void DialogsView::OnSkipButtonClick() {
    if (!_conversationDataSO) return;
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::ButtonClick);
    StartCoroutine(SkipRoutine());
    SetButtons(true);
    auto* analytics = FindOne<IDialogueAnalyticsHandler>();
    if (!analytics) return;
    const std::string& id = _conversationDataSO->conversationId;
    // A skip at 1.5 s reports both events, one at 2 s or later only the plain click.
    if (Engine::Time::realtimeSinceStartupAsDouble() - _dialogTime < kQuickSkipSeconds)
        analytics->Dialogue_Skip_Less_Than_2Sec(id);
    analytics->Dialogue_Skip_Click(id);
}

Engine::Routine DialogsView::SkipRoutine() {
    Engine::Ref<DialogsView> alive(this);
    // Makes one line per frame instead of all in one. The handle is tested first because
    // AllLinesShown reads members of the view.
    while (alive && !AllLinesShown()) {
        GenerateDialog();
        co_await Engine::NextFrame{};
    }
}

void DialogsView::OnContinueButtonClicked() {
    if (!_conversationDataSO) return;
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::ButtonClick);
    for (const auto& line : currentCharacterViewList)
        if (line) Engine::Destroy(line->gameObject());
    currentCharacterViewList.clear();
    _currentDialogIndex = 0;
    // Copied because the string belongs to the conversation, whose handle is released on the next
    // line, while the analytics call below still needs it.
    const std::string id = _conversationDataSO->conversationId;
    _conversationDataSO = {};
    Action onEnd = std::move(_OnConversationEnd);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _OnConversationEnd = nullptr;
    // A conversation the end action starts waits until this one has hidden.
    _ending = true;
    // Bound before the caller's action runs, while this view still exists; the id is captured by
    // value for the same reason.
    auto own = Engine::BindTo(this, [this, id] {
        HideView();
        Show(_continueButton, false);
        if (auto* analytics = FindOne<IDialogueAnalyticsHandler>()) analytics->Dialogue_Continue_Click(id);
        // Cleared before the next conversation is started, which would otherwise go straight back
        // into the queue.
        _ending = false;
        if (_waiting.empty()) return;
        // Taken off the queue before it starts, since starting it can run its end action at once,
        // and that action may queue another conversation.
        Pending next = std::move(_waiting.front());
        _waiting.pop_front();
        StartConversation(next.conversation.get(), std::move(next.onEnd));
    });
    // The caller's action runs even if it takes this view down.
    if (onEnd) onEnd();
    own();
}

void DialogsView::OnBack() {}

CharacterDialogView* DialogsView::GetCharacterViewById(CharacterId characterId) const {
    // Lines are searched in the order they were shown, so a speaker with several gives the oldest;
    // empty handles are passed over.
    for (const auto& line : currentCharacterViewList)
        if (line && line->charecterId == characterId) return line.get();
    return nullptr;
}

}  // namespace Orvyn::MetaGame::DialogSystem
