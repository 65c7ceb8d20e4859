/*
 * Builds a portrait under a given parent and drives it from the character's data. An expression is
 * looked up among the entries InitCharacterAnimator copied, and the entry found gives both the
 * clip on track 0 and the picture's sprite. That copy has to be made before an expression is asked
 * for, which Instantiate sees to. Expressions, the in-animation and the out-animation share track
 * 0, and the in-animation runs as a routine that hands over to DEFAULT's loop.
 */
#include "meta/dialogue/character_dialogue_ui_animator.h"

#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::MetaGame::DialogSystem {

CharacterDialogueUIAnimator* CharacterDialogueUIAnimator::Instantiate(const CharacterDataSO& character,
                                                                      Engine::Transform* parent) {
    using UI::PopupParts::Stretch;
    Engine::GameObject* root = Stretch("Portrait" + CharacterName(character.characterId), parent);
    Engine::GameObject* skeletonObject = Stretch("Skeleton", root->transform());
    Engine::Image* picture = UI::PopupParts::Paint(skeletonObject, UI::Palette::kWhite);
    picture->SetRaycastTarget(false);
    picture->SetPreserveAspect(true);
    auto* skeleton = skeletonObject->AddComponent<Engine::SkeletonAnimation>();
    const CharacterPortraitData& portrait = character.characterViewData.characterDialogueUIAnimator;
    // The empty name is tested first, so a character that names no skeleton is built without a
    // warning; only a name that fails to load is logged.
    if (!portrait.skeletonDataName.empty() && !skeleton->SetSkeletonData(portrait.skeletonDataName))
        Engine::Log::Warning("CharacterDialogueUIAnimator: no skeleton \"" + portrait.skeletonDataName + "\" for " +
                             CharacterName(character.characterId) + "; its animations last 0 s");
    // The skeleton shows once an expression or the in-animation asks for it.
    skeletonObject->SetActive(false);
    // The component sits on the root, not on the inactive skeleton object, so the active check in
    // PlayInAnimation can pass while the skeleton is still hidden.
    auto* animator = root->AddComponent<CharacterDialogueUIAnimator>();
    animator->characterSkeletonAnimator = skeleton;
    animator->characterPicture = picture;
    animator->InitCharacterAnimator(character);
    return animator;
}

void CharacterDialogueUIAnimator::InitCharacterAnimator(const CharacterDataSO& character) {
    // The data is held by value, so the portrait does not depend on the caller's object after this
    // call.
    characterData = character;
    const CharacterPortraitData& portrait = character.characterViewData.characterDialogueUIAnimator;
    characterExpressionSkeletalAnimationInfos = portrait.characterExpressionSkeletalAnimationInfos;
    inAnimationID = portrait.inAnimationID;
    outAnimationID = portrait.outAnimationID;
}

const CharacterExpressionSkeletalAnimationInfo* CharacterDialogueUIAnimator::Find(
    CharacaterExpression expression) const {
    for (const auto& info : characterExpressionSkeletalAnimationInfos)
        if (info.characaterExpressionType == expression) return &info;
    return nullptr;
}

void CharacterDialogueUIAnimator::Show(const CharacterExpressionSkeletalAnimationInfo& info, bool loop) {
    characterSkeletonAnimator->gameObject()->SetActive(true);
    // Only the clip needs a valid skeleton. The sprite below is set either way, so a portrait
    // without skeleton data still changes its picture.
    if (characterSkeletonAnimator->valid())
        characterSkeletonAnimator->AnimationState().SetAnimation(0, info.characterExpressionAnimationID, loop);
    // An entry without a sprite leaves the previous picture in place.
    if (characterPicture && !info.sprite.empty()) characterPicture->SetSprite(Engine::Sprites::Get(info.sprite).get());
}

void CharacterDialogueUIAnimator::OnShowExpression(CharacaterExpression expression) {
    const CharacterExpressionSkeletalAnimationInfo* info = Find(expression);
    // With no DEFAULT entry either, info stays null: the skeleton object is still activated, but
    // its clip and picture are left as they were.
    if (!info) info = Find(CharacaterExpression::DEFAULT);
    if (!characterSkeletonAnimator) return;
    characterSkeletonAnimator->gameObject()->SetActive(true);
    if (info) Show(*info, true);
}

void CharacterDialogueUIAnimator::PlayInAnimation() {
    // On an inactive portrait the call is dropped, not kept for later.
    if (!characterSkeletonAnimator || !gameObject()->activeInHierarchy()) return;
    StartCoroutine(InRoutine());
}

Engine::Routine CharacterDialogueUIAnimator::InRoutine() {
    // The portrait may be destroyed during a wait, so this handle is tested after each one before
    // a member is read.
    Engine::Ref<CharacterDialogueUIAnimator> alive(this);
    co_await Engine::WaitForSeconds(kInAnimationDelay);
    if (!alive || !characterSkeletonAnimator) co_return;
    characterSkeletonAnimator->gameObject()->SetActive(true);
    if (characterSkeletonAnimator->valid())
        characterSkeletonAnimator->AnimationState().SetAnimation(0, inAnimationID, false);
    // With a clip of 1.5 s, DEFAULT starts about 1.6 s after the call, the opening delay included.
    // A missing clip counts as 0 s, so DEFAULT follows without that pause.
    co_await Engine::WaitForSeconds(GetAnimationTime(inAnimationID));
    if (!alive || !characterSkeletonAnimator) co_return;
    if (const auto* idle = Find(CharacaterExpression::DEFAULT)) Show(*idle, true);
}

void CharacterDialogueUIAnimator::PlayOutAnimation() {
    if (!characterSkeletonAnimator) return;
    characterSkeletonAnimator->gameObject()->SetActive(true);
    // Played once with nothing queued behind it; a caller that must wait for the end can ask
    // GetAnimationTime for the length.
    if (characterSkeletonAnimator->valid())
        characterSkeletonAnimator->AnimationState().SetAnimation(0, outAnimationID, false);
}

float CharacterDialogueUIAnimator::GetAnimationTime(std::string_view animationName) const {
    return characterSkeletonAnimator ? characterSkeletonAnimator->GetAnimationDuration(animationName) : 0.0f;
}

std::string CharacterDialogueUIAnimator::CurrentAnimation() const {
    if (!characterSkeletonAnimator) return {};
    const auto entry = characterSkeletonAnimator->AnimationState().GetCurrent(0);
    return entry ? entry->animationName() : std::string();
}

}  // namespace Orvyn::MetaGame::DialogSystem
