/*
 * Sets the bubble's line by its localisation term and plays the guide's animations by name. All of
 * them go through Play on track 0, so a new animation replaces the running one.
 */
#include "gameflow/tutorial_visuals/tutorial_chat_view.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/localisation/localised_text.h"

namespace Orvyn::CoreGame {

void TutorialChatView::SetChatText(std::string_view term) {
    Engine::LocalisedText* text = chatdialogText.get();
    if (!text) {
        Engine::Log::Warning("TutorialChatView: no chat text to show \"" + std::string(term) + "\"");
        return;
    }
    text->SetTerm(term);
}

void TutorialChatView::Play(const std::string& animation, bool loop) {
    Engine::SkeletonAnimation* character = _characterAnim.get();
    // A bubble without a usable character, or with an empty animation name, still shows its text.
    if (!character || !character->valid() || animation.empty()) return;
    character->AnimationState().SetAnimation(0, animation, loop);
}

void TutorialChatView::PlayInAnimation() { Play(inAnimation, false); }
void TutorialChatView::PlayIdelAnimation() { Play(idelAnimation, true); }
void TutorialChatView::PlayCharacterAnimation() { Play(idelAnimation, true); }

}  // namespace Orvyn::CoreGame
