#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/random/random.h"
#include "features/collection/all_pack_data_so.h"
#include "features/collection/i_star_card_source.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

class CollectionManager;

// Draws the cards of one pack opening from the available albums.
class PackCardHandler : public KestrunFramework::CustomBehaviour, public IStarCardSource {
public:
    // Draws of one random card that may repeat a card of the opening before a repeated card is
    // kept, so data outside the limits cannot hang the opening.
    static constexpr int kMaxRandomCardAttempts = 64;

    // Set by the scene builder.
    const AllPackDataSO* allPackDataSO = nullptr;
    // Found in the library when unset.
    CollectionManager* manager = nullptr;
    // Tests script the draws; else the engine's source.
    Engine::RandomSource* random = nullptr;

    // The cards of one opening of the pack; empty for an unknown pack (logged).
    std::vector<Card> GetCardIds(const std::string& packId);
    // Fixed cards first, then weighted random cards, distinct unless the attempts ran out.
    std::vector<Card> GetRandomCards();
    std::optional<Card> GetRandomCardByStarCount(std::int32_t starCount) override;
    std::vector<std::int32_t> GetProbabilityList() const;
    std::string GetTutorialPackId() const;
    const PackDataSO* GetPackDataSO(const std::string& packId) const;
    // Empty for an unknown pack.
    std::string GetPackName(const std::string& packId) const;

    // The weighted choice: the first index whose weight exceeds r = sum * value, passing
    // weights off r; the last index when none does; -1 for no weights.
    static int Calculate(const std::vector<std::int32_t>& weights, float value);

private:
    Engine::RandomSource& Random();
    CollectionManager* Manager();

    const PackDataSO* _currentPackSO = nullptr;
};

}  // namespace Orvyn::Collections
