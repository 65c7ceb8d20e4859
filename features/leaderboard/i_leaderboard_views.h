#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Feature::NewLeaderBoard {

// The leaderboard's views as its manager drives them, found in the scene library (a missing
// one is skipped). Each is a UI::BaseView of the feature's popups.
class ILeaderBoardViews {
public:
    virtual ~ILeaderBoardViews() = default;
    // The board with every player's bar.
    virtual UI::BaseView* Screen() = 0;
    virtual void ShowScreen() = 0;
    virtual UI::BaseView* EndPopup() = 0;
    virtual UI::BaseView* JoinPopup() = 0;
    virtual UI::BaseView* AnnouncementPopup() = 0;
    // The final reward's claim: the rank's medal and rewards; the action runs once at the tap.
    virtual UI::BaseView* RankView() = 0;
    virtual void ShowRankView(std::int32_t rank, const std::vector<Foundation::RewardData>& rewards,
                              std::function<void()> tapToClaim) = 0;
    // The common reward popup with its title term; the action runs once at the tap.
    virtual UI::BaseView* RewardPopup() = 0;
    virtual void ShowRewardPopup(const std::vector<Foundation::RewardData>& rewards, std::function<void()> tapToClaim) = 0;
};

}  // namespace Orvyn::Feature::NewLeaderBoard
