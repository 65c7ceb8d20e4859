/*
 * Shows one card enlarged: SetCard fills the card and its particle, shows the view, and then
 * starts the move from the given position to the centre of the holder's parent.
 */
#include "features/collection/views/card_selection_view.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Orvyn::Collections {

void CardSelectionView::SetCard(const AlbumCardData& card, const Engine::Vector3& startPosition) {
    _albumCardData = card;
    if (CardView* view = _cardView.get()) view->SetCard(card);
    SetParticle(card);
    UI::BaseView::ShowView();
    CardFocusAnimation(startPosition);
}

void CardSelectionView::SetParticle(const AlbumCardData& card) {
    const bool silver = card.cardType == AlbumCardType::SilverCard;
    if (Engine::GameObject* p = _silverParticle.get()) p->SetActive(silver);
    // Any type that is not silver gets the gold particle.
    if (Engine::GameObject* p = _goldParticle.get()) p->SetActive(!silver);
}

void CardSelectionView::CardFocusAnimation(const Engine::Vector3& startPosition) {
    CardView* view = _cardView.get();
    Engine::Transform* holder = view ? view->transform()->parent() : nullptr;
    if (!holder) return;
    // Tweens left from an earlier focus would pull against the new ones, so they are stopped
    // before scale and position are reset.
    Engine::Tweens::Kill(holder);
    holder->SetLocalScale(Engine::Vector3::one());
    // The start is a world position, while the move below ends at local zero.
    holder->SetPosition(startPosition);
    Engine::Tweens::Scale(holder, kFocusScale, kFocusSeconds).SetEase(Engine::Ease::OutBack).SetTarget(holder);
    Engine::Tweens::LocalMove(holder, Engine::Vector3::zero(), kFocusSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetTarget(holder);
}

}  // namespace Orvyn::Collections
