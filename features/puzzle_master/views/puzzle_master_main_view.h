#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "contracts/tutorial/i_puzzle_master_tutorial_screen.h"
#include "engine/ui/text.h"
#include "features/puzzle_master/i_puzzle_master_views.h"
#include "features/puzzle_master/views/puzzle_master_goal_view.h"
#include "foundation/time/remaining_timer_clock.h"
#include "persistence/rewards/time_boosters_data_handler.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::PuzzleMaster {

// The goals popup: one card a goal of the day with arrows between them (into the current goal,
// ahead, passed), a line that tells the player what is next, the time left in the day and the
// booster. Built whole the first time it shows each day and refreshed from the first open goal
// on later showings. The experience tutorial waits while it is open (IPuzzleMasterMainView); the
// explanation tutorial points at its info button.
class PuzzleMasterMainView : public UI::BaseView,
                             public IPuzzleMasterPopup,
                             public UI::IPuzzleMasterMainView,
                             public CoreGame::IPuzzleMasterTutorialScreen {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    static constexpr const char* kAllClaimedTerm = "You got them all! More rewards coming soon!";
    static constexpr const char* kReadyTerm = "Your rewards are ready! Collect them now.";
    static constexpr const char* kMoreMergesTerm = "Just COUNT more merges to your next reward!";
    static constexpr const char* kNotStartedWarning =
        "[PuzzleMasterMainView] Cannot show view - Puzzle Master not started for today";

    // Editor-set.
    Engine::Ref<CoreGame::RemainingTimerClock> _timerText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Transform> _panelTransform;
    Engine::Ref<Engine::GameObject> _2xBoosterIcon;
    Engine::Ref<Engine::Text> _boosterMultiplierText;
    Engine::Ref<CoreGame::RemainingTimerClock> _boosterRemainingTimeText;
    std::vector<Engine::Ref<PuzzleMasterGoalView>> _goalViewList;
    std::vector<Engine::Ref<Engine::GameObject>> _arrowParentList;
    Engine::Ref<UI::BaseView> _infoView;
    bool IsViewInitialized = false;

    void OnEnable() override;
    void OnDisable() override;

    // IPuzzleMasterPopup
    UI::BaseView* AsBaseView() override { return this; }
    void ShowView() override;
    void HideIfOpen() override;
    bool IsShowing() const override { return gameObject()->activeSelf(); }
    void MarkNotInitialized() override { IsViewInitialized = false; }

    void AfterShowFxComplete() override;
    void HideView() override;
    void OnCloseButtonClick() override;

    void InitializeView();
    void RefreshView();
    void UpdateArrows();
    void UpdateDescriptionText();
    void UpdateBoosterUI(Persistence::BoosterType type, bool active);
    void ClaimGoal(std::int32_t goalId);
    int GetVisibleRewardCountForGoal(std::int32_t goalId) const;
    void OnInfoButtonClick();
    void OnActionButtonClick();

    // IPuzzleMasterTutorialScreen
    Engine::Transform* TutorialTarget() const override;
    void OnTutorialTap() override { OnInfoButtonClick(); }

    // The panel's scale for a screen of this height over width: smaller on 16:9 and wider.
    static float PanelScaleFor(float heightOverWidth, float wideScale);
    const std::string& DescriptionText() const { return description_; }

private:
    std::string description_;
    std::uint64_t boosterToken_ = 0;
};

// Marks the explanation popup opened from the goals popup (the event kit's information popup,
// shown by itself the first time the goals popup shows each day the SDK asks for it).
class PuzzleMasterInfoView : public KestrunFramework::CustomBehaviour, public UI::IPuzzleMasterMainView {
public:
    Engine::Ref<Engine::Transform> _panelTransform;
};

}  // namespace Orvyn::Feature::PuzzleMaster
