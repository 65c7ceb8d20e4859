#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

namespace Orvyn::CoreGame {

struct LevelDataRuntimeValidationResult;

// What the catalogue says of a tiered board item id a level string asks for.
enum class CatalogueAnswer {
    Known,
    Unknown,
    // No catalogue in the scene: the item is kept, with a warning.
    NoCatalogue,
    // The look-up failed: the item is kept, with a warning.
    LookupFailed,
};

// The content-source payload's retired items: the ids of every chain retired by the given
// level. Implemented by the payload's parser.
class IRuntimeRemovedItemIds {
public:
    virtual ~IRuntimeRemovedItemIds() = default;
    virtual std::unordered_set<std::string> GetRemovedItemIdsForLevel(std::int32_t coreLevel) const = 0;
};

// What the level string reader asks of the running game about the items a level wants.
// The shipped game answers from the scene (SceneLevelItemChecks); tests and tools give
// their own.
class ILevelItemChecks {
public:
    virtual ~ILevelItemChecks() = default;

    virtual CatalogueAnswer FindBoardItem(const std::string& itemId) const = 0;
    // May throw; the reader then removes nothing.
    virtual std::unordered_set<std::string> GetRemovedItemIdsForLevel(std::int32_t levelNo) const = 0;
    // Whether the player can produce the item at this level (from its source chain); writes
    // its own warning, after warningContext, when it says no.
    virtual bool IsSourceChainRequirementAvailableForOrderItem(std::int32_t levelNo, const std::string& itemStringId,
                                                               LevelDataRuntimeValidationResult& validationResult,
                                                               const std::string& warningContext) const = 0;
};

}  // namespace Orvyn::CoreGame
