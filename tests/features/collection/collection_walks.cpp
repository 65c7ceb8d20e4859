/*
 * Registers the collection feature's eleven views with the shipped-game walks as a side effect of
 * initializing a namespace-scope constant, so no test body has to call it.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

// The bool is never read, hence maybe_unused. Both lists name the same views in the same order,
// the catalogue's with a folder prefix.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/collection",
    .catalogue = {{"Collection/CollectionView"}, {"Collection/AlbumView"}, {"Collection/CardSelectionView"},
                  {"Collection/SetCompleteView"}, {"Collection/CollectionInfoView"}, {"Collection/PacketUnlockView"},
                  {"Collection/WildCardWonView"}, {"Collection/WildCardUseView"}, {"Collection/WildCardView"},
                  {"Collection/WildCardRevelView"}, {"Collection/PacketInfoView"}},
    .mainSceneViews = {"CollectionView", "AlbumView", "CardSelectionView", "SetCompleteView", "CollectionInfoView",
                       "PacketUnlockView", "WildCardWonView", "WildCardUseView", "WildCardView", "WildCardRevelView",
                       "PacketInfoView"},
    .fewestTaps = 1,
});

}  // namespace
