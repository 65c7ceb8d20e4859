#include "support/shipped_game/walk_lists.h"

namespace {

// The shipped level offer opens at level 10 (its remote row's unlock level). The main scene holds
// a copy of the popup's template for each offer loaded at the start: the area offer's from the
// first level on, since its download goes by its unlock value (area 2) as a level.
constexpr int kOfferLevel = 10;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/iap_offer",
    .catalogue = {{"IAPOfferView", {kOfferLevel}}},
    .mainSceneViews = {"IAPOfferView(Clone)"},
    .fewestTaps = 1,
});

}  // namespace
