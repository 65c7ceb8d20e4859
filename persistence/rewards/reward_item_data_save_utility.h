#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/ordered_map.h"
#include "foundation/values/reward_item_data.h"

namespace Orvyn::Persistence {

using RewardItemDataMap = Engine::OrderedMap<std::string, Foundation::RewardItemData>;
using RewardValueMap = Engine::OrderedMap<std::string, std::int32_t>;

// The stored form of a value handler's cells: one compact JSON object from reward id to
// integer ({"Coin":250,"Gem":15}). Older saves held each value as an object with a "value"
// member ({"Coin":{"value":250}}); both forms read, member by member.
class RewardItemDataSaveUtility {
public:
    RewardItemDataSaveUtility() = delete;

    // Entries with an empty id are left out.
    static RewardValueMap ToRewardValueDictionary(const RewardItemDataMap& cells);
    static std::string Serialize(const RewardItemDataMap& cells);
    static std::string Serialize(const RewardValueMap& values);

    // Blank text and JSON null give an empty map. Text that is not JSON, or not an object,
    // gives nullopt (logged). A member that is neither an integer nor an object with an
    // integer "value" is skipped with an error, so one damaged value does not cost the others;
    // its id is added to `skipped` when one is given. A whole number beyond the 32-bit range
    // is held at the nearest 32-bit value, with a warning, rather than lost.
    static std::optional<RewardValueMap> DeserializeRewardValues(std::string_view text,
                                                                 std::vector<std::string>* skipped = nullptr);
    // The same as new cells, without listeners, in the text's order.
    static std::optional<RewardItemDataMap> Deserialize(std::string_view text,
                                                        std::vector<std::string>* skipped = nullptr);
};

}  // namespace Orvyn::Persistence
