#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "features/collection/album_card_data.h"
#include "features/collection/views/card_face.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

class WildCardView;

// A missing card on the wild-card screen; a tap picks it while an unassigned wild card remains,
// or lets it go.
class WildCardAlbumCard : public KestrunFramework::CustomBehaviour {
public:
    using SelectAction = std::function<void(bool selected)>;

    static constexpr const char* kNotEnoughTerm = "Not enough Wild Cards!";

    // Editor-set.
    Engine::Ref<CardFace> _cardView;
    Engine::Ref<Engine::GameObject> _selectedView;
    // Shown with the mark: the mark's part that draws over the face.
    Engine::Ref<Engine::GameObject> _selectedBanner;
    // Set by the album view that made it.
    Engine::Ref<WildCardView> wildCardView;

    bool isSelected = false;

    void SetCard(const AlbumCardData& card, SelectAction onCardSelect);
    void OnClick();

    const std::string& CardId() const { return _albumCardData.cardId; }

private:
    void ShowMark(bool shown);

    AlbumCardData _albumCardData;
    SelectAction _onCardSelect;
};

}  // namespace Orvyn::Collections
