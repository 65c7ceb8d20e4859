#pragma once

#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::Collections {

// What the player holds of one album, keys in this order.
struct AlbumPlayerData {
    std::string albumId;
    // Card ids owned, in the order obtained.
    std::vector<std::string> unLockedCards;
    // Card ids obtained since the album was last opened.
    std::vector<std::string> unVisitedCards;
    bool isCompleted = false;
    bool isRewardGiven = false;

    // Owned and unvisited; callers test for the id first (it is not tested here).
    void UnlockCard(const std::string& cardId);
    bool IsCardUnlocked(const std::string& cardId) const;
    bool IsCardUnVisited(const std::string& cardId) const;
    bool IsAnyCardUnvisited() const { return !unVisitedCards.empty(); }
};
MZ_JSON_RECORD(AlbumPlayerData, albumId, unLockedCards, unVisitedCards, isCompleted, isRewardGiven)

}  // namespace Orvyn::Collections
