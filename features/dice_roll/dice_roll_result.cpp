/*
 * Works out what a finished roll pays. InitRewards reads the filled tile path and copies the
 * payouts into the result's optionals; GetAllRewards then scales those copies and gathers them
 * into a list, so it has to come second.
 */
#include "features/dice_roll/dice_roll_result.h"

namespace Orvyn::Feature::DiceRollEvent {

void DiceRollResult::InitRewards(const DiceRollMysteryDraw& draw) {
    const DiceRollTileData* target = TargetTile();
    if (!target) return;
    // Returning here skips the search for passed vaults: a path of vault 4, then vault 9 as
    // landing tile, pays 9 alone.
    if (target->TileType() == DiceRollTileType::Vault) {
        vaultReward = target->GetVaultReward();
        vaultTileId = target->tileId;
        return;
    }
    switch (target->TileType()) {
        case DiceRollTileType::Mini_Game: miniGameType = target->GetMiniGameType(); break;
        // The drawn card is stored, so later readers see the same card without drawing again.
        case DiceRollTileType::Mystery_Card: mysteryReward = target->GetMysteryReward(draw); break;
        case DiceRollTileType::Currency: normalReward = target->GetCurrencyReward(); break;
        case DiceRollTileType::Vault: break;
    }
    // The landing tile is no vault here, so a match is a tile passed on the way. With vault 5
    // passed and currency tile 8 landed on, both pay and vaultTileId is 5; without a vault it
    // keeps its earlier value.
    for (const DiceRollTileData& tile : tilePath) {
        if (tile.TileType() != DiceRollTileType::Vault) continue;
        vaultReward = tile.GetVaultReward();
        vaultTileId = tile.tileId;
        break;
    }
}

std::vector<Foundation::RewardData> DiceRollResult::GetAllRewards(std::int32_t multiplier) {
    std::vector<Foundation::RewardData> rewards;
    for (Foundation::RewardData* reward : {normalReward ? &*normalReward : nullptr, vaultReward ? &*vaultReward : nullptr,
                                           mysteryReward ? &mysteryReward->reward : nullptr}) {
        if (!reward) continue;
        // The pointers lead to the members themselves, so the scaling stays in the result: 50 with
        // multiplier 3 becomes 150, and a second such call would give 450. Call it once per roll.
        reward->quantity *= multiplier;
        rewards.push_back(*reward);
    }
    return rewards;
}

}  // namespace Orvyn::Feature::DiceRollEvent
