#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Feature::NewLeaderBoard {

// What the leaderboard needs of the game around it that lives above the features: the popup
// queue's removal and open check, the map screen's mode, the player's own profile and the
// avatar catalogue, and the analytics handler. The scene part implements it once; without one
// the manager queues nothing, counts the board as open and reports nothing.
class ILeaderboardScene {
public:
    virtual ~ILeaderboardScene() = default;
    // Queues the view with the action that shows it.
    virtual void QueuePopup(UI::BaseView* view, std::function<void()> action) = 0;
    // Takes any queued entry of the view off the queue.
    virtual void RemoveQueuedPopup(UI::BaseView* view) = 0;
    virtual bool IsPopupOpen(const UI::BaseView* view) const = 0;
    virtual bool IsInMeta() const = 0;
    // The player's name (may be empty) and profile picture id.
    virtual std::string UserName() const = 0;
    virtual std::string UserProfileId() const = 0;
    // The profile ids of the avatar catalogue, and the sprite of one ("" when unknown).
    virtual std::vector<std::string> AvatarIds() const = 0;
    virtual std::string AvatarSprite(const std::string& profileId) const = 0;
    // A popup opened, by itself (true) or by a tap.
    virtual void ReportPopupOpen(bool automatic) = 0;
    virtual void ReportJoined(std::int32_t leaderboardId) = 0;
    virtual void ReportReward(std::int32_t leaderboardId, std::int32_t rank) = 0;
    virtual void ReportEnd(std::int32_t leaderboardId) = 0;
    virtual void ReportExpire(std::int32_t leaderboardId) = 0;
};

}  // namespace Orvyn::Feature::NewLeaderBoard
