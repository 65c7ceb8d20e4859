/*
 * Derives the move's delays and durations from three base times, spreading moveTime evenly over
 * the bars of the list so that a longer way takes proportionally longer.
 */
#include "features/leaderboard/views/rank_move_timings.h"

#include <algorithm>
#include <cstdlib>

namespace Orvyn::Feature::NewLeaderBoard {

namespace {
// With moveTime 0.5, a move from place 7 to 2 among 10 bars takes 0.5 * 5 / 10 = 0.25 s. An empty
// list gives 0 instead of dividing by zero.
float Share(float moveTime, std::int32_t oldPlace, std::int32_t newPlace, std::int32_t bars) {
    if (bars <= 0) return 0;
    return moveTime * static_cast<float>(std::abs(oldPlace - newPlace)) / static_cast<float>(bars);
}
}  // namespace

float RankMoveTimings::MoveDuration(std::int32_t oldPlace, std::int32_t newPlace, std::int32_t bars) const {
    return std::max(0.25f, Share(moveTime, oldPlace, newPlace, bars));
}

float RankMoveTimings::StepDuration(std::int32_t bars) const { return bars > 0 ? moveTime / static_cast<float>(bars) : 0; }

float RankMoveTimings::ScoreCountDelay(std::int32_t oldPlace, std::int32_t newPlace) const {
    return Moves(oldPlace, newPlace) ? animStartDelay + sizeChangeTime : animStartDelay;
}

// The rank waits for the start delay, the growing and one step: with 10 bars 0.2 + 0.5 + 0.05 =
// 0.75 s.
float RankMoveTimings::RankCountDelay(std::int32_t bars) const { return sizeChangeTime + animStartDelay + StepDuration(bars); }

float RankMoveTimings::ScoreCountDuration(std::int32_t oldPlace, std::int32_t newPlace, std::int32_t bars) const {
    if (oldPlace == newPlace) return 1.0f;
    return Share(moveTime, oldPlace, newPlace, bars);
}

float RankMoveTimings::RankCountDuration(std::int32_t oldPlace, std::int32_t newPlace, std::int32_t bars) const {
    return Share(moveTime, oldPlace, newPlace, bars);
}

}  // namespace Orvyn::Feature::NewLeaderBoard
