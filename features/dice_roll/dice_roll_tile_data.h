#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "features/dice_roll/dice_roll_tile_behaviour.h"

namespace Orvyn::Feature::DiceRollEvent {

// One tile of the ring: its id (also its slot in the board screen) and what it does. Every
// operation forwards to the behaviour; a tile always has one (the factory refuses the rest).
struct DiceRollTileData {
    std::int32_t tileId = 0;
    std::shared_ptr<DiceRollTileBehaviour> behaviour;

    DiceRollTileType TileType() const { return behaviour->type; }
    DiceRollTileDictionary GetSaveData() const { return behaviour->GetSaveData(); }
    void UpgradeReward(std::int32_t factor) { behaviour->UpgradeReward(factor); }
    std::optional<std::string> GetRewardSprite(const DiceRollSpriteLookup& lookup) const {
        return behaviour->GetRewardSprite(lookup);
    }
    std::int32_t GetRewardCount() const { return behaviour->GetRewardCount(); }
    std::optional<Foundation::RewardData> GetCurrencyReward() const { return behaviour->GetCurrencyReward(); }
    std::optional<Foundation::RewardData> GetVaultReward() const { return behaviour->GetVaultReward(); }
    std::optional<DiceRollMysteryRewardData> GetMysteryReward(const DiceRollMysteryDraw& draw) const {
        return behaviour->GetMysteryReward(draw);
    }
    DiceRollMiniGameType GetMiniGameType() const { return behaviour->GetMiniGameType(); }
};

}  // namespace Orvyn::Feature::DiceRollEvent
