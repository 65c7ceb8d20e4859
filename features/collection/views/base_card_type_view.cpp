/*
 * Fills a card face in layers: the base sets name and stars, and the derived faces call it first,
 * add a picture if they have one, and then show themselves.
 */
#include "features/collection/views/base_card_type_view.h"

#include "engine/assets/sprites.h"

namespace Orvyn::Collections {

void BaseCardTypeView::SetCardData(const AlbumCardData& card) {
    SetStars(card.stars);
    if (Engine::LocalisedText* name = _cardNameText.get()) name->SetTerm(card.cardName);
}

void BaseCardTypeView::SetStars(int count) {
    // With 5 star objects and a count of 3, objects 0 to 2 show and 3 and 4 hide.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (Engine::GameObject* star = stars[i].get()) star->SetActive(static_cast<int>(i) < count);
}

void PictureCardTypeView::SetCardData(const AlbumCardData& card) {
    BaseCardTypeView::SetCardData(card);
    if (Engine::Image* image = cardObjectImage.get()) image->SetSprite(Engine::Sprites::Get(card.objectSprite).get());
    ShowCard();
}

void LockedCardView::SetCardData(const AlbumCardData& card) {
    BaseCardTypeView::SetCardData(card);
    ShowCard();
}

}  // namespace Orvyn::Collections
