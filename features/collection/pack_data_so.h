#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/collection/base_fix_card.h"
#include "features/collection/card.h"
#include "features/collection/collection_json_adapters.h"

namespace Orvyn::Collections {

// One pack. Its id is also its reward id and the key of its picture among the item pictures.
struct PackDataSO {
    // A star rank of the random cards with its relative weight.
    struct StarProbability {
        std::int32_t star = 0;
        std::int32_t probability = 0;
    };

    // How many times one fixed entry is asked for a card not yet in the list before a
    // repeated card is taken, so data outside the limits cannot hang the opening.
    static constexpr int kMaxFixCardAttempts = 32;
    // The card slots of the pack opening view: no pack holds more cards.
    static constexpr int kMaxCardSlots = 6;

    std::string packId;
    // Text table term of the pack's name.
    std::string packName;
    std::vector<StarProbability> starProbabilities;
    // Fixed cards included.
    std::int32_t noOfCardsInPack = 0;
    std::vector<std::shared_ptr<BaseFixCard>> baseFixCard;

    // One card per fixed entry, in entry order, each asked again while its card is already in
    // the list (bounded; then the repeated card is kept, logged). An entry without any card is
    // left out (logged).
    std::vector<Card> GetFixCardData(IStarCardSource& source) const;
};
MZ_JSON_RECORD(PackDataSO::StarProbability, star, probability)
MZ_JSON_RECORD(PackDataSO, packId, packName, starProbabilities, noOfCardsInPack, baseFixCard)

}  // namespace Orvyn::Collections
