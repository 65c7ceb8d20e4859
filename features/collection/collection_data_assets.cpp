/*
 * Looks up albums, cards and packs by id and draws the fixed cards of a pack. The lookups scan the
 * lists in order and return pointers into them, which hold only while the list is not changed.
 * GetFixCardData asks each entry for a card through the caller's source and tries to keep the
 * cards of one opening different.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "features/collection/all_collection_album_data_so.h"
#include "features/collection/all_pack_data_so.h"
#include "features/collection/collection_album_data_so.h"
#include "features/collection/pack_data_so.h"

namespace Orvyn::Collections {

const AlbumCardData* CollectionAlbumDataSO::GetCardData(const std::string& cardId) const {
    const auto found = std::ranges::find(albumCards, cardId, &AlbumCardData::cardId);
    return found == albumCards.end() ? nullptr : &*found;
}

void CollectionAlbumDataSO::AlbumToastMessage(std::string& text, std::vector<std::string>& parameters) const {
    if (unlockCondition) {
        unlockCondition->ToastMessage(text, parameters);
        return;
    }
    // Clears what the caller passed in, so no text of an earlier toast remains.
    text.clear();
    parameters.clear();
}

const CollectionAlbumDataSO* AllCollectionAlbumDataSO::GetAlbumData(const std::string& albumId) const {
    const auto found = std::ranges::find(collectionAlbumsList, albumId, &CollectionAlbumDataSO::albumId);
    return found == collectionAlbumsList.end() ? nullptr : &*found;
}

const PackDataSO* AllPackDataSO::GetPackDataSO(const std::string& packId) const {
    const auto found = std::ranges::find(packDataSOs, packId, &PackDataSO::packId);
    return found == packDataSOs.end() ? nullptr : &*found;
}

std::vector<Card> PackDataSO::GetFixCardData(IStarCardSource& source) const {
    std::vector<Card> cards;
    for (const std::shared_ptr<BaseFixCard>& entry : baseFixCard) {
        if (!entry) continue;
        std::optional<Card> card;
        // Draws again while the card repeats one already taken. No card ends the loop at once;
        // after the last attempt the repeat stays in card and is still given below.
        for (int attempt = 0; attempt < kMaxFixCardAttempts; ++attempt) {
            card = entry->GetCardData(source);
            if (!card || std::ranges::find(cards, *card) == cards.end()) break;
        }
        // Leaving the entry out makes the result shorter than baseFixCard, so cards cannot be
        // matched to entries by index.
        if (!card) {
            Engine::Log::Error("[PackDataSO] A fixed entry of pack " + packId +
                               " has no card among the available albums; it is left out");
            continue;
        }
        if (std::ranges::find(cards, *card) != cards.end())
            Engine::Log::Warning("[PackDataSO] A fixed entry of pack " + packId +
                                 " found no card new to the opening; it gives a repeated card");
        cards.push_back(std::move(*card));
    }
    return cards;
}

}  // namespace Orvyn::Collections
