#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "features/collection/album_card_data.h"
#include "features/collection/views/card_face.h"
#include "ui/effects/move_with_curve.h"
#include "ui/views/base_view.h"

namespace Orvyn::Collections {

// The popup that spends one wild card on a card the player chose in an album: the card shows,
// the claim flies it to its album's thumbnail, and on landing the wild card is spent and the
// card granted. The back key leaves it open: the card is the player's once claimed.
class WildCardRevelView : public UI::BaseView {
public:
    // Editor-set.
    Engine::Ref<CardFace> _cardView;
    Engine::Ref<UI::MoveWithCurve> _moveWithCurve;
    Engine::Ref<Engine::GameObject> _mainView;

    void ShowView(const std::string& albumId, const AlbumCardData& card);
    void OnClaimClick();
    void MoveCardToAlbumView();
    void OnAnimateComplete();
    void OnBack() override {}

    const std::string& AlbumId() const { return _albumId; }
    const AlbumCardData& CardData() const { return _cardData; }

    using BaseView::ShowView;

private:
    AlbumCardData _cardData;
    std::string _albumId;
    bool _claiming = false;
};

}  // namespace Orvyn::Collections
