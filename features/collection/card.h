#pragma once

#include <string>
#include <utility>

namespace Orvyn::Collections {

// A card of the whole collection: its album and its id within that album. Lists of cards test
// membership with this equality.
struct Card {
    std::string albumId;
    std::string cardId;

    Card() = default;
    Card(std::string album, std::string card) : albumId(std::move(album)), cardId(std::move(card)) {}

    friend bool operator==(const Card&, const Card&) = default;
};

}  // namespace Orvyn::Collections
