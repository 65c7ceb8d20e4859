/*
 * Answers the level reader's questions by finding the needed component in the scene library afresh
 * on each call, so nothing is held between calls. A catalogue look-up becomes a four-way answer,
 * which keeps an unknown item apart from a missing catalogue or a failed look-up. Without a
 * payload of removed items the answer is an empty set, which reads as nothing removed.
 */
#include "content/formats/scene_level_item_checks.h"

#include <exception>

#include "board/grid/board_item_data_handler.h"
#include "content/formats/level_data_runtime_validation.h"
#include "content/formats/level_data_string_parser.h"
#include "content/formats/order_item_source_chain_check.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

using KestrunFramework::CustomBehaviour;

// A look-up outside a loaded scene (no scene library yet) raises a framework error; the
// reader keeps the item rather than stop the level.
CatalogueAnswer SceneLevelItemChecks::FindBoardItem(const std::string& itemId) const {
    // The try spans both the library look-up and the catalogue query, so an error from either
    // becomes LookupFailed.
    try {
        const auto* catalogue = CustomBehaviour::FindOneInLibrary<BoardItemDataHandler>();
        if (!catalogue) return CatalogueAnswer::NoCatalogue;
        return catalogue->GetBaseItemDataSO(itemId) ? CatalogueAnswer::Known : CatalogueAnswer::Unknown;
    } catch (const std::exception&) {
        return CatalogueAnswer::LookupFailed;
    }
}

std::unordered_set<std::string> SceneLevelItemChecks::GetRemovedItemIdsForLevel(std::int32_t levelNo) const {
    const auto* payload = CustomBehaviour::FindOneInLibrary<IRuntimeRemovedItemIds>();
    return payload ? payload->GetRemovedItemIdsForLevel(levelNo) : std::unordered_set<std::string>();
}

bool SceneLevelItemChecks::IsSourceChainRequirementAvailableForOrderItem(
    std::int32_t levelNo, const std::string& itemStringId, LevelDataRuntimeValidationResult& validationResult,
    const std::string& warningContext) const {
    // The check only fills a plain string list, so its warnings are passed on to the validation
    // result one by one here, whatever the answer is.
    std::vector<std::string> warnings;
    const bool available = OrderItemSourceChainCheck::IsSourceChainRequirementAvailableForOrderItem(
        levelNo, itemStringId, warnings, warningContext);
    for (const auto& warning : warnings) LevelDataStringParser::AddWarning(&validationResult, warning);
    return available;
}

}  // namespace Orvyn::CoreGame
