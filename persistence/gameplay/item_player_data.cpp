/*
 * Does the bookkeeping on saved item records: counting down a breakable generator's stacks and
 * drawing items from a special item's list. The methods change only the record in memory, so the
 * caller has to store it again.
 */
#include "persistence/gameplay/item_player_data.h"

#include "engine/core/log.h"

namespace Orvyn::Persistence {

namespace {

bool IndexInside(std::int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

std::int32_t BreakableSourcePlayerData::RemainItemOfCurrentStack() const {
    // IncreaseCurrentStackIndex has no upper bound, so the index can run past the list; that reads
    // as nothing left.
    if (!IndexInside(currentStackIndex, stacksRemainCount.size())) return 0;
    return stacksRemainCount[static_cast<std::size_t>(currentStackIndex)];
}

bool BreakableSourcePlayerData::IsLastStackEmpty() const {
    // With no stacks and index -1 the cast wraps, and adding 1 gives 0, equal to the size; the
    // sign test rejects that case.
    return static_cast<std::size_t>(currentStackIndex) + 1 == stacksRemainCount.size() && currentStackIndex >= 0 &&
           !IsItemInCurrentStack();
}

void BreakableSourcePlayerData::ReduceCurrentStackRemain() {
    if (!IndexInside(currentStackIndex, stacksRemainCount.size())) {
        Engine::Log::Error("BreakableSourcePlayerData: stack " + std::to_string(currentStackIndex) + " of " + itemId +
                           " does not exist (" + std::to_string(stacksRemainCount.size()) + " stacks); nothing taken");
        return;
    }
    --stacksRemainCount[static_cast<std::size_t>(currentStackIndex)];
}

std::string SpecialItemPlayerData::GetRandomItem(Engine::RandomSource& random) {
    if (remainingItemSpawn.empty()) {
        Engine::Log::Error("SpecialItemPlayerData: " + itemId + " has no item left to give");
        return {};
    }
    const int picked = random.Range(0, static_cast<int>(remainingItemSpawn.size()));
    // Copied before the erase, which destroys the list's own string. With {a, b, a} and position 2
    // drawn, "a" is returned and position 0 goes, leaving {b, a}.
    std::string itemIdToGive = remainingItemSpawn[static_cast<std::size_t>(picked)];
    // The first entry of that id goes, which need not be the drawn position.
    for (auto it = remainingItemSpawn.begin(); it != remainingItemSpawn.end(); ++it) {
        if (*it == itemIdToGive) {
            remainingItemSpawn.erase(it);
            break;
        }
    }
    return itemIdToGive;
}

}  // namespace Orvyn::Persistence
