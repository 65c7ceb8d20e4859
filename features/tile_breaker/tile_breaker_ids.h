#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::Feature::TileBreaker {

// The hidden items; saved as their numbers, so the numbers are the file's format.
enum class TileBreakerItemId : std::int32_t {
    None = -1,
    SodaBottle = 0,
    IceCreamCone = 1,
    IceCreamCandy = 2,
    GelatoTub = 3,
    JuiceGlass = 4,
    SwirlCandy = 5,
    Cake = 6,
};

// The look of a board's cloche gift.
enum class ClocheType : std::int32_t { None = 0, Silver = 1, Blue = 2, Pink = 3, Purple = 4, Gold = 5 };

// The item's name as the logs write it ("SodaBottle"); "None" for an unknown number.
std::string ItemName(TileBreakerItemId id);

}  // namespace Orvyn::Feature::TileBreaker
