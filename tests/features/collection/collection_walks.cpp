#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/collection",
    .mainSceneViews = {"CollectionView", "AlbumView", "CardSelectionView", "SetCompleteView", "CollectionInfoView",
                       "PacketUnlockView", "WildCardWonView", "WildCardUseView", "WildCardView", "WildCardRevelView",
                       "PacketInfoView"},
    .fewestTaps = 1,
});

}  // namespace
