/*
 * Draws one reward card and keeps its looks apart. SetCard wipes the card through ResetButton and
 * fills in the reward; SetLocked, SetCurrent or SetCollected then switches on the objects of one
 * look, and SetCooldown adds or removes the countdown over it. These calls do not clear each
 * other's objects, so a new look needs SetCard or ResetButton first.
 */
#include "features/ad_pass/views/ad_pass_reward_card.h"

#include <string>

#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "features/ad_pass/ad_pass_manager.h"
#include "features/ad_pass/views/countdown_text.h"
#include "foundation/animation/animation_handler.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::Feature::AdPass {

void AdPassRewardCard::SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

// The Is... queries read the look back from the scene, so a card whose list is empty or whose
// objects are gone reports false.
bool AdPassRewardCard::AnyShown(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
    for (const auto& object : objects)
        if (const Engine::GameObject* o = object.get(); o && o->activeSelf()) return true;
    return false;
}

void AdPassRewardCard::SetContent(bool shown) {
    if (Engine::GameObject* content = _content.get()) content->SetActive(shown);
}

// Stops the pending hide, which would otherwise switch off the content of a card already redrawn.
// The emptied handle also makes IsPlayingClaimed false.
void AdPassRewardCard::StopClaimed() {
    if (_hideContent) StopCoroutine(_hideContent);
    _hideContent = {};
}

void AdPassRewardCard::ResetButton() {
    StopClaimed();
    SetContent(true);
    if (Engine::Image* image = _rewardImage.get()) image->gameObject()->SetActive(true);
    if (Engine::Text* amount = _rewardAmount.get()) amount->gameObject()->SetActive(true);
    SetAll(_lockedCardObjects, false);
    SetAll(_currentCardObjects, false);
    SetAll(_collectedCardObjects, false);
    SetAll(_cooldownCardObjects, false);
    if (Engine::Button* button = _cardButton.get()) button->SetInteractable(false);
}

void AdPassRewardCard::SetCard(const Foundation::RewardData* rewardData) {
    ResetButton();
    _rewardData.reset();
    if (!rewardData) return;
    // A copy, so Reward() does not depend on the caller's record staying alive.
    _rewardData = *rewardData;
    const std::string& id = rewardData->rewardId.stringId;
    if (Engine::Image* image = _rewardImage.get()) {
        UI::ISpriteHandler* sprites = ml() ? FindOne<UI::ISpriteHandler>() : nullptr;
        image->SetSprite(sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get());
    }
    if (Engine::Text* amount = _rewardAmount.get()) amount->SetText("x" + std::to_string(rewardData->quantity));
}

void AdPassRewardCard::SetLocked() { SetAll(_lockedCardObjects, true); }

void AdPassRewardCard::SetCurrent() {
    SetAll(_currentCardObjects, true);
    if (Engine::Button* button = _cardButton.get()) button->SetInteractable(true);
}

void AdPassRewardCard::SetCooldown(double remainingSeconds) {
    const bool cooling = remainingSeconds > 0;
    SetAll(_cooldownCardObjects, cooling);
    if (cooling) WriteCountdown(_cooldownText.get(), remainingSeconds);
}

// Without a request, a handler, an animator or an active card there is no clip to wait for, so the
// content is switched off at once.
void AdPassRewardCard::SetCollected(bool canPlayAnimation) {
    if (Engine::Image* image = _rewardImage.get()) image->gameObject()->SetActive(false);
    if (Engine::Text* amount = _rewardAmount.get()) amount->gameObject()->SetActive(false);
    SetAll(_collectedCardObjects, true);
    auto* handler = canPlayAnimation && ml() ? FindOne<Foundation::AnimationHandler>() : nullptr;
    Engine::Animator* animator = _animator.get();
    if (!handler || !animator || !gameObject()->activeInHierarchy()) {
        SetContent(false);
        return;
    }
    // The claimed reward shows once more while its clip plays, then goes with the content.
    SetContent(true);
    if (Engine::Image* image = _rewardImage.get()) image->gameObject()->SetActive(true);
    animator->Play(_claimedAnimation);
    // The handle marks the clip as playing; the callback empties it before hiding the content, so
    // later redraws treat the card as finished.
    _hideContent = handler->WaitAndCall(this, animator, _claimedAnimation, Engine::BindTo(this, [this] {
                                            _hideContent = {};
                                            SetContent(false);
                                        }));
}

// The card does not change its own look: the completion raises the manager's data update, and a
// subscribed window redraws every card from it.
void AdPassRewardCard::OnCardClicked() {
    auto* manager = FindOne<AdPassManager>();
    if (!manager) return;
    manager->RequestRewardAd(Engine::BindTo(manager, [manager] { manager->RaiseOnDataUpdate(); }));
}

}  // namespace Orvyn::Feature::AdPass
