#pragma once

#include <cstdint>

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Feature::PuzzleMaster {

// What the manager asks of puzzle master's views; each is found in the scene library when
// needed and a missing one is skipped (the event runs headless). The views read what they show
// from the manager.

// The map screen's button and the merge board's (twins: the current goal's progress, the time
// left in the day, the booster, a claim badge).
class IPuzzleMasterButton {
public:
    virtual ~IPuzzleMasterButton() = default;
    virtual void ShowButton() = 0;
    virtual void HideButton() = 0;
    virtual void UpdateProgressUI() = 0;
    virtual bool IsShown() const = 0;
    // The merge board's button (the map's answers false).
    virtual bool OnBoard() const = 0;
};

// The goals popup.
class IPuzzleMasterPopup {
public:
    virtual ~IPuzzleMasterPopup() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    virtual void ShowView() = 0;
    virtual void HideIfOpen() = 0;
    virtual bool IsShowing() const = 0;
    // Its next showing builds every card again (a new day).
    virtual void MarkNotInitialized() = 0;
};

// Puzzle master's analytics event, answered in the scene (found in the scene library; without
// one nothing is sent).
class IPuzzleMasterAnalytics {
public:
    virtual ~IPuzzleMasterAnalytics() = default;
    // "PuzzleMaster_Goal_Complete" with "GoalId": once per merge that completes goals, with the
    // first of them.
    virtual void PuzzleMaster_Goal_Complete(std::int32_t goalId) = 0;
};

}  // namespace Orvyn::Feature::PuzzleMaster
