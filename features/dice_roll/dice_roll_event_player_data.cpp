/*
 * Holds the claim checks of a reward road stage and builds the starting record of a new run.
 */
#include "features/dice_roll/dice_roll_event_player_data.h"

#include <algorithm>
#include <utility>

namespace Orvyn::Feature::DiceRollEvent {

// A stage without rewards counts as all claimed, while AnyClaimed is false for it, so the two can
// differ on an empty stage.
bool DiceRollStagePlayerData::AllClaimed() const {
    return std::all_of(rewards.begin(), rewards.end(), [](const DiceRollRewardPlayerData& r) { return r.Claimed(); });
}

bool DiceRollStagePlayerData::AnyClaimed() const {
    return std::any_of(rewards.begin(), rewards.end(), [](const DiceRollRewardPlayerData& r) { return r.Claimed(); });
}

DiceRollEventPlayerData DiceRollEventPlayerData::New(std::int32_t eventId, std::vector<DiceRollStagePlayerData> stages) {
    DiceRollEventPlayerData record;
    // Fields not set here keep their defaults from the struct.
    record.id = eventId;
    record.dice = kNewDice;
    record.playerTile = kNewPlayerTile;
    record.currentMultiplier = 1;
    record.stages = std::move(stages);
    record.diceOfferShownDate = Engine::DateTime::MinValue();
    return record;
}

}  // namespace Orvyn::Feature::DiceRollEvent
