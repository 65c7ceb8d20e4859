/*
 * Plays one slot's part in a pack opening and passes the motion itself to CardCollectionAnimation.
 * SetCard prepares the slot before the reveal, PlayCardAnimation deals the card and then pops in
 * its badge, and the claim converts a duplicate to its token before the slot is collected.
 * isDuplicate_, set once in SetCard, picks the badge and the flight. The view counts callbacks, so
 * a slot without an animation runs them at once.
 */
#include "features/collection/views/packet_unlock_view_card.h"

#include <string>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Orvyn::Collections {

namespace {

// Calling an empty std::function throws, so an absent callback is skipped.
void Run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

// Both badges go off here, as showing one now would give away the result before the reveal. The
// token text is set for new cards too, though they fly as cards.
void PacketUnlockViewCard::SetCard(const AlbumCardData& card, bool isNew, std::int32_t tokenCount) {
    isDuplicate_ = !isNew;
    if (CardView* view = _cardView.get()) view->SetCard(card);
    if (Engine::GameObject* badge = _newIcon.get()) badge->SetActive(false);
    if (Engine::GameObject* badge = _duplicateIcon.get()) badge->SetActive(false);
    if (Engine::Text* token = _wildCardToken.get()) token->SetText("x" + std::to_string(tokenCount));
    if (CardCollectionAnimation* animation = _cardCollectionAnimation.get()) animation->SetInitialState();
    ShowCard();
}

void PacketUnlockViewCard::PlayCardAnimation() {
    CardCollectionAnimation* animation = _cardCollectionAnimation.get();
    if (!animation) {
        // With nothing to wait for, the badge appears right away.
        OnCardUnlockAnimationComplete();
        return;
    }
    animation->TweenCardDistributionAnimation(
        Engine::BindTo(this, &PacketUnlockViewCard::OnCardUnlockAnimationComplete));
}

void PacketUnlockViewCard::OnCardUnlockAnimationComplete() {
    Engine::GameObject* badge = isDuplicate_ ? _duplicateIcon.get() : _newIcon.get();
    if (!badge) return;
    badge->SetActive(true);
    // Pops in.
    Engine::Transform* t = badge->transform();
    t->SetLocalScale(Engine::Vector3::zero());
    Engine::Tweens::Scale(t, 1.0f, 0.25f).SetEase(Engine::Ease::OutBack).SetTarget(t);
}

void PacketUnlockViewCard::ConvertDuplicateCardToToken(Action action) {
    if (CardCollectionAnimation* animation = _cardCollectionAnimation.get()) {
        if (Engine::GameObject* badge = _duplicateIcon.get()) badge->SetActive(false);
        animation->ConvertDuplicateCardToToken(std::move(action));
        return;
    }
    // The action must still run: the view starts collecting when its count of pending conversions
    // reaches zero.
    Run(action);
}

void PacketUnlockViewCard::PlayCardCollectAnimation(Action action) {
    CardCollectionAnimation* animation = _cardCollectionAnimation.get();
    if (!animation) {
        Run(action);
        return;
    }
    // The duplicate badge went off in the conversion, so the new badge is the one left to hide
    // before the flight.
    if (Engine::GameObject* badge = _newIcon.get()) badge->SetActive(false);
    if (isDuplicate_)
        animation->CollectTokenAnimation(std::move(action));
    else
        animation->CollectCardAnimation(std::move(action));
}

}  // namespace Orvyn::Collections
