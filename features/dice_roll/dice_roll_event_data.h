#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/random/random.h"
#include "features/dice_roll/dice_roll_event_data_records.h"
#include "features/dice_roll/dice_roll_event_player_data.h"
#include "features/dice_roll/dice_roll_tile_data.h"

namespace Orvyn::Feature::DiceRollEvent {

// The event's editor data (assets/data/dice_roll/DiceRollEventData.json), read only but for
// remoteData, which the event manager overwrites from the chosen remote row at start-up.
class DiceRollEventData : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "dice_roll/DiceRollEventData";

    std::int32_t diceCountForOneRoll = 1;
    DiceRollRemoteData remoteData;
    DiceRollOrderData diceRollOrderData;
    DiceRollTileDataSO diceRollTileDataSO;
    DiceRollSpriteData diceRollSpriteData;
    std::vector<DiceGemPriceConfig> diceGemPriceConfigs;
    std::vector<Foundation::RewardData> chestRewards;
    std::vector<EventThemeData> eventThemeData;
    std::vector<DiceRollStageDataSO> diceRollStageDataSOList;
    DiceRollStageDataSO defaultDiceRollStageDataSO;
    std::string leaveConfirmationTextWhenEnoughDice;

    static void RegisterType();
    // A cost below 1 per roll would let a roll cost nothing: brought to 1 with one line.
    void OnLoaded() override;

    const DiceRollRemoteData& RemoteData() const { return remoteData; }
    std::int32_t DiceCountForOneRoll() const { return diceCountForOneRoll; }

    // The first theme of that id; otherwise the first theme, with one error line. None only
    // when the asset lists no theme.
    const EventThemeData* GetEventThemeData(const std::string& themeId) const;
    // The first candidate road whose condition passes, else the default one.
    const DiceRollStageDataSO& GetdiceRollStageDataSO() const;
    // A fresh ring of the board stage (the first entry when no entry has that stage); empty
    // when the asset has no ring. A tile of a type no kind knows is left out with one line.
    std::vector<DiceRollTileData> GetTileData(std::int32_t stage) const;
    // The reward road of a new record, from the road in force.
    std::vector<DiceRollStagePlayerData> GetStageDataFirstTime() const;
    // The dice of an order: none for a tier total of 0 (or below); the first row of that total,
    // else the last row. None without rows.
    std::optional<Foundation::RewardData> GetRewardAccordingToOrder(std::int32_t orderTierTotal) const;
    const std::vector<DiceRollMultiPlierConfig>& GetAvailableMultipliers() const {
        return diceRollSpriteData.availableMultipliers;
    }
    std::optional<std::string> GetItemSprite(const std::string& rewardId) const;
    // A copy of a card drawn uniformly; an empty card when the asset has none.
    DiceRollMysteryRewardData GetRandomMysteryReward(Engine::RandomSource& random) const;
    // Entry n of the ladder, the last past its end (n below 0 reads the first); a zero price
    // without a ladder.
    DiceGemPriceConfig GetDiceGemPriceConfig(std::int32_t purchaseCount) const;
    const std::vector<Foundation::RewardData>& GetChestRewards() const { return chestRewards; }
};
MZ_JSON_RECORD(DiceRollEventData, diceCountForOneRoll, remoteData, diceRollOrderData, diceRollTileDataSO,
               diceRollSpriteData, diceGemPriceConfigs, chestRewards, eventThemeData, diceRollStageDataSOList,
               defaultDiceRollStageDataSO, leaveConfirmationTextWhenEnoughDice)

}  // namespace Orvyn::Feature::DiceRollEvent
