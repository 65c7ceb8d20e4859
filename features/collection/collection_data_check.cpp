/*
 * Checks the loaded albums and packs against each other and gathers each broken limit as a logged
 * line. The cards of each star rank are counted over all albums first, because the pack checks
 * compare that count with the fixed entries and weights. A broken limit does not end the run, so
 * one pass can report several problems.
 */
#include "features/collection/collection_data_check.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "features/collection/all_collection_album_data_so.h"
#include "features/collection/all_pack_data_so.h"
#include "features/collection/star_fix_card.h"

namespace Orvyn::Collections {

namespace {

class Problems {
public:
    void Add(std::string text) {
        Engine::Log::Error("[CollectionData] " + text);
        list_.push_back(std::move(text));
    }
    // Moves the list out, so it is called once, after the last check.
    std::vector<std::string> Take() { return std::move(list_); }

private:
    std::vector<std::string> list_;
};

void CheckAlbums(const AllCollectionAlbumDataSO& albums, Problems& problems) {
    if (albums.wildCardPointCost <= 0)
        problems.Add("wildCardPointCost is " + std::to_string(albums.wildCardPointCost) + "; it must be positive");
    std::set<std::string> albumIds;
    for (const CollectionAlbumDataSO& album : albums.collectionAlbumsList) {
        // The insert reports false for an id already seen, so the second and each later copy is
        // named. GetAlbumData would return only the first of them.
        if (!albumIds.insert(album.albumId).second) problems.Add("album id " + album.albumId + " is not unique");
        if (!album.unlockCondition)
            problems.Add("album " + album.albumId + " has no unlock condition; it stays locked");
        // A fresh set for each album: a card is identified by its album and card id together, so
        // two albums may share a card id.
        std::set<std::string> cardIds;
        for (const AlbumCardData& card : album.albumCards)
            if (!cardIds.insert(card.cardId).second)
                problems.Add("card id " + card.cardId + " is not unique in album " + album.albumId);
    }
}

void CheckPacks(const AllPackDataSO& packs, const std::map<std::int32_t, int>& cardsByStar,
                const std::vector<std::string>* packRewardIds, Problems& problems) {
    const auto cardsOf = [&](std::int32_t star) {
        const auto found = cardsByStar.find(star);
        return found == cardsByStar.end() ? 0 : found->second;
    };
    std::set<std::string> packIds;
    for (const PackDataSO& pack : packs.packDataSOs) {
        const std::string name = "pack " + pack.packId;
        if (!packIds.insert(pack.packId).second) problems.Add(name + " is not unique");
        if (packRewardIds && std::ranges::find(*packRewardIds, pack.packId) == packRewardIds->end())
            problems.Add(name + " is no reward id of the pack counts");
        // More fixed entries than noOfCardsInPack still give one card each.
        const std::int32_t opened = std::max(pack.noOfCardsInPack, static_cast<std::int32_t>(pack.baseFixCard.size()));
        if (opened > PackDataSO::kMaxCardSlots)
            problems.Add(name + " holds " + std::to_string(opened) + " cards; the opening shows at most " +
                         std::to_string(PackDataSO::kMaxCardSlots));
        std::map<std::int32_t, int> fixedByStar;
        for (const std::shared_ptr<BaseFixCard>& entry : pack.baseFixCard)
            if (const auto* star = dynamic_cast<const StarFixCard*>(entry.get())) ++fixedByStar[star->_starCount];
        // Two fixed entries of 5 stars need two different 5 star cards: with one in the albums, 2
        // > 1 is reported, as the second entry could only repeat the first.
        for (const auto& [star, count] : fixedByStar)
            if (count > cardsOf(star))
                problems.Add(name + " has " + std::to_string(count) + " fixed entries of " + std::to_string(star) +
                             " stars but the albums hold " + std::to_string(cardsOf(star)) + " such cards");
        // Negative when the fixed entries outnumber noOfCardsInPack (3 cards with 5 entries give
        // -2); the test for a positive weight below then does not apply.
        const int randomCount = pack.noOfCardsInPack - static_cast<int>(pack.baseFixCard.size());
        int weighted = 0;
        int distinct = 0;
        std::set<std::int32_t> weightedStars;
        for (const PackDataSO::StarProbability& entry : pack.starProbabilities) {
            if (entry.probability < 0)
                problems.Add(name + " has a negative weight for " + std::to_string(entry.star) + " stars");
            // A weight of 0 is allowed and just keeps the rank out of the totals; a negative one
            // has been reported above and is kept out too.
            if (entry.probability <= 0) continue;
            weighted += entry.probability;
            if (cardsOf(entry.star) == 0)
                problems.Add(name + " weights " + std::to_string(entry.star) + " stars, of which no album has a card");
            weightedStars.insert(entry.star);
        }
        if (randomCount > 0 && weighted == 0) problems.Add(name + " needs random cards but has no positive weight");
        // Counts a rank once even when it is both weighted and fixed. With 10 cards of 1 star, 4
        // of 2 and 2 of 3, a weight on 1 and a fixed entry of 3 give 10 + 2 = 12, so a pack of 13
        // is reported.
        for (const auto& [star, count] : cardsByStar)
            if (weightedStars.contains(star) || fixedByStar.contains(star)) distinct += count;
        if (pack.noOfCardsInPack > distinct)
            problems.Add(name + " holds " + std::to_string(pack.noOfCardsInPack) + " cards but can draw only " +
                         std::to_string(distinct) + " distinct ones");
    }
    if (!packs.tutorialPackId.empty() && !packIds.contains(packs.tutorialPackId))
        problems.Add("the tutorial pack " + packs.tutorialPackId + " is no pack");
}

}  // namespace

std::vector<std::string> CheckCollectionData(const AllCollectionAlbumDataSO& albums, const AllPackDataSO& packs,
                                             const std::vector<std::string>* packRewardIds) {
    Problems problems;
    CheckAlbums(albums, problems);
    std::map<std::int32_t, int> cardsByStar;
    for (const CollectionAlbumDataSO& album : albums.collectionAlbumsList)
        for (const AlbumCardData& card : album.albumCards) ++cardsByStar[card.stars];
    CheckPacks(packs, cardsByStar, packRewardIds, problems);
    return problems.Take();
}

}  // namespace Orvyn::Collections
