#include "support/shipped_game/walk_lists.h"

namespace {

// Wave rush opens at level 11 (its shipped data's unlock level); its map button and popups are
// made when the scene starts.
constexpr int kUnlockLevel = 11;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/wave_rush",
    .catalogue =
        {
            {"wave_rush/WaveRushView", {kUnlockLevel}},
            {"wave_rush/WaveRushIntroView", {kUnlockLevel}},
            {"wave_rush/WaveRushInfoView", {kUnlockLevel}},
            {"wave_rush/WaveRushNextRaceView", {kUnlockLevel}},
            {"wave_rush/WaveRushWinnerView", {kUnlockLevel}},
            {"wave_rush/WaveRushRewardView", {kUnlockLevel}},
            {"wave_rush/WaveRushEndView", {kUnlockLevel}},
        },
    .mainSceneViews = {"WaveRushView", "WaveRushIntroView", "WaveRushInfoView", "WaveRushNextRaceView",
                       "WaveRushWinnerView", "WaveRushRewardView", "WaveRushEndView"},
    .fewestTaps = 5,
});

}  // namespace
