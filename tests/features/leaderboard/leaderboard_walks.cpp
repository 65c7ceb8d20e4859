#include "support/shipped_game/walk_lists.h"

namespace {

// The leaderboard's views stand in the main scene whatever the SDK says.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/leaderboard",
    .mainSceneViews = {"LeaderBoardView", "LeaderBoardEventAnnouncementPopup", "LeaderBoardEventJoinPopup",
                       "LeaderBoardEventEndPopup", "LeaderBoardInfoView", "LeaderBoardRankView"},
    .fewestTaps = 3,
});

}  // namespace
