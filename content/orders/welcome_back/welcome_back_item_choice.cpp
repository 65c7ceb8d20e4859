/*
 * Draws item ids for orders at random and takes board items out of the caller's list as it goes,
 * so orders picked one after another from that list do not share an entry.
 */
#include "content/orders/welcome_back/welcome_back_item_choice.h"

namespace Orvyn::CoreGame::OrderSystem::WelcomeBackItemChoice {

std::vector<std::string> PickUnique(std::int32_t count, std::vector<std::string>& candidates,
                                    Engine::RandomSource& random) {
    std::vector<std::string> picked;
    while (static_cast<std::int32_t>(picked.size()) < count && !candidates.empty()) {
        const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
        picked.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

std::vector<std::string> PickOrderItems(Persistence::OrderServeType type, std::int32_t itemCount,
                                        std::vector<std::string>& candidates, const std::vector<std::string>& easyItems,
                                        Engine::RandomSource& random) {
    if (type == Persistence::OrderServeType::InstantServe) return PickUnique(itemCount, candidates, random);
    // For 3 items the board is asked for (3 + 1) / 2 = 2; for 4 it is also 2.
    std::vector<std::string> items = PickUnique((itemCount + 1) / 2, candidates, random);
    // Counting starts at what was really picked, so easy items also cover a short board: with 3
    // wanted and 1 candidate, 2 are easy.
    for (auto n = static_cast<std::int32_t>(items.size()); n < itemCount && !easyItems.empty(); ++n)
        items.push_back(easyItems[static_cast<std::size_t>(random.Range(0, static_cast<int>(easyItems.size())))]);
    return items;
}

}  // namespace Orvyn::CoreGame::OrderSystem::WelcomeBackItemChoice
