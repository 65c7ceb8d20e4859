/*
 * Answers questions about owned and not yet seen cards by linear search through lists of ids. The
 * player record finds the album's record by album id and passes the card question on to it. Reads
 * go through FindAlbumPlayerData and leave the data unchanged, while GetAlbumPlayerData is the one
 * path here that adds a record.
 */
#include "features/collection/collection_player_data.h"

#include <algorithm>

namespace Orvyn::Collections {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

}  // namespace

void AlbumPlayerData::UnlockCard(const std::string& cardId) {
    // Neither list is checked for the id: a second call would list the card twice and count it
    // twice in GetUnlockedCardCount, so a caller has to test IsCardUnlocked first.
    unLockedCards.push_back(cardId);
    unVisitedCards.push_back(cardId);
}

bool AlbumPlayerData::IsCardUnlocked(const std::string& cardId) const { return Contains(unLockedCards, cardId); }

bool AlbumPlayerData::IsCardUnVisited(const std::string& cardId) const { return Contains(unVisitedCards, cardId); }

AlbumPlayerData& CollectionPlayerData::GetAlbumPlayerData(const std::string& albumId) {
    const auto found = std::ranges::find(albumPlayerDatas, albumId, &AlbumPlayerData::albumId);
    if (found != albumPlayerDatas.end()) return *found;
    AlbumPlayerData& created = albumPlayerDatas.emplace_back();
    created.albumId = albumId;
    return created;
}

const AlbumPlayerData* CollectionPlayerData::FindAlbumPlayerData(const std::string& albumId) const {
    const auto found = std::ranges::find(albumPlayerDatas, albumId, &AlbumPlayerData::albumId);
    // Points into the vector, so a later GetAlbumPlayerData that appends can leave it dangling.
    return found == albumPlayerDatas.end() ? nullptr : &*found;
}

bool CollectionPlayerData::IsCardUnLock(const Card& card) const {
    const AlbumPlayerData* album = FindAlbumPlayerData(card.albumId);
    return album != nullptr && album->IsCardUnlocked(card.cardId);
}

bool CollectionPlayerData::IsCardUnVisited(const Card& card) const {
    const AlbumPlayerData* album = FindAlbumPlayerData(card.albumId);
    return album != nullptr && album->IsCardUnVisited(card.cardId);
}

bool CollectionPlayerData::IsAnyCardUnvisited() const {
    return std::ranges::any_of(albumPlayerDatas, &AlbumPlayerData::IsAnyCardUnvisited);
}

std::int32_t CollectionPlayerData::GetCompletedAlbumCount() const {
    return static_cast<std::int32_t>(std::ranges::count_if(albumPlayerDatas, &AlbumPlayerData::isCompleted));
}

std::int32_t CollectionPlayerData::GetUnlockedCardCount() const {
    std::int32_t count = 0;
    // Lists of 3, 0 and 5 cards give 8.
    for (const AlbumPlayerData& album : albumPlayerDatas)
        count += static_cast<std::int32_t>(album.unLockedCards.size());
    return count;
}

}  // namespace Orvyn::Collections
