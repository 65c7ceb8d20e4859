#pragma once

#include <string>
#include <vector>

#include "board/items/data/base_item_data_so.h"

namespace Orvyn::CoreGame {

// A mystery box: the player picks one of rewardIds, which takes the box's cell.
class RewardSelectionItemDataSO : public BaseItemDataSO {
public:
    std::vector<KestrunFramework::ComponentId> rewardIds;
    std::string description;

    std::optional<std::vector<std::string>> SpawnItemList() const override {
        std::vector<std::string> ids;
        for (const auto& id : rewardIds) ids.push_back(id.stringId);
        return ids;
    }
    bool IsMaxLevel() const override { return false; }
    std::string GetDescription() const override { return description; }
};
MZ_JSON_RECORD_DERIVED(RewardSelectionItemDataSO, BaseItemDataSO, rewardIds, description)

}  // namespace Orvyn::CoreGame
