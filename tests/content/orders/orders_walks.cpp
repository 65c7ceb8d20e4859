/*
 * Declares the long-order views of this folder to the shared walk lists, once as catalogue paths
 * and once as main-scene view names, together with the least number of taps.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

// Nothing reads the constant; its initialiser makes the call.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "content/orders",
    .catalogue =
        {
            {"LongOrder/LongOrderServeAnimationView"},
            {"LongOrder/OrderCompletedView"},
            {"LongOrder/OrderRequestAcceptedView"},
            {"LongOrder/OrderRequestStartView"},
            {"LongOrder/OrderRewardPreviewView"},
        },
    .mainSceneViews =
        {
            "OrderRequestStartView",
            "OrderRequestAcceptedView",
            "OrderRewardPreviewView",
            "OrderCompletedView",
            "LongOrderServeAnimationView",
        },
    .fewestTaps = 4,
});

}  // namespace
