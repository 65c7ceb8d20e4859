#include "support/shipped_game/walk_lists.h"

namespace {

// The shipped level offer opens at level 10 (its remote row's unlock level); the popup is made
// from its template only for an offer loaded at the start, so the main scene holds none of its
// own at the first start.
constexpr int kOfferLevel = 10;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/iap_offer",
    .catalogue = {{"IAPOfferView", {kOfferLevel}}},
});

}  // namespace
