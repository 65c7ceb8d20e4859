/*
 * Drives one skeleton through entering, acting, idling and leaving by setting animations on track
 * 0. Acting and leaving are timed: the length of the animation just set decides when a routine
 * goes on to the idle or switches the character off. Entering, acting and idling first switch the
 * character on, so they also work on a hidden one; leaving does not.
 */
#include "meta/completion/skeletal_character_popup_animation.h"

#include "engine/scene/game_object.h"
#include "meta/animation/skeletal_animation_play_behaviour.h"

namespace Orvyn::MetaGame {

void SkeletalCharacterPopupAnimation::Activate() {
    if (Engine::SkeletonAnimation* character = charactorToAnimate.get()) character->gameObject()->SetActive(true);
}

void SkeletalCharacterPopupAnimation::SetAnimation(const std::string& id, bool loop) {
    Engine::SkeletonAnimation* character = charactorToAnimate.get();
    // A character without data or a name plays nothing rather than logging every call.
    if (!character || !character->valid() || id.empty()) return;
    character->AnimationState().SetAnimation(0, id, loop);
}

void SkeletalCharacterPopupAnimation::PlayInAnimation() {
    Activate();
    SetAnimation(inAnimId, false);
}

void SkeletalCharacterPopupAnimation::PlayActionToPerformAnimation() {
    Activate();
    if (Engine::SkeletonAnimation* character = charactorToAnimate.get()) {
        const auto current = character->AnimationState().GetCurrent(0);
        if (!current || current->animationName() != inAnimId) SetAnimation(inAnimId, false);
    }
    SetAnimation(actionToPerformAnimId, false);
    // With an action of 2 seconds, idling begins 2 seconds from now; an action the skeleton lacks
    // counts as 0, so idling follows with no real wait.
    if (gameObject()->activeInHierarchy()) StartCoroutine(IdleAfter(GetAnimationTime(actionToPerformAnimId)));
}

void SkeletalCharacterPopupAnimation::PlayIdleAnimation() {
    Activate();
    SetAnimation(idleAnimId, true);
}

void SkeletalCharacterPopupAnimation::PlayOutAnimation() {
    if (!charactorToAnimate) return;
    SetAnimation(outAnimationId, false);
    // Stopped before the new routine starts, which would otherwise be stopped as well; a pending
    // idle left running would replace the leaving animation with the idle loop.
    StopAllCoroutines();
    if (gameObject()->activeInHierarchy()) StartCoroutine(DeactivateAfter(GetOutAnimationTime()));
}

float SkeletalCharacterPopupAnimation::GetAnimationTime(const std::string& id) const {
    return Animation::SkeletalAnimationTime(charactorToAnimate.get(), id);
}

Engine::Routine SkeletalCharacterPopupAnimation::IdleAfter(float seconds) {
    // The component may be destroyed during the wait, so this reference is checked before a member
    // is touched.
    Engine::Ref<SkeletalCharacterPopupAnimation> alive(this);
    co_await Engine::WaitForSeconds(seconds);
    if (alive) PlayIdleAnimation();
}

Engine::Routine SkeletalCharacterPopupAnimation::DeactivateAfter(float seconds) {
    Engine::Ref<SkeletalCharacterPopupAnimation> alive(this);
    co_await Engine::WaitForSeconds(seconds);
    if (alive && charactorToAnimate) charactorToAnimate->gameObject()->SetActive(false);
}

}  // namespace Orvyn::MetaGame
