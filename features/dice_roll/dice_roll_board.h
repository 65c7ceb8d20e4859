#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "features/dice_roll/dice_roll_event_player_data.h"
#include "features/dice_roll/dice_roll_result.h"
#include "features/dice_roll/dice_roll_tile_data.h"

namespace Orvyn::Feature::DiceRollEvent {

// The ring in use: tiles in ring order, the one after the last being the first. It works out
// where a roll takes the token (a pure function of the ring, the record's tile and counters,
// the die and the card draw); the event manager saves what the roll changed.
class DiceRollBoard {
public:
    static constexpr std::int32_t MaxRollForMysteryCard = 7;
    static constexpr std::int32_t MaxRollForMiniGame = 15;
    static constexpr std::int32_t kMaxSteps = 6;

    DiceRollBoard() = default;
    explicit DiceRollBoard(std::vector<DiceRollTileData> tiles) : tiles_(std::move(tiles)) {}

    // The ring of a saved dictionary, in its order. An entry whose key is no tile id or whose
    // "type" names no kind is left out with one warning each and counted in `skipped`: the
    // caller then rebuilds the ring from the data asset rather than play a ring with holes.
    static DiceRollBoard FromSaveData(const DiceRollSavedRing& saved, std::size_t& skipped);

    // tileId -> {data}, in ring order; a tile id seen twice keeps its first tile.
    DiceRollSavedRing GetSaveData() const;
    // The first tile with that id; null when none has it.
    const DiceRollTileData* GetTileData(std::int32_t tileId) const;
    const std::vector<DiceRollTileData>& Tiles() const { return tiles_; }
    bool Empty() const { return tiles_.empty(); }

    // The path of one roll. `rollCount` is asked only for a roll that is not steered (1 to 6).
    DiceRollResult GetDiceRollResult(std::int32_t playerTile, std::int32_t rollCountSinceMysteryCard,
                                     std::int32_t rollCountSinceMiniGame, const std::function<std::int32_t()>& rollCount,
                                     const DiceRollMysteryDraw& draw) const;

    static bool CanGiveMysteryCard(std::int32_t count) { return count > MaxRollForMysteryCard; }
    static bool CanGiveMiniGame(std::int32_t count) { return count > MaxRollForMiniGame; }
    // The developer's fixed roll, clamped to 1..6.
    static std::int32_t ClampRoll(std::int32_t value) { return value < 2 ? 1 : (value > kMaxSteps ? kMaxSteps : value); }

private:
    // Index of the token's tile; -1 when no tile has that id (the first tile is then one step on).
    std::int32_t IndexOf(std::int32_t tileId) const;
    const DiceRollTileData& Ahead(std::int32_t index, std::int32_t steps) const;
    // Steps to the nearest tile of the kind within six; 0 when none.
    std::int32_t StepsToNearest(std::int32_t index, DiceRollTileType type) const;

    std::vector<DiceRollTileData> tiles_;
};

}  // namespace Orvyn::Feature::DiceRollEvent
