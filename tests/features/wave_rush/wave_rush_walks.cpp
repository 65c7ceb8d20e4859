#include "support/shipped_game/walk_lists.h"

namespace {

// Wave rush opens at level 11 (its shipped data's unlock level), but its map button and popups
// are made when the scene starts, whatever the level: they are walked by a player below it, on
// whose map no invitation of the event opens over them by itself (its own walks play at 11).
constexpr int kWalkLevel = 1;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/wave_rush",
    .catalogue =
        {
            {"wave_rush/WaveRushView", {kWalkLevel}},
            {"wave_rush/WaveRushIntroView", {kWalkLevel}},
            {"wave_rush/WaveRushInfoView", {kWalkLevel}},
            {"wave_rush/WaveRushNextRaceView", {kWalkLevel}},
            {"wave_rush/WaveRushWinnerView", {kWalkLevel}},
            {"wave_rush/WaveRushRewardView", {kWalkLevel}},
            {"wave_rush/WaveRushEndView", {kWalkLevel}},
        },
    .mainSceneViews = {"WaveRushView", "WaveRushIntroView", "WaveRushInfoView", "WaveRushNextRaceView",
                       "WaveRushWinnerView", "WaveRushRewardView", "WaveRushEndView"},
    .fewestTaps = 5,
});

}  // namespace
