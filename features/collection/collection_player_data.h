#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/collection/album_player_data.h"
#include "features/collection/card.h"

namespace Orvyn::Collections {

// The player's collection record, saved and sent to the cloud as this JSON, keys in this order.
struct CollectionPlayerData {
    std::int32_t wildCardCount = 0;
    // Points in the wild-card bar, normally 0 to the cost of a wild card.
    std::int32_t wildCardPoints = 0;
    // Points of repeated cards not yet moved into the bar.
    std::int32_t remainWildCardPointsToAdd = 0;
    // One per album touched, in creation order.
    std::vector<AlbumPlayerData> albumPlayerDatas;

    // The album's record, appended empty when there is none (not saved here). The reference
    // lives until the next record is appended.
    AlbumPlayerData& GetAlbumPlayerData(const std::string& albumId);
    // The album's record, or null; never appends.
    const AlbumPlayerData* FindAlbumPlayerData(const std::string& albumId) const;
    // False without a record of the album, and none is created.
    bool IsCardUnLock(const Card& card) const;
    bool IsCardUnVisited(const Card& card) const;
    bool IsAnyCardUnvisited() const;
    std::int32_t GetCompletedAlbumCount() const;
    std::int32_t GetUnlockedCardCount() const;
    // Every album record counts, those of locked albums that were looked up included.
    std::int32_t GetUnlockedAlbumCount() const { return static_cast<std::int32_t>(albumPlayerDatas.size()); }
};
MZ_JSON_RECORD(CollectionPlayerData, wildCardCount, wildCardPoints, remainWildCardPointsToAdd, albumPlayerDatas)

}  // namespace Orvyn::Collections
