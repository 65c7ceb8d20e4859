#include "support/shipped_game/walk_lists.h"

namespace {

// Rave reviews open at level 2 (the shipped configuration's unlock level) on the merge board.
constexpr int kUnlockLevel = 2;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/rave_reviews",
    .catalogue =
        {
            {"rave_reviews/RaveReviewView", {kUnlockLevel, true}},
            {"rave_reviews/RaveReviewGradingView", {kUnlockLevel, true}},
        },
    .mainSceneViews = {"RaveReviewView", "RaveReviewGradingView"},
    .fewestTaps = 1,
});

}  // namespace
