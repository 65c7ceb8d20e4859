/*
 * Declares the concrete behaviours a ring tile can have, each overriding just the base answers
 * that apply to it. Currency and vault tiles hold a reward that upgrades change in place, a
 * mini-game tile holds which game it leads to, and a mystery tile holds no value of its own.
 * Callers work through the base class, so a question that does not fit a kind gets the base's
 * empty answer.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/dice_roll/dice_roll_tile_behaviour.h"

namespace Orvyn::Feature::DiceRollEvent {

// The four kinds of tile. Each is made empty or from its dictionary (DiceRollTileFactory).

class DiceRollCurrencyTileBehaviour final : public DiceRollTileBehaviour {
public:
    DiceRollCurrencyTileBehaviour() : DiceRollTileBehaviour(DiceRollTileType::Currency) {}
    explicit DiceRollCurrencyTileBehaviour(const DiceRollTileDictionary& data);

    // Holds the current amount, upgrades included, and is what GetSaveData writes.
    Foundation::RewardData reward;

    DiceRollTileDictionary GetSaveData() const override;
    // Factors compound: 50 upgraded by 2 is 100, and by 3 after that 300. Saving the ring
    // afterwards keeps the raised amount.
    void UpgradeReward(std::int32_t factor) override { reward.quantity *= factor; }
    std::optional<std::string> GetRewardSprite(const DiceRollSpriteLookup& lookup) const override;
    std::int32_t GetRewardCount() const override { return reward.quantity; }
    // Returns a copy, so a roll can multiply its payout without raising what the tile pays next
    // time.
    std::optional<Foundation::RewardData> GetCurrencyReward() const override { return reward; }
};

class DiceRollVaultTileBehaviour final : public DiceRollTileBehaviour {
public:
    DiceRollVaultTileBehaviour() : DiceRollTileBehaviour(DiceRollTileType::Vault) {}
    explicit DiceRollVaultTileBehaviour(const DiceRollTileDictionary& data);

    Foundation::RewardData vaultReward;

    DiceRollTileDictionary GetSaveData() const override;
    void UpgradeReward(std::int32_t factor) override { vaultReward.quantity *= factor; }
    std::optional<std::string> GetRewardSprite(const DiceRollSpriteLookup& lookup) const override;
    std::int32_t GetRewardCount() const override { return vaultReward.quantity; }
    // Overrides GetVaultReward and not GetCurrencyReward, which lets a roll keep vault pay apart
    // from normal pay.
    std::optional<Foundation::RewardData> GetVaultReward() const override { return vaultReward; }
};

class DiceRollMysteryTileBehaviour final : public DiceRollTileBehaviour {
public:
    DiceRollMysteryTileBehaviour() : DiceRollTileBehaviour(DiceRollTileType::Mystery_Card) {}
    // Ignores the dictionary because the type is all a mystery tile saves; the constructor must
    // still exist, as the factory builds every kind from one.
    explicit DiceRollMysteryTileBehaviour(const DiceRollTileDictionary&) : DiceRollMysteryTileBehaviour() {}

    // A card drawn anew on each call.
    std::optional<DiceRollMysteryRewardData> GetMysteryReward(const DiceRollMysteryDraw& draw) const override;
};

class DiceRollMiniGameTileBehaviour final : public DiceRollTileBehaviour {
public:
    DiceRollMiniGameTileBehaviour() : DiceRollTileBehaviour(DiceRollTileType::Mini_Game) {}
    explicit DiceRollMiniGameTileBehaviour(const DiceRollTileDictionary& data);

    // Stays None when the saved number names no mini-game.
    DiceRollMiniGameType gameType = DiceRollMiniGameType::None;

    DiceRollTileDictionary GetSaveData() const override;
    DiceRollMiniGameType GetMiniGameType() const override { return gameType; }
};

}  // namespace Orvyn::Feature::DiceRollEvent
