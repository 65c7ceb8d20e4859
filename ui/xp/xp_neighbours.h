#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Orvyn::UI {

class BaseView;

// What the experience bar and the reward updater need of the game manager: whether the merge
// board is the screen now. The game manager implements it in the scene library.
class IGameManagerPlayMode {
public:
    virtual ~IGameManagerPlayMode() = default;
    virtual bool IsInCoreGame() const = 0;
};

// What the experience bar needs of the tutorial manager. Tutorials are named by their
// type's enumeration name ("XP").
class ITutorialManagerProgress {
public:
    virtual ~ITutorialManagerProgress() = default;
    virtual bool IsTutorialCompleted(const std::string& tutorialType) const = 0;
    virtual void ActiveTutorial(const std::string& tutorialType) = 0;
};

// What the experience bar needs of the automatic popup queue: a view that opens right after
// the popup now open, through its opening action.
class IAutoPopupImmediateQueue {
public:
    virtual ~IAutoPopupImmediateQueue() = default;
    virtual void AddImmediateNextInAutoPopupList(BaseView* view, std::function<void()> openAction) = 0;
};

// Marker of the two full-screen views of the puzzle master feature; while one of them is
// active in the scene the experience tutorial waits in the popup queue. Implemented by those
// views (behaviours), found in the scene library.
class IPuzzleMasterMainView {
public:
    virtual ~IPuzzleMasterMainView() = default;
};
class ILeaderBoardRankView {
public:
    virtual ~ILeaderBoardRankView() = default;
};

// The buttons whose clicks the analytics record's snapshot window counts while the merge board is shown.
enum class ButtonName : std::int32_t { Store = 0, Storage = 1, Meta = 2, Reputation = 3, Star = 4, Energy = 5, Coin = 6, Gem = 7 };

// What the top-bar elements need of the analytics record's snapshot window.
class IButtonClickAnalytics {
public:
    virtual ~IButtonClickAnalytics() = default;
    virtual void OnButtonClick(ButtonName buttonName) = 0;
};

// The reports of the experience bar and the level-up popup, found in the scene library; the
// level analytics handler implements it. Without one nothing is reported. "level" is the core
// level, "experienceLevel" the stored "XP Level", "dayCount" the player's day count.
class IExperienceAnalyticsHandler {
public:
    virtual ~IExperienceAnalyticsHandler() = default;
    // The level-up popup opened.
    virtual void ChefHat_Popup_Open(std::int32_t level, std::int32_t experienceLevel) = 0;
    // The points reached the requirement of the experience level.
    virtual void ChefHat_Reward_Collect(std::int32_t level, std::int32_t experienceLevel, std::int32_t dayCount) = 0;
    // The level-up was collected in the popup.
    virtual void ChefHatReward_Collect(std::int32_t level, std::int32_t experienceLevel, std::int32_t dayCount) = 0;
};

}  // namespace Orvyn::UI
