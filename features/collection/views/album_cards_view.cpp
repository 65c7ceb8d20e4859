/*
 * Runs one card slot of an album page through its states. SetCard stores the card and its flags,
 * resets the slot and shows the face or the back; an unlocked card not yet seen starts back up and
 * waits for CheckForCardFlipAnimation. A tap then goes by the stored flags: to the focus view for
 * an owned card, or, when a wild card is at hand, to showing a button whose own click opens the
 * reveal and hides the album.
 */
#include "features/collection/views/album_cards_view.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/collection/collection_manager.h"
#include "features/collection/views/album_view.h"
#include "features/collection/views/card_selection_view.h"
#include "features/collection/views/wild_card_revel_view.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::Collections {

void AlbumCardsView::SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

void AlbumCardsView::SetCard(const AlbumCardData& card, bool isUnlocked, bool isUnvisited) {
    _albumCardData = card;
    _isUnlocked = isUnlocked;
    _isUnvisited = isUnvisited;
    ResetView();
    if (isUnlocked) {
        if (CardView* face = _cardView.get()) face->SetCard(card);
        if (isUnvisited) {
            // Ready to flip when the album's show effect ends.
            if (BaseCardTypeView* back = _lockedCardView.get()) back->ShowCard();
            if (CardView* face = _cardView.get()) face->HideCard();
        }
    } else if (BaseCardTypeView* back = _lockedCardView.get()) {
        back->SetCardData(card);
    }
    gameObject()->SetActive(true);
}

void AlbumCardsView::ResetView() {
    gameObject()->SetActive(false);
    if (BaseCardTypeView* back = _lockedCardView.get()) back->HideCard();
    SetActive(_newTag, false);
    SetActive(_wildCardButton, false);
    if (CardView* face = _cardView.get()) face->HideCard();
}

void AlbumCardsView::CheckForCardFlipAnimation() {
    // The flag stays set after the flip and is cleared by a tap in OnClick, so a second call
    // before that plays the flip again.
    if (!_isUnvisited) return;
    BaseCardTypeView* back = _lockedCardView.get();
    CardView* face = _cardView.get();
    if (!back || !face) return;
    SetActive(_newTag, true);
    Engine::Transform* backT = back->transform();
    Engine::Transform* faceT = face->transform();
    backT->SetLocalScale(Engine::Vector3::one());
    faceT->SetLocalScale(Engine::Vector3::zero());
    Engine::Tweens::Kill(faceT);
    Engine::SequenceHandle flip = Engine::Tweens::Sequence();
    // The back narrows to width 0 while the face, still hidden, takes its height; the sides swap
    // at that moment, then the face widens to 1.2 and settles at 1. In all 0.15 + 0.25 + 0.15 =
    // 0.55 seconds.
    flip.Append(Engine::Tweens::Scale(backT, {0, 1.05f, 1}, 0.15f));
    flip.Join(Engine::Tweens::Scale(faceT, {0, 1.05f, 1}, 0.15f));
    const Engine::Ref<BaseCardTypeView> backRef(back);
    const Engine::Ref<CardView> faceRef(face);
    flip.AppendCallback([backRef, faceRef] {
        if (CardView* f = faceRef.get()) f->ShowCard();
        if (BaseCardTypeView* b = backRef.get()) {
            b->HideCard();
            // The tween left the back at width 0; at that scale it would be invisible the next
            // time it is shown.
            b->transform()->SetLocalScale(Engine::Vector3::one());
        }
    });
    flip.Append(Engine::Tweens::Scale(faceT, {1.2f, 1, 1}, 0.25f));
    flip.Append(Engine::Tweens::Scale(faceT, {1, 1, 1}, 0.15f));
    // Ties the sequence to the transform that Kill is given above, so the next call can end a flip
    // still running.
    flip.SetTarget(faceT);
}

void AlbumCardsView::OnClick() {
    if (_isUnlocked) {
        if (_isUnvisited) {
            _isUnvisited = false;
            SetActive(_newTag, false);
        }
        if (auto* focus = FindOne<CardSelectionView>()) focus->SetCard(_albumCardData, transform()->position());
        return;
    }
    auto* manager = FindOne<CollectionManager>();
    // No manager counts as no wild card.
    if (!manager || manager->GetWildCardCount() < 1) {
        if (auto* toasts = FindOne<UI::ToastMessageManager>())
            toasts->PlayCommonToastMessageAnimation(Engine::Vector3::zero(), kNoWildCardTerm);
        return;
    }
    Engine::GameObject* button = _wildCardButton.get();
    if (button && !button->activeSelf()) button->SetActive(true);
}

void AlbumCardsView::OnWildCardButtonClick() {
    AlbumView* album = albumView.get();
    if (auto* reveal = FindOne<WildCardRevelView>()) reveal->ShowView(album ? album->AlbumId() : "", _albumCardData);
    if (album) album->HideView();
}

void AlbumCardsView::HideWildCardButton() { SetActive(_wildCardButton, false); }

}  // namespace Orvyn::Collections
