#pragma once

#include <functional>
#include <string>

#include "persistence/gifts/i_character_gift_view.h"

namespace Engine {
class Transform;
}

namespace Orvyn::UI {

// What reward flights need of the screens they land on. Each stands for a component that
// lives elsewhere (the home screen's bottom bar, the gift box beside the board, event icons
// and views); the component implements the interface and is found through the library.

// The bottom bar of the home screen: its level button is where a flight goes when the
// reward's own counter is not on screen.
struct IBottomBarView {
    virtual ~IBottomBarView() = default;
    virtual Engine::Transform* LevelButtonTransform() const = 0;
};

// The gift box beside the board, as a flight's receiver. The gift update itself
// (SetLatestGiftReward) is the gift queue's seam, which this extends.
struct ICharacterGiftView : Persistence::ICharacterGiftView {
    // The gift stack's image on the board screen.
    virtual Engine::Transform* RewardImageTransform() const = 0;
};

// The gift box of the mini-grid screen.
struct IMiniGridGiftView {
    virtual ~IMiniGridGiftView() = default;
    virtual Engine::Transform* GiftTransform() const = 0;
    virtual void SetLatestGiftReward(const std::string& rewardName) = 0;
};

// The mini-grid event's icon on the merge board screen.
struct IMiniGridCoreIcon {
    virtual ~IMiniGridCoreIcon() = default;
    virtual Engine::Transform* IconTransform() const = 0;
};

// The tile-breaker event's icon on the merge board screen.
struct ITileBreakerCoreIcon {
    virtual ~ITileBreakerCoreIcon() = default;
    virtual Engine::Transform* hammerImageTransForm() const = 0;
};

// The merge-mania bar on the home screen.
struct IMergeManiaEventBarView {
    virtual ~IMergeManiaEventBarView() = default;
    virtual Engine::Transform* goalImageTransform() const = 0;
};

// The leaderboard event's icon on the map screen.
struct ILeaderBoardMetaIcon {
    virtual ~ILeaderBoardMetaIcon() = default;
    virtual Engine::Transform* IconTransform() const = 0;
};

// The collection's pack opening view.
struct IPacketUnlockView {
    virtual ~IPacketUnlockView() = default;
    virtual void ShowView(const std::string& packId) = 0;
    // Runs once, after the view's next hide.
    virtual void RegisterAfterHideFXAction(std::function<void()> action) = 0;
};

}  // namespace Orvyn::UI
