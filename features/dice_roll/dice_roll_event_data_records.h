#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/dice_roll/dice_roll_mystery_reward_data.h"
#include "features/dice_roll/dice_roll_remote_date.h"
#include "features/dice_roll/dice_roll_tile_behaviour.h"
#include "foundation/conditions/base_data_conditions.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DiceRollEvent {

// The records of the event's data asset (assets/data/dice_roll/DiceRollEventData.json). Sprites
// are glyphs or sprite names of the catalogue.

// The remote part of the asset: overwritten at start-up from the chosen remote row.
struct DiceRollRemoteData {
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    std::vector<DiceRollRemoteDate> dateConfigs;

    bool IsEnable() const { return isEnable; }
    std::int32_t UnlockLevel() const { return unlockLevel; }
};
MZ_JSON_RECORD(DiceRollRemoteData, isEnable, unlockLevel, dateConfigs)

// Dice granted for an order of this tier total.
struct OrderTierRewardConfig {
    std::int32_t orderTierTotal = 0;
    Foundation::RewardData reward;
};
MZ_JSON_RECORD(OrderTierRewardConfig, orderTierTotal, reward)

struct DiceRollOrderData {
    std::vector<OrderTierRewardConfig> orderTierRewardConfigs;
};
MZ_JSON_RECORD(DiceRollOrderData, orderTierRewardConfigs)

// A tile as the editor writes it: its id and its dictionary (the behaviour's values).
struct DiceRollEditorTileData {
    std::int32_t tileId = 0;
    DiceRollTileDictionary behaviour = DiceRollTileDictionary::object();
};
MZ_JSON_RECORD(DiceRollEditorTileData, tileId, behaviour)

// The ring of one board stage, tiles in ring order.
struct DiceRollStageWiseTileData {
    std::int32_t stage = 0;
    std::vector<DiceRollEditorTileData> tileData;
};
MZ_JSON_RECORD(DiceRollStageWiseTileData, stage, tileData)

struct DiceRollTileDataSO {
    std::vector<DiceRollStageWiseTileData> stageWiseTileData;
    std::vector<DiceRollMysteryRewardData> mysteryTileData;
};
MZ_JSON_RECORD(DiceRollTileDataSO, stageWiseTileData, mysteryTileData)

struct DiceRollItemSprite {
    std::string itemId;
    std::string sprite;
};
MZ_JSON_RECORD(DiceRollItemSprite, itemId, sprite)

// One step of the multiplier button.
struct DiceRollMultiPlierConfig {
    std::int32_t value = 1;
    std::string multiplierSprite;
    std::string toastBgSprite;
    std::string outlineColor;
};
MZ_JSON_RECORD(DiceRollMultiPlierConfig, value, multiplierSprite, toastBgSprite, outlineColor)

struct DiceRollSpriteData {
    std::vector<DiceRollItemSprite> sprites;
    std::vector<DiceRollMultiPlierConfig> availableMultipliers;
};
MZ_JSON_RECORD(DiceRollSpriteData, sprites, availableMultipliers)

struct DiceGemPriceConfig {
    std::int32_t diceCount = 0;
    std::int32_t gemCost = 0;
};
MZ_JSON_RECORD(DiceGemPriceConfig, diceCount, gemCost)

// One reward of a reward-road stage, priced in notes.
struct DiceRollRewardData {
    std::int32_t id = 0;
    Foundation::RewardData reward;
    std::int32_t cost = 0;
};
MZ_JSON_RECORD(DiceRollRewardData, id, reward, cost)

struct DiceRollStageData {
    std::int32_t id = 0;
    bool canUpgradeBoardData = false;
    std::vector<DiceRollRewardData> rewards;
};
MZ_JSON_RECORD(DiceRollStageData, id, canUpgradeBoardData, rewards)

// A candidate reward road, taken for a new record when its condition passes.
struct DiceRollStageDataSO {
    std::shared_ptr<Foundation::BaseDataConditions> baseDataConditions;
    std::string dataId;
    std::vector<DiceRollStageData> stages;
};
MZ_JSON_RECORD(DiceRollStageDataSO, baseDataConditions, dataId, stages)

// One row of the vault match mini-game.
struct DiceRollVaultMatchConfig {
    std::int32_t numberOfVaults = 0;
    Foundation::RewardData reward;
    std::string itemSprite;
    bool canHightlight = false;
};
MZ_JSON_RECORD(DiceRollVaultMatchConfig, numberOfVaults, reward, itemSprite, canHightlight)

// What dresses a run: the templates of its interface (names the event's views resolve), its
// vault match rows, its item sprites and fly data.
struct EventThemeData {
    std::string themeId = "default";
    std::string diceRollUIRoot;
    std::string diceRollEventButton;
    std::string diceRollEventProgressView;
    std::vector<DiceRollVaultMatchConfig> vaultMatchConfigs;
    std::vector<DiceRollItemSprite> allSpriteDataSO;
    std::string currencyAnimationData;
};
MZ_JSON_RECORD(EventThemeData, themeId, diceRollUIRoot, diceRollEventButton, diceRollEventProgressView,
               vaultMatchConfigs, allSpriteDataSO, currencyAnimationData)

}  // namespace Orvyn::Feature::DiceRollEvent
