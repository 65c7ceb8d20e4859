#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <string>
#include <vector>

#include "content/formats/content_source_payload.h"
#include "content/formats/level_item_checks.h"
#include "contracts/neighbours/content_services.h"
#include "engine/json/json_record.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

class BoardItemDataHandler;
class GameContentHandler;

// Acts on the chosen variant's content-source payload: at start it grants the generator pieces
// a player is missing since the payload's expectations changed; at every board start and level
// change it takes retired chains off the board, out of the gift queue and out of the storage;
// it tells the level reader which items are retired at a level and the package shop whether a
// package shows. The last payload acted on is kept, so grants happen once per change and
// removals still work when no payload is at hand.
class GameContentSourceParser : public KestrunFramework::CustomBehaviour,
                                public IGameContentSourceParser,
                                public IRuntimeRemovedItemIds {
public:
    static constexpr const char* StatePrefsKey = "GameContentSourceParserData";

    struct GameContentSourceParserState {
        std::string lastRemoveOnLevelRaw;
        std::string lastSourceItemsGrantByLevelRaw;
        std::string lastRemoveItemsRaw;
    };

    struct PendingRemovalBatch {
        std::string sourceId;
        std::vector<std::string> rewardIds;
    };

    struct RemovalRuntimeConfigData {
        std::string removeOnLevelRaw;
        std::string removeItemsRaw;
    };

    // IGameContentSourceParser
    void SyncFromRuntimeAndGrantAtInitManagers() override;
    void ApplyPendingRemovals() override;

    // IRuntimeRemovedItemIds: the item ids of every chain retired by the level.
    std::unordered_set<std::string> GetRemovedItemIdsForLevel(std::int32_t coreLevel) const override;
    bool TryGetPackageUnlockState(const std::string& packageCategoryId, std::int32_t currentLevel, bool& isVisible,
                                  std::int32_t& unlockLevel) const;

    // The pieces owed for a payload change: state before, payload now, at the current level.
    std::vector<Foundation::RewardData> ComputeGrants(const GameContentSourceParserState& previous,
                                                      const ContentSourcePayload::GameContentSourceRuntimePayload& now,
                                                      std::int32_t currentLevel) const;

    static GameContentSourceParserState LoadState();
    static void SaveState(const GameContentSourceParserState& state);

    // The batches due at the level: each retired source followed by its further chains.
    static std::vector<PendingRemovalBatch> BuildRemovalBatches(const RemovalRuntimeConfigData& config,
                                                                std::int32_t level);

private:
    std::int32_t CurrentLevel() const;
    std::optional<ContentSourcePayload::GameContentSourceRuntimePayload> ChosenPayload() const;
    RemovalRuntimeConfigData RemovalConfig() const;
    // The chain's distinct item ids in chain order; empty for an unknown chain.
    std::vector<std::string> ChainItemIds(const BoardItemDataHandler& catalogue, const std::string& rewardId) const;
    std::vector<Foundation::RewardData> PiecesFor(const BoardItemDataHandler& catalogue, const std::string& sourceId,
                                                  std::int32_t tier, std::int64_t missingUnits) const;
};

MZ_JSON_RECORD(GameContentSourceParser::GameContentSourceParserState, lastRemoveOnLevelRaw,
               lastSourceItemsGrantByLevelRaw, lastRemoveItemsRaw)

}  // namespace Orvyn::CoreGame
