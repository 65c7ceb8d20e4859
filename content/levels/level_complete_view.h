#pragma once

#include "content/levels/level_complete_reward_collect_animation.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// What every level complete popup adds to a view: the claim.
class BaseLevelCompleteView : public UI::BaseView, public ILevelCompleteView {
public:
    virtual void OnClaimReward() = 0;
};

// The popup of a finished level: its number and its rewards, and the claim that flies the
// rewards to their places, completes the level through the level manager (which grants every
// reward, moves on and renews the orders) and closes once every gift flight has landed. The
// back key cannot close it: the only way on is the claim.
class LevelCompleteView : public BaseLevelCompleteView {
public:
    static constexpr const char* kLevelParameter = "Count1";

    // ---- Set in the editor ----
    Engine::Ref<Engine::LocalisationParams> _levelCompeleteText;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<LevelCompleteRewardCollectAnimation> _levelCompleteRewardCollectAnimation;

    void ShowView() override;
    void HideView() override;
    // Put away at once (the board closing under it): the top bar comes back all the same.
    void HideWithoutFx() override;
    void OnBack() override {}
    void OnClaimReward() override;
    void ClaimReward();

private:
    ICoreLevelManager* LevelManager() const;
    Engine::Routine HideWhenFlightsLanded();
    void CheckDailyDealTutorial();

    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::CoreGame
