#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "features/dice_roll/dice_roll_mystery_reward_data.h"
#include "features/dice_roll/dice_roll_tile_data.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DiceRollEvent {

// One roll: the tiles stepped on (the last is the landing tile), the counters after it and what
// it pays. Every reward is a copy made for this roll, so multiplying it never touches the ring.
class DiceRollResult {
public:
    DiceRollResult(std::int32_t playerTileId, std::int32_t rollCountSinceMysteryCard,
                   std::int32_t rollCountSinceMiniGame)
        : playerTileId(playerTileId),
          rollCountSinceMysteryCard(rollCountSinceMysteryCard),
          rollCountSinceMiniGame(rollCountSinceMiniGame) {}

    std::int32_t playerTileId = 0;
    std::int32_t rollCountSinceMysteryCard = 0;
    std::int32_t rollCountSinceMiniGame = 0;
    std::vector<DiceRollTileData> tilePath;
    std::int32_t vaultTileId = -1;
    std::optional<Foundation::RewardData> normalReward;
    std::optional<Foundation::RewardData> vaultReward;
    std::optional<DiceRollMysteryRewardData> mysteryReward;
    DiceRollMiniGameType miniGameType = DiceRollMiniGameType::None;

    // The face of the die: the steps taken.
    std::int32_t DiceCount() const { return static_cast<std::int32_t>(tilePath.size()); }
    // The landing tile; null for an empty path (an empty ring).
    const DiceRollTileData* TargetTile() const { return tilePath.empty() ? nullptr : &tilePath.back(); }
    bool HasMiniGame() const { return miniGameType != DiceRollMiniGameType::None; }

    // A vault landed on pays alone; otherwise the landing tile pays by its kind (its currency,
    // a card drawn once, its mini-game) and the first vault passed pays its vault reward.
    void InitRewards(const DiceRollMysteryDraw& draw);
    // The rewards present, in the order normal, vault, card, each multiplied in place.
    std::vector<Foundation::RewardData> GetAllRewards(std::int32_t multiplier);
};

}  // namespace Orvyn::Feature::DiceRollEvent
