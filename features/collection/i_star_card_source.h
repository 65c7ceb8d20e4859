#pragma once

#include <cstdint>
#include <optional>

#include "features/collection/card.h"

namespace Orvyn::Collections {

// Where fixed entries take their card from (PackCardHandler): one random card of a star rank
// among the available albums, or none when no available album has a card of that rank.
class IStarCardSource {
public:
    virtual ~IStarCardSource() = default;
    virtual std::optional<Card> GetRandomCardByStarCount(std::int32_t starCount) = 0;
};

}  // namespace Orvyn::Collections
