#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "features/collection/album_card_data.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

// One face of a card: its name and its star marks. The kinds below add the card's picture
// (silver and gold faces) or nothing (the back a missing card shows).
class BaseCardTypeView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::LocalisedText> _cardNameText;
    // Star object i shows while i is below the card's stars.
    std::vector<Engine::Ref<Engine::GameObject>> stars;

    virtual void SetCardData(const AlbumCardData& card);
    void SetStars(int count);
    void ShowCard() { gameObject()->SetActive(true); }
    void HideCard() { gameObject()->SetActive(false); }
};

// The face of a silver or gold card, with the card's picture.
class PictureCardTypeView : public BaseCardTypeView {
public:
    Engine::Ref<Engine::Image> cardObjectImage;

    void SetCardData(const AlbumCardData& card) override;
};

class SilverCardView : public PictureCardTypeView {};
class GoldCardView : public PictureCardTypeView {};

// The back of a card not owned: its name and stars, so the player sees what is missing.
class LockedCardView : public BaseCardTypeView {
public:
    void SetCardData(const AlbumCardData& card) override;
};

}  // namespace Orvyn::Collections
