#pragma once

#include <typeinfo>
#include <vector>

#include "engine/math/vector2.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Orvyn::Feature::NewLeaderBoard {

class LeaderBoardFeedback;
class LeaderBoardMetaIcon;
class LeaderBoardRewardToolTipUI;
class PlayerBar;

// The leaderboard's views as the scene places them: its popups (the screen, the announcement,
// join and end popups, the info and the rank reward view) under one root on the popup canvas,
// its button on the map and on the board's bar, and the "+score" marker of an order card.
class LeaderboardPrefabs {
public:
    LeaderboardPrefabs() = delete;

    static constexpr const char* kScreenName = "LeaderBoardView";
    static constexpr const char* kJoinName = "LeaderBoardEventJoinPopup";
    static constexpr const char* kAnnouncementName = "LeaderBoardEventAnnouncementPopup";
    static constexpr const char* kEndName = "LeaderBoardEventEndPopup";
    static constexpr const char* kInfoName = "LeaderBoardInfoView";
    static constexpr const char* kRankName = "LeaderBoardRankView";
    // The home screen's right column, under the offers and the advert removal.
    static constexpr Engine::Vector2 kMetaButtonOffset{-90, -1320};
    // On a screen canvas of the board's, at the right of the board's top rows.
    static constexpr Engine::Vector2 kBoardButtonOffset{-82, -740};
    static constexpr Engine::Vector2 kButtonSize{150, 150};

    static Engine::GameObject* BuildUIRoot(Engine::Transform* parent);
    // The views BuildUIRoot makes, for the slot that makes them late (UI::LazyView).
    static std::vector<const std::type_info*> UIRootViews();
    // A bar whose gift box opens `toolTip`.
    static PlayerBar* BuildBar(Engine::Transform* container, LeaderBoardRewardToolTipUI* toolTip = nullptr);
    static LeaderBoardMetaIcon* BuildButton(Engine::Transform* parent, bool onBoard);
    // The marker on a card, flying to the card's top edge.
    static LeaderBoardFeedback* BuildFeedback(Engine::Transform* card);
};

}  // namespace Orvyn::Feature::NewLeaderBoard
