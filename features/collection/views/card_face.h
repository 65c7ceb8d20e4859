#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "features/collection/album_card_data.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

// One card as the wild-card screens draw it: its picture on a tile framed silver or gold, its
// name, and a star mark for each star of its rank.
class CardFace : public KestrunFramework::CustomBehaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::Image> _frame;
    Engine::Ref<Engine::Image> _objectImage;
    Engine::Ref<Engine::LocalisedText> _cardName;
    // As many marks as the highest rank; the first `stars` show.
    std::vector<Engine::Ref<Engine::GameObject>> _starMarks;
    Engine::Color silverFrame;
    Engine::Color goldFrame;

    void SetCard(const AlbumCardData& card);

    const std::string& CardId() const { return _cardId; }

private:
    std::string _cardId;
};

}  // namespace Orvyn::Collections
