#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/json_detail.h"
#include "features/dice_roll/dice_roll_mystery_reward_data.h"
#include "features/dice_roll/dice_roll_tile_type.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DiceRollEvent {

// A tile's values as a string-keyed dictionary: the form of the editor's tiles and of the ring
// saved in the record ("type" first, then the kind's own key).
using DiceRollTileDictionary = Engine::JsonDetail::Json;

// The keys of a tile's dictionary.
struct DiceRollTilePrefKey {
    static constexpr const char* Type = "type";
    static constexpr const char* Reward = "reward";
    static constexpr const char* VaultReward = "vaultReward";
    static constexpr const char* GameType = "gameType";
};

// What a mystery tile draws from (the event data's cards, through the event manager).
using DiceRollMysteryDraw = std::function<DiceRollMysteryRewardData()>;
// The event's sprite of a reward id, none when it has none.
using DiceRollSpriteLookup = std::function<std::optional<std::string>(const std::string& rewardId)>;

// What one tile of the ring does; each kind overrides what it has. The base answers "nothing".
class DiceRollTileBehaviour {
public:
    explicit DiceRollTileBehaviour(DiceRollTileType tileType) : type(tileType) {}
    virtual ~DiceRollTileBehaviour() = default;

    DiceRollTileType type;

    virtual DiceRollTileDictionary GetSaveData() const;
    virtual void UpgradeReward(std::int32_t factor) { (void)factor; }
    virtual std::optional<std::string> GetRewardSprite(const DiceRollSpriteLookup& lookup) const {
        (void)lookup;
        return std::nullopt;
    }
    virtual std::int32_t GetRewardCount() const { return 0; }
    virtual std::optional<Foundation::RewardData> GetCurrencyReward() const { return std::nullopt; }
    virtual std::optional<Foundation::RewardData> GetVaultReward() const { return std::nullopt; }
    virtual std::optional<DiceRollMysteryRewardData> GetMysteryReward(const DiceRollMysteryDraw& draw) const {
        (void)draw;
        return std::nullopt;
    }
    virtual DiceRollMiniGameType GetMiniGameType() const { return DiceRollMiniGameType::None; }
};

// Reading a dictionary's values: an int, 0 when absent, null or no whole number; a reward
// record, empty when absent, null or not a reward.
std::int32_t DictionaryInt(const DiceRollTileDictionary& dictionary, const char* key);
Foundation::RewardData DictionaryReward(const DiceRollTileDictionary& dictionary, const char* key);

}  // namespace Orvyn::Feature::DiceRollEvent
