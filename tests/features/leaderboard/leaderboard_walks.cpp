#include "support/shipped_game/walk_lists.h"

namespace {

// The leaderboard's views stand in the main scene whatever the SDK says.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/leaderboard",
    .catalogue =
        {
            {"leaderboard/LeaderBoardView", {1}},
            {"leaderboard/LeaderBoardEventAnnouncementPopup", {1}},
            {"leaderboard/LeaderBoardEventJoinPopup", {1}},
            {"leaderboard/LeaderBoardEventEndPopup", {1}},
            {"leaderboard/LeaderBoardInfoView", {1}},
            {"leaderboard/LeaderBoardRankView", {1}},
        },
    .mainSceneViews = {"LeaderBoardView", "LeaderBoardEventAnnouncementPopup", "LeaderBoardEventJoinPopup",
                       "LeaderBoardEventEndPopup", "LeaderBoardInfoView", "LeaderBoardRankView"},
    .fewestTaps = 3,
});

}  // namespace
