#include "content/formats/scene_level_item_checks.h"

#include "board/grid/board_item_data_handler.h"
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

// The tally of generators on the board, in storage and in the gift queue lands with the
// source-chain change; until then every item the catalogue holds may stay.
bool SceneLevelItemChecks::IsSourceChainRequirementAvailableForOrderItem(std::int32_t, const std::string&,
                                                                         LevelDataRuntimeValidationResult&,
                                                                         const std::string&) const {
    return true;
}

}  // namespace Orvyn::CoreGame
