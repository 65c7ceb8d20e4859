#pragma once

#include <cstdint>

namespace Orvyn::Feature::NewLeaderBoard {

// When each part of the player's bar move on the leaderboard screen starts and how long it
// lasts, from the old and new zero-based places and the number of bars: the bar grows, slides
// while the bars in between step aside one place each, shrinks back, and the score and the rank
// count up beside it.
struct RankMoveTimings {
    float moveTime = 0.5f;
    float sizeChangeTime = 0.2f;
    float animStartDelay = 0.5f;

    // No place to move from (-1) or the same place: no move.
    bool Moves(std::int32_t oldPlace, std::int32_t newPlace) const { return oldPlace >= 0 && oldPlace != newPlace; }
    // The player's own slide, at least a quarter second.
    float MoveDuration(std::int32_t oldPlace, std::int32_t newPlace, std::int32_t bars) const;
    // One bar in between stepping aside by one place.
    float StepDuration(std::int32_t bars) const;
    // From the start of the move routine.
    float ScoreCountDelay(std::int32_t oldPlace, std::int32_t newPlace) const;
    float RankCountDelay(std::int32_t bars) const;
    // The score counts over 1 s without a move, else with the move's share of the list.
    float ScoreCountDuration(std::int32_t oldPlace, std::int32_t newPlace, std::int32_t bars) const;
    float RankCountDuration(std::int32_t oldPlace, std::int32_t newPlace, std::int32_t bars) const;
    float ShrinkDuration() const { return 2 * sizeChangeTime; }
};

}  // namespace Orvyn::Feature::NewLeaderBoard
