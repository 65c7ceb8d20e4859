/*
 * Animates one card slot through the pack opening, each stage taking an action to run when it is
 * done. SetInitialState stops old tweens and leaves the card at zero size with its back up.
 * Distribution moves and grows it into place and goes straight on to the flip, handing the
 * caller's action along. The flip and the change to a token share Turn and differ in the faces
 * they swap. The collect methods hand the flight to separate MoveWithCurve objects.
 */
#include "features/collection/views/card_collection_animation.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Orvyn::Collections {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

// Lets callers pass an empty action; calling an empty std::function would throw.
void Run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

void CardCollectionAnimation::SetInitialState() {
    Engine::Transform* self = transform();
    // Each slot's tweens carry the slot as target, so one slot's reset leaves the others'.
    Engine::Tweens::Kill(self);
    if (Engine::Transform* start = startTransform.get()) self->SetPosition(start->position());
    self->SetLocalScale(Engine::Vector3::zero());
    SetActive(cardBack, true);
    SetActive(cardFront, false);
    SetActive(tokenGO, false);
    gameObject()->SetActive(true);
}

void CardCollectionAnimation::TweenCardDistributionAnimation(Action action) {
    Engine::Transform* self = transform();
    Engine::Transform* start = startTransform.get();
    Engine::Transform* end = endTransform.get();
    if (start) self->SetPosition(start->position());
    self->SetLocalScale(Engine::Vector3::zero());
    Engine::SequenceHandle out = Engine::Tweens::Sequence();
    out.SetId("DistributeTween");
    // The fallback reads the position after the move to the start above, so without an end object
    // the card grows on the spot where it starts.
    out.Append(Engine::Tweens::Move(self, end ? end->position() : self->position(), duration).SetEase(ElasticCurve));
    out.Join(Engine::Tweens::Scale(self, 1.0f, duration).SetEase(ElasticScaleCurve));
    out.AppendCallback(
        Engine::BindTo(this, [this, action = std::move(action)]() mutable { DoCardFlipAnimation(std::move(action)); }));
    out.SetTarget(self);
}

void CardCollectionAnimation::Turn(const char* id, Action atTurn, Action action) {
    Engine::Transform* self = transform();
    Engine::SequenceHandle flip = Engine::Tweens::Sequence();
    flip.SetId(id);
    // The width shrinks to zero, so the card is edge-on when the callback below swaps the faces
    // and the change is not seen. The whole turn takes 0.15 + 0.15 + 0.1 = 0.4 seconds.
    flip.Append(Engine::Tweens::Scale(self, {0, 1.05f, 1}, 0.15f));
    // Both heights are worked out while the sequence is being built, before the card moves: from y
    // 40 it rises to 50 and the later step returns it to 40.
    flip.Join(Engine::Tweens::LocalMoveY(self, self->localPosition().y + 10, 0.15f));
    flip.AppendCallback(Engine::BindTo(this, [atTurn = std::move(atTurn)] { Run(atTurn); }));
    flip.Append(Engine::Tweens::Scale(self, {1.2f, 1, 1}, 0.15f));
    flip.Join(Engine::Tweens::LocalMoveY(self, self->localPosition().y, 0.15f));
    flip.Append(Engine::Tweens::Scale(self, {1, 1, 1}, 0.1f));
    // The caller's next step runs even when this slot went away meanwhile.
    flip.AppendCallback([action = std::move(action)] { Run(action); });
    flip.SetTarget(self);
}

void CardCollectionAnimation::DoCardFlipAnimation(Action action) {
    Turn(
        "FlipTween",
        [this] {
            SetActive(cardBack, false);
            SetActive(cardFront, true);
            SetActive(tokenGO, false);
        },
        std::move(action));
}

void CardCollectionAnimation::ConvertDuplicateCardToToken(Action action) {
    Turn(
        "TokenTween",
        [this] {
            SetActive(cardBack, false);
            SetActive(cardFront, false);
            SetActive(tokenGO, true);
            // CollectTokenAnimation shrinks the token to zero, so a reused slot needs its size
            // back here.
            if (Engine::GameObject* token = tokenGO.get()) token->transform()->SetLocalScale(Engine::Vector3::one());
        },
        std::move(action));
}

void CardCollectionAnimation::CollectCardAnimation(Action action) {
    gameObject()->SetActive(false);
    UI::MoveWithCurve* flight = cardCollectionAnimation.get();
    Engine::Transform* icon = _collectionIconTransform.get();
    // Without a flight or an icon the action runs at once, so the caller's chain of steps does not
    // stall.
    if (!flight || !icon) {
        Run(action);
        return;
    }
    flight->Animate(1, transform(), icon, std::move(action));
}

void CardCollectionAnimation::CollectTokenAnimation(Action action) {
    if (Engine::GameObject* token = tokenGO.get()) {
        Engine::Transform* t = token->transform();
        // The token waits 0.7 seconds and shrinks for 0.3. The target is the card's transform, not
        // the token's, so the kill in SetInitialState stops this tween too.
        Engine::Tweens::Scale(t, 0.0f, 0.3f).SetDelay(0.7f).SetTarget(transform());
    }
    UI::MoveWithCurve* flight = tokenCollectionAnimation.get();
    Engine::Transform* icon = _tokenIconTransform.get();
    if (!flight || !icon) {
        Run(action);
        return;
    }
    flight->Animate(kTokenFlightCopies, transform(), icon, std::move(action));
}

}  // namespace Orvyn::Collections
