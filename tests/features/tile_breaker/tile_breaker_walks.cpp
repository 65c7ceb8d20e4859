#include "support/shipped_game/walk_lists.h"

namespace {

// The tile breaker opens at level 3 (its shipped row's unlock level); its views are built with
// the main scene, whatever the level.
constexpr int kUnlockLevel = 3;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/tile_breaker",
    .catalogue =
        {
            {"tile_breaker/TileBreakerGamePlayView", {kUnlockLevel}},
            {"tile_breaker/TileBreakerAnnouncementView", {kUnlockLevel}},
            {"tile_breaker/TileBreakerEventIntroView", {kUnlockLevel}},
            {"tile_breaker/TileBreakerEventEndView", {kUnlockLevel}},
            {"tile_breaker/TileBreakerInfoView", {kUnlockLevel}},
            {"tile_breaker/TileBreakerLastChanceConfirmView", {kUnlockLevel}},
            {"tile_breaker/HammerPackOfferView", {kUnlockLevel}},
            {"tile_breaker/ClocheAddView", {kUnlockLevel}},
        },
    .mainSceneViews = {"TileBreakerGamePlayView", "TileBreakerAnnouncementView", "TileBreakerEventIntroView",
                       "TileBreakerEventEndView", "TileBreakerInfoView", "TileBreakerLastChanceConfirmView", "HammerPackOfferView", "ClocheAddView"},
    .fewestTaps = 4,
});

}  // namespace
