#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"

namespace Orvyn::Collections {

// How a card is framed; stored as its number.
enum class AlbumCardType : std::int32_t { None = 0, SilverCard = 1, GoldCard = 2 };

// One card of an album, in the album's display order.
struct AlbumCardData {
    AlbumCardType cardType = AlbumCardType::None;
    std::string cardId;
    // Text table term of the card's name.
    std::string cardName;
    // Wild-card points given when the card is obtained again.
    std::int32_t repeatPoints = 0;
    // Draws pick cards by this exact rank; the card shows as many star marks.
    std::int32_t stars = 0;
    // Sprite catalogue key of the card's picture.
    std::string objectSprite;
};
MZ_JSON_RECORD(AlbumCardData, cardType, cardId, cardName, repeatPoints, stars, objectSprite)

}  // namespace Orvyn::Collections
