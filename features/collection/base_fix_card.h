#pragma once

#include <optional>
#include <string>

#include "features/collection/card.h"
#include "features/collection/i_star_card_source.h"

namespace Orvyn::Collections {

// A fixed entry of a pack, drawn before its random cards.
class BaseFixCard {
public:
    virtual ~BaseFixCard() = default;
    // None when the source has no card for the entry.
    virtual std::optional<Card> GetCardData(IStarCardSource& source) const = 0;
    // Sprite catalogue key the pack information view shows for the entry.
    virtual std::string GetFixCardInfoSprite() const = 0;
};

}  // namespace Orvyn::Collections
