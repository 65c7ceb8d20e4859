#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "features/collection/album_card_data.h"
#include "features/collection/views/card_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::Collections {

// The focus view: an owned card tapped in an album grows from its slot to the middle of the
// screen with its kind's sparkle; a tap anywhere closes it.
class CardSelectionView : public UI::BaseView {
public:
    static constexpr float kFocusScale = 1.45f;
    static constexpr float kFocusSeconds = 0.35f;

    Engine::Ref<CardView> _cardView;
    Engine::Ref<Engine::GameObject> _silverParticle;
    Engine::Ref<Engine::GameObject> _goldParticle;

    void SetCard(const AlbumCardData& card, const Engine::Vector3& startPosition);
    void SetParticle(const AlbumCardData& card);
    void CardFocusAnimation(const Engine::Vector3& startPosition);
    void OnClick() { HideView(); }

    const AlbumCardData& Card() const { return _albumCardData; }

private:
    AlbumCardData _albumCardData;
};

}  // namespace Orvyn::Collections
