#pragma once

#include <cstdint>

namespace Orvyn::Feature::DiceRollEvent {

// The kinds of the ring's tiles; the values are the saved "type" of a tile.
enum class DiceRollTileType : std::int32_t { Currency = 0, Mini_Game = 1, Mystery_Card = 2, Vault = 3 };

// The mini-games a tile leads to; the values are saved ("gameType", "currentRunningMiniGame").
enum class DiceRollMiniGameType : std::int32_t { None = 0, VaultMatch = 1, CashRain = 2 };

// The event's own reward ids: dice and notes live in its record, not in the reward store.
inline constexpr const char* kDiceRewardId = "DiceRoll_Dice";
inline constexpr const char* kNoteRewardId = "DiceRoll_Note";

}  // namespace Orvyn::Feature::DiceRollEvent
