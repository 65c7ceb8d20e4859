#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/values/event_item_conversion_data.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {
class ItemHandler;
}
namespace Orvyn::CoreGame::StorageSystem {
class GameStorageHandler;
}
namespace Orvyn::Persistence {
class BoardDataHandler;
class CharacterDataHandler;
class CoreGamePlayDataManager;
}  // namespace Orvyn::Persistence

namespace Orvyn::MetaGame::EventKit {

// Where an event's items may be left after it: the live board, the reward stack beside it,
// storage, and the saved game for a board or storage that is not live. Any may be missing.
struct LeftoverPlaces {
    CoreGame::ItemHandler* board = nullptr;
    // Writes the live board's cells after items were taken from it.
    Persistence::BoardDataHandler* boardSave = nullptr;
    Persistence::CharacterDataHandler* rewardStack = nullptr;
    CoreGame::StorageSystem::GameStorageHandler* storage = nullptr;
    Persistence::CoreGamePlayDataManager* savedGame = nullptr;

    // The four as the component library holds them now.
    static LeftoverPlaces FromLibrary();
};

// The conversion of an event's leftover items into its table's rewards, one helper for every
// event: each item still on the board, in the reward stack or in storage pays its row's reward
// once, and all of them are taken away. The event decides when it runs, grants the rewards
// (EventRewardGrant) and shows them.
class LeftoverConversion {
public:
    explicit LeftoverConversion(LeftoverPlaces places) : places_(places) {}

    // The items of the id (0 for an empty or blank id): the live board's, else those of the
    // saved board cells (a wrapped, bubble or box cell does not count; a cell that does not read
    // is skipped); the reward stack's; the live storage's, else the saved storage slots'.
    std::int32_t Count(const std::string& itemId) const;
    // Takes every item of the id from the live board (saving it), the reward stack and storage.
    void Remove(const std::string& itemId) const;

    // Counts every row first, then removes every row's items: the rewards, one entry per
    // reward id in first-seen order (quantities added; a timed reward keeps the larger).
    std::vector<Foundation::RewardData> Convert(const std::vector<Foundation::EventItemConversionData>& table) const;

private:
    LeftoverPlaces places_;
};

}  // namespace Orvyn::MetaGame::EventKit
