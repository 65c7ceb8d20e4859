#include "content/formats/scene_level_item_checks.h"

#include "board/grid/board_item_data_handler.h"
#include "content/formats/level_data_runtime_validation.h"
#include "content/formats/level_data_string_parser.h"
#include "content/formats/order_item_source_chain_check.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

using KestrunFramework::CustomBehaviour;

CatalogueAnswer SceneLevelItemChecks::FindBoardItem(const std::string& itemId) const {
    const auto* catalogue = CustomBehaviour::FindOneInLibrary<BoardItemDataHandler>();
    if (!catalogue) return CatalogueAnswer::NoCatalogue;
    return catalogue->GetBaseItemDataSO(itemId) ? CatalogueAnswer::Known : CatalogueAnswer::Unknown;
}

std::unordered_set<std::string> SceneLevelItemChecks::GetRemovedItemIdsForLevel(std::int32_t levelNo) const {
    const auto* payload = CustomBehaviour::FindOneInLibrary<IRuntimeRemovedItemIds>();
    return payload ? payload->GetRemovedItemIdsForLevel(levelNo) : std::unordered_set<std::string>();
}

bool SceneLevelItemChecks::IsSourceChainRequirementAvailableForOrderItem(
    std::int32_t levelNo, const std::string& itemStringId, LevelDataRuntimeValidationResult& validationResult,
    const std::string& warningContext) const {
    std::vector<std::string> warnings;
    const bool available = OrderItemSourceChainCheck::IsSourceChainRequirementAvailableForOrderItem(
        levelNo, itemStringId, warnings, warningContext);
    for (const auto& warning : warnings) LevelDataStringParser::AddWarning(&validationResult, warning);
    return available;
}

}  // namespace Orvyn::CoreGame
