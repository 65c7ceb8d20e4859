#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "features/collection/album_card_data.h"
#include "features/collection/views/base_card_type_view.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

// A card shown face up: one face per card kind, of which only the card's own shows.
class CardView : public KestrunFramework::CustomBehaviour {
public:
    struct CardViewByType {
        Engine::Ref<BaseCardTypeView> cardView;
        AlbumCardType cardType = AlbumCardType::None;
    };

    std::vector<CardViewByType> _cardViews;

    // The first face of the card's kind gets the card; a kind with no face shows none, and the
    // card view is shown either way.
    void SetCard(const AlbumCardData& card);
    void ResetCard();
    void ShowCard() { gameObject()->SetActive(true); }
    void HideCard() { gameObject()->SetActive(false); }
    // The first face of the kind, or null.
    BaseCardTypeView* GetCardViewByType(AlbumCardType type) const;
};

}  // namespace Orvyn::Collections
