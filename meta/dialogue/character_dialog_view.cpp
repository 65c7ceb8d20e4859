/*
 * Shows one speaker of a dialogue: SetView fills in the portrait, name and frame, GenerateChatView
 * adds the bubble, and the remaining calls play the entering, chat and leaving animations. SetView
 * makes the portrait that DialogueInAnimation plays; with no portrait that call does nothing.
 */
#include "meta/dialogue/character_dialog_view.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Orvyn::MetaGame::DialogSystem {

void CharacterDialogView::SetView(const CharacterDataSO* character, DialogViewColor colour,
                                  CharacaterExpression expression) {
    // Without a character the id, portrait and name keep what they had, while the frame still
    // takes the colour.
    if (character) {
        charecterId = character->characterId;
        if (Engine::Transform* holder = charecterParentTransform.get()) {
            portrait = CharacterDialogueUIAnimator::Instantiate(*character, holder);
            portrait->OnShowExpression(expression);
        }
        if (Engine::Text* name = charactertNameText.get()) name->SetText(character->characterName);
    }
    if (BackgroundViewHandler* frame = backgroundImage.get()) frame->SetBackgroudview(colour);
}

DialogChatView* CharacterDialogView::GenerateChatView(const Engine::Prefab& bubbleTemplate) {
    if (!bubbleTemplate || !_chatPrafabParentTransform) return nullptr;
    Engine::GameObject* bubble = Engine::Instantiate(bubbleTemplate, _chatPrafabParentTransform.get(), false);
    // Null when the bubble carries no DialogChatView; chatView then no longer points at an earlier
    // bubble.
    chatView = bubble ? bubble->GetComponent<DialogChatView>() : nullptr;
    return chatView.get();
}

void CharacterDialogView::DialogueInAnimation() {
    if (CharacterDialogueUIAnimator* figure = portrait.get()) figure->PlayInAnimation();
}

void CharacterDialogView::DialogueAnimation() {
    // On an inactive object the chat animation is skipped, not put off until the object is active.
    if (gameObject()->activeInHierarchy()) StartCoroutine(PlayChatViewAnimation());
}

Engine::Routine CharacterDialogView::PlayChatViewAnimation() {
    Engine::Ref<CharacterDialogView> alive(this);
    co_await Engine::WaitForSeconds(delayTime);
    // The view can be gone after the delay, and taskAnimator with it.
    if (!alive) co_return;
    if (Engine::Animator* animator = taskAnimator.get()) animator->Play(playInAnimation, 0);
}

void CharacterDialogView::CharecterOutAnimation() {
    Animation::ObjectAnimation* animation = chatAnimation.get();
    // The frame is the background image's transform, or null when there is no such image; the
    // animation call is made either way.
    Engine::Transform* frame = backgroundImage ? backgroundImage->transform() : nullptr;
    if (animation) animation->PlayDialogueAnimation(frame, charecterCanvasGroup.get(), charecterOutAnimationData);
}

}  // namespace Orvyn::MetaGame::DialogSystem
