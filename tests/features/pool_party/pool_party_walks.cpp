#include "support/shipped_game/walk_lists.h"

namespace {

// Pool party opens at level 4 (its shipped data's unlock level); its map button and popups are
// made when the unlocked event is first evaluated.
constexpr int kUnlockLevel = 4;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/pool_party",
    .catalogue =
        {
            {"pool_party/PoolPartyMainView", {kUnlockLevel}},
            {"pool_party/PoolPartyAnnoucementView", {kUnlockLevel}},
            {"pool_party/PoolPartyIntroView", {kUnlockLevel}},
            {"pool_party/PoolPartyGatheringView", {kUnlockLevel}},
            {"pool_party/PoolPartyInfoView", {kUnlockLevel}},
            {"pool_party/PoolPartyRaceCompletedView", {kUnlockLevel}},
            {"pool_party/PoolPartyEndView", {kUnlockLevel}},
        },
    .mainSceneViews = {"PoolPartyMainView", "PoolPartyAnnoucementView", "PoolPartyIntroView", "PoolPartyGatheringView",
                       "PoolPartyInfoView", "PoolPartyRaceCompletedView", "PoolPartyEndView"},
    .fewestTaps = 7,
});

}  // namespace
