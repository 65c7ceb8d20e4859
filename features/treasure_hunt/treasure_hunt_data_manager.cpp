/*
 * Holds a loaded hunt record within the ranges the handler relies on, changing bad values in place
 * and reporting them. Cards are kept even when all their rewards go, so the number of cards and
 * the count of those already taken still fit together.
 */
#include "features/treasure_hunt/treasure_hunt_data_manager.h"

#include <string>

#include "foundation/remote_config/remote_value.h"

namespace Orvyn::Feature::TreasureHunt {

void TreasureHuntDataManager::Repair(TreasureHuntProgressData& record) {
    // The upper bound merely stops absurd values; the handler checks the index against the real
    // number of sets once it knows the list.
    Clamp("currentSetIndex", record.currentSetIndex, 0, 1'000'000);
    Clamp("lastCollectedCardIndex", record.lastCollectedCardIndex, 0, 1'000'000);
    auto& cards = record.treasureHuntCurrentSetData.treasureHuntCardDatas;
    for (std::size_t c = 0; c < cards.size(); ++c) {
        const std::string where = "treasureHuntCurrentSetData.treasureHuntCardDatas[" + std::to_string(c) + "]";
        TreasureHuntCardPlayerData& card = cards[c];
        const auto type = static_cast<std::int32_t>(card.purchaseType);
        // The test relies on the enum's numbers running without gaps from Free to IAP_799: a saved
        // 6 or -1 fails it. A type added after IAP_799 must move this bound, or its cards turn
        // into advert cards on load.
        if (type < static_cast<std::int32_t>(TreasureHuntPurchaseType::Free) ||
            type > static_cast<std::int32_t>(TreasureHuntPurchaseType::IAP_799)) {
            ReportRepaired(where + ".purchaseType", "is " + std::to_string(type) + ", no purchase type; the card is an advert card");
            card.purchaseType = TreasureHuntPurchaseType::Ad;
        }
        const Foundation::RemoteValueRange range = Foundation::kGrantedAmountRange;
        // Runs from the back so that an erase does not shift rewards still to be checked, and the
        // reported index is the one in the saved record. With rewards 1 and 3 bad, 3 goes first
        // and then 1.
        for (std::size_t r = card.rewardDatas.size(); r-- > 0;) {
            const std::int32_t quantity = card.rewardDatas[r].quantity;
            if (quantity >= range.minimum && quantity <= range.maximum && !card.rewardDatas[r].rewardId.empty()) continue;
            ReportRepaired(where + ".rewardDatas[" + std::to_string(r) + "]",
                           "gives " + std::to_string(quantity) + " of \"" + card.rewardDatas[r].rewardId +
                               "\"; the reward is left out");
            card.rewardDatas.erase(card.rewardDatas.begin() + static_cast<std::ptrdiff_t>(r));
        }
    }
}

}  // namespace Orvyn::Feature::TreasureHunt
