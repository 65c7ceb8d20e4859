#pragma once

#include <cstdint>
#include <vector>

#include "contracts/tutorial/i_pool_party_tutorial_screen.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/pool_party/views/i_pool_party_view_source.h"
#include "features/pool_party/views/mile_stone_tube.h"
#include "features/pool_party/views/player_view_handler.h"
#include "ui/bars/base_tool_tip_ui.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::PoolParty {

// The race screen: a row of floating rings on a pool, one a milestone, with the player and the
// bots still in the race on the ring of the current milestone, its countdown, and a tooltip of
// what its order asks for. A served order plays the advance to the next ring, a timed-out one
// the player's fall and the failure panel. The screen keeps its own copy of the race, which
// lags behind the manager's until an animation brings it up to date.
class PoolPartyMainView : public UI::BaseView, public CoreGame::IPoolPartyTutorialScreen {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    static constexpr std::int32_t kMilestoneCount = 7;
    static constexpr std::int32_t kPlayerCount = 100;

    // Editor-set.
    Engine::Ref<Engine::Text> milestoneText;
    Engine::Ref<Engine::Text> playersText;
    std::vector<Engine::Ref<MileStoneTube>> mileStoneTubes;
    Engine::Ref<PlayerViewHandler> playerViewHandler;
    Engine::Ref<Engine::GameObject> mileStoneFailedView;
    Engine::Ref<UI::BaseToolTipUI> baseToolTipUI;
    std::vector<Engine::Ref<Engine::Image>> ordreItemImages;
    Engine::Ref<Engine::Text> grandPrizeText;
    float floatOffset = 0.5f;
    // Cleared by the manager at every evaluation: the next showing rebuilds the screen.
    bool isInitialized = false;

    void ShowView() override;
    void HideView() override;
    void OnBack() override {}
    void AfterShowFxComplete() override;
    // Shows the screen and plays the advance of the order just served.
    void ShowViewForCompletedOrder();
    // Shows the screen and plays the failure of the order whose time ran out.
    void ShowViewForTimeUp();
    // The screen's copy of the race; the manager hands it the race before it advances it.
    void SetRaceData(const PoolPartyRaceState& race);
    void ResetView() { isInitialized = false; }
    const PoolPartyRaceState& RaceCopy() const { return _poolPartyRaceData; }

    void OnCloseButtonClicked();
    void OnInfoButtonClicked();
    void OnMergeButtonClicked();
    void OnTapToContinueButtonClicked();

    // What its tutorial points at: the info button while the screen shows.
    Engine::Transform* TutorialTarget() const override;
    void OnTutorialTap() override { OnInfoButtonClicked(); }

    // Where each ring rests while it floats.
    static float FloatY(float restY, float offset, std::size_t index, float t);

private:
    // The tubes' and the avatars' calls back into the screen.
    void Wire();
    IPoolPartyViewSource* Source() const;
    void SetRaceFromSource();
    void InitializeView();
    void CheckforMilestoneChange();
    void OnOrderCompleteAnimationEnd();
    void OnTimedOutAnimationComplete();
    void DisableAllTimer();
    void SetPlayerCount();
    void SetMilestoneNumber();
    void SetMilestones();
    void UpdateGrandPrize();
    void HidePreviousMilestonesExceptFirst();
    void ResetMileStoneTubes();
    void StartPoolAnimations();
    void StopPoolAnimations();
    void ShowToolTip(Engine::Vector2 position);
    void HidePanels();
    void SetTouchBlocker(bool blocked);
    MileStoneTube* Tube(std::int32_t index) const;
    Engine::Routine FloatTubes();

    PoolPartyRaceState _poolPartyRaceData;
    bool hasCopy_ = false;
    bool wired_ = false;
    Engine::Coroutine float_;
};

}  // namespace Orvyn::Feature::PoolParty
