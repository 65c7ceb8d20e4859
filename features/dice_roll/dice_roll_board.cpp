/*
 * Turns a saved ring into tiles and back, and works out the path of one roll over them.
 * GetDiceRollResult finds the token's index, picks a step count from the two counters or the die,
 * then collects the tiles passed. Movement around the ring goes through Ahead, which does the
 * wrapping, so the other methods deal only in an index and a number of steps. Nothing here changes
 * the tiles of a built board; new counters leave only inside the result.
 */
#include "features/dice_roll/dice_roll_board.h"

#include <string>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "features/dice_roll/dice_roll_tile_factory.h"

namespace Orvyn::Feature::DiceRollEvent {

DiceRollBoard DiceRollBoard::FromSaveData(const DiceRollSavedRing& saved, std::size_t& skipped) {
    skipped = 0;
    std::vector<DiceRollTileData> tiles;
    for (const auto& [key, tile] : saved) {
        const std::optional<std::int32_t> id = Engine::JsonDetail::ParseInteger<std::int32_t>(key);
        // A key that is no integer skips the factory and leaves the behaviour null, so both kinds
        // of bad entry end in the one branch below.
        std::shared_ptr<DiceRollTileBehaviour> behaviour =
            id ? DiceRollTileFactory::CreateTileBehaviour(tile.data) : nullptr;
        if (!behaviour) {
            std::string why = "has no tile id";
            if (id) {
                // The type is looked up only in a JSON object that has it, so a malformed entry is
                // reported as "(none)" instead of failing while the warning is built.
                const bool typed = tile.data.is_object() && tile.data.contains(DiceRollTilePrefKey::Type);
                why = "has the unknown type " +
                      (typed ? Engine::JsonDetail::Dump(tile.data[DiceRollTilePrefKey::Type], -1) : std::string("(none)"));
            }
            Engine::Log::Warning("DiceRollDataManager: the saved tile \"" + key + "\" of tileData " + why +
                                 "; it is left out and the ring is rebuilt from the event data");
            ++skipped;
            continue;
        }
        tiles.push_back(DiceRollTileData{*id, std::move(behaviour)});
    }
    return DiceRollBoard(std::move(tiles));
}

DiceRollSavedRing DiceRollBoard::GetSaveData() const {
    DiceRollSavedRing saved;
    for (const DiceRollTileData& tile : tiles_) {
        const std::string key = std::to_string(tile.tileId);
        // Without this check the assignment would replace the first tile of a repeated id with the
        // last, while GetTileData and IndexOf go by the first.
        if (saved.find(key) != saved.end()) continue;
        saved[key] = DiceRollTilePlayerData{tile.GetSaveData()};
    }
    return saved;
}

// The pointer leads into the board's own vector, so it must not be kept once the board is replaced
// or destroyed.
const DiceRollTileData* DiceRollBoard::GetTileData(std::int32_t tileId) const {
    for (const DiceRollTileData& tile : tiles_)
        if (tile.tileId == tileId) return &tile;
    return nullptr;
}

std::int32_t DiceRollBoard::IndexOf(std::int32_t tileId) const {
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        if (tiles_[i].tileId == tileId) return static_cast<std::int32_t>(i);
    return -1;
}

const DiceRollTileData& DiceRollBoard::Ahead(std::int32_t index, std::int32_t steps) const {
    const std::int32_t n = static_cast<std::int32_t>(tiles_.size());
    // The second modulo keeps a negative sum in range. On 20 tiles, index 18 and 5 steps give 23 %
    // 20 = 3; index -1 (token not found) and 1 step give tile 0. The ring must not be empty, since
    // n is the divisor.
    return tiles_[static_cast<std::size_t>(((index + steps) % n + n) % n)];
}

std::int32_t DiceRollBoard::StepsToNearest(std::int32_t index, DiceRollTileType type) const {
    // The count starts at 1, so the token's own tile matches only on a ring of six tiles or fewer,
    // where the walk comes back to it.
    for (std::int32_t k = 1; k <= kMaxSteps; ++k)
        if (Ahead(index, k).TileType() == type) return k;
    return 0;
}

DiceRollResult DiceRollBoard::GetDiceRollResult(std::int32_t playerTile, std::int32_t m, std::int32_t g,
                                                const std::function<std::int32_t()>& rollCount,
                                                const DiceRollMysteryDraw& draw) const {
    DiceRollResult result(playerTile, m, g);
    // Returns before any call to Ahead, which would divide by zero on an empty ring.
    if (tiles_.empty()) return result;
    const std::int32_t index = IndexOf(playerTile);
    std::int32_t steps = 0;
    // The mystery card is tested first, so it wins when both counters are due. With m = 8 and a
    // card 3 tiles ahead, the roll is 3 and the counter becomes 0; with no card within six, the
    // roll is 6 and the counter becomes 9, so the next roll is steered again. This branch does not
    // assign the mini-game counter.
    if (CanGiveMysteryCard(m)) {
        steps = StepsToNearest(index, DiceRollTileType::Mystery_Card);
        result.rollCountSinceMysteryCard = steps > 0 ? 0 : m + 1;
        if (steps == 0) steps = kMaxSteps;
    } else if (CanGiveMiniGame(g)) {
        steps = StepsToNearest(index, DiceRollTileType::Mini_Game);
        result.rollCountSinceMiniGame = steps > 0 ? 0 : g + 1;
        if (steps == 0) steps = kMaxSteps;
    } else {
        // Only this branch asks the die; a missing die function counts as a roll of 1.
        steps = ClampRoll(rollCount ? rollCount() : 1);
        // A special tile resets its own counter and leaves the other unassigned; another landing
        // advances both. From m = 3 and g = 5, a plain tile gives 4 and 6.
        const DiceRollTileType landing = Ahead(index, steps).TileType();
        if (landing == DiceRollTileType::Mystery_Card) {
            result.rollCountSinceMysteryCard = 0;
        } else if (landing == DiceRollTileType::Mini_Game) {
            result.rollCountSinceMiniGame = 0;
        } else {
            result.rollCountSinceMysteryCard = m + 1;
            result.rollCountSinceMiniGame = g + 1;
        }
    }
    // The path leaves out the starting tile and ends on the landing tile. Steps are at least 1 by
    // now, so it is never empty when InitRewards runs.
    for (std::int32_t k = 1; k <= steps; ++k) result.tilePath.push_back(Ahead(index, k));
    result.InitRewards(draw);
    return result;
}

}  // namespace Orvyn::Feature::DiceRollEvent
