#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_detail.h"
#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/json/ordered_map.h"
#include "engine/time/date_time.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DiceRollEvent {

// One reward of the reward road as the player holds it; claimed 1 = bought.
struct DiceRollRewardPlayerData {
    std::int32_t id = 0;
    Foundation::RewardPlayerData reward;
    std::int32_t cost = 0;
    std::int32_t claimed = 0;

    bool Claimed() const { return claimed == 1; }
    std::vector<Foundation::RewardData> GetRewards() const { return {Foundation::RewardData(reward)}; }
};
MZ_JSON_RECORD(DiceRollRewardPlayerData, id, reward, cost, claimed)

// One stage of the reward road; canUpgrade 1 = completing it moves the ring to the next board.
struct DiceRollStagePlayerData {
    std::int32_t stage = 0;
    std::int32_t canUpgrade = 0;
    std::vector<DiceRollRewardPlayerData> rewards;

    bool CanUpgrade() const { return canUpgrade == 1; }
    bool AllClaimed() const;
    bool AnyClaimed() const;
};
MZ_JSON_RECORD(DiceRollStagePlayerData, stage, canUpgrade, rewards)

// One tile of the saved ring: its dictionary ("type" first, then its kind's key).
struct DiceRollTilePlayerData {
    Engine::JsonDetail::Json data = Engine::JsonDetail::Json::object();
};
MZ_JSON_RECORD(DiceRollTilePlayerData, data)

// The ring as saved: tile id (decimal text) -> tile, in ring order as written.
using DiceRollSavedRing = Engine::OrderedMap<std::string, DiceRollTilePlayerData>;

// Everything the player owns in one dated run ("DiceRollDataManager"); the keys are the field
// names in this order, the file's format ("intorduced" is spelt as the file has it). A new
// record: 3 dice, tile 1, multiplier 1, no ring, the offer date the minimum date.
struct DiceRollEventPlayerData {
    std::int32_t id = 0;
    std::int32_t dice = 0;
    std::int32_t notes = 0;
    bool announced = false;
    bool intorduced = false;
    bool completed = false;
    bool over = false;
    std::int32_t playerTile = 0;
    std::int32_t rollCountSinceMysteryCard = 0;
    std::int32_t rollCountSinceMiniGame = 0;
    std::int32_t gemOfferPurchase = 0;
    std::int32_t currentRunningMiniGame = 0;
    std::int32_t currentMultiplier = 1;
    std::vector<DiceRollStagePlayerData> stages;
    std::optional<DiceRollSavedRing> tileData;
    Engine::DateTime diceOfferShownDate;

    static constexpr std::int32_t kNewDice = 3;
    static constexpr std::int32_t kNewPlayerTile = 1;

    static DiceRollEventPlayerData New(std::int32_t eventId, std::vector<DiceRollStagePlayerData> stages);
};
MZ_JSON_RECORD(DiceRollEventPlayerData, id, dice, notes, announced, intorduced, completed, over, playerTile,
               rollCountSinceMysteryCard, rollCountSinceMiniGame, gemOfferPurchase, currentRunningMiniGame,
               currentMultiplier, stages, tileData, diceOfferShownDate)

}  // namespace Orvyn::Feature::DiceRollEvent
