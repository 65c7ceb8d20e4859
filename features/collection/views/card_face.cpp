/*
 * Fills a card tile from its data and keeps the id, so that CardId can tell which card it shows.
 */
#include "features/collection/views/card_face.h"

#include "engine/assets/sprites.h"

namespace Orvyn::Collections {

void CardFace::SetCard(const AlbumCardData& card) {
    _cardId = card.cardId;
    // Any type other than GoldCard gets the silver frame.
    if (auto* frame = _frame.get()) frame->SetColor(card.cardType == AlbumCardType::GoldCard ? goldFrame : silverFrame);
    if (auto* image = _objectImage.get()) image->SetSprite(Engine::Sprites::Get(card.objectSprite).get());
    if (auto* name = _cardName.get()) name->SetTerm(card.cardName);
    for (std::size_t i = 0; i < _starMarks.size(); ++i)
        if (Engine::GameObject* mark = _starMarks[i].get()) mark->SetActive(static_cast<std::int32_t>(i) < card.stars);
}

}  // namespace Orvyn::Collections
