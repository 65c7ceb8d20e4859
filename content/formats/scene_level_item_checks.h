#pragma once

#include "content/formats/level_item_checks.h"

namespace Orvyn::CoreGame {

// The level reader's questions answered from the current scene library: the item catalogue
// (BoardItemDataHandler), the content-source payload's retired items (IRuntimeRemovedItemIds)
// and the source-chain check. Looked up on each question, as the scene may change between
// reads.
class SceneLevelItemChecks final : public ILevelItemChecks {
public:
    CatalogueAnswer FindBoardItem(const std::string& itemId) const override;
    std::unordered_set<std::string> GetRemovedItemIdsForLevel(std::int32_t levelNo) const override;
    bool IsSourceChainRequirementAvailableForOrderItem(std::int32_t levelNo, const std::string& itemStringId,
                                                       LevelDataRuntimeValidationResult& validationResult,
                                                       const std::string& warningContext) const override;
};

}  // namespace Orvyn::CoreGame
