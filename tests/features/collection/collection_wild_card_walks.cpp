#include "support/shipped_game/walk_lists.h"

namespace {

// The collection opens at area A1, so the pack information popup and the wild cards' popups and
// screen are the player's from the first map start. The main scene holds each on the popup
// canvas.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/collection/wild_cards",
    .catalogue =
        {{"PacketInfoView"}, {"WildCardWonView"}, {"WildCardUseView"}, {"WildCardView"}, {"WildCardRevelView"}},
    .mainSceneViews = {"PacketInfoView", "WildCardWonView", "WildCardUseView", "WildCardView", "WildCardRevelView"},
    .fewestTaps = 5,
});

}  // namespace
