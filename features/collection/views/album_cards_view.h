#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "features/collection/album_card_data.h"
#include "features/collection/views/base_card_type_view.h"
#include "features/collection/views/card_view.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

class AlbumView;

// One card slot of an album: the card face up when owned (flipping from its back the first
// time it is seen), else its back with name and stars; a tap opens an owned card in the focus
// view, or offers a wild card for a missing one.
class AlbumCardsView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kNoWildCardTerm = "Collect this card by playing more!";

    Engine::Ref<BaseCardTypeView> _lockedCardView;
    Engine::Ref<CardView> _cardView;
    Engine::Ref<Engine::GameObject> _newTag;
    Engine::Ref<Engine::GameObject> _wildCardButton;
    // The album view the slot belongs to (its album id, its hide).
    Engine::Ref<AlbumView> albumView;

    AlbumCardData _albumCardData;
    bool _isUnvisited = false;
    bool _isUnlocked = false;

    void SetCard(const AlbumCardData& card, bool isUnlocked, bool isUnvisited);
    void ResetView();
    // Only an unvisited slot flips: new-card marker, then back to face.
    void CheckForCardFlipAnimation();
    void OnClick();
    void OnWildCardButtonClick();
    void HideWildCardButton();

private:
    void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);
};

}  // namespace Orvyn::Collections
