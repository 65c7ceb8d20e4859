#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "features/food_truck/i_food_truck_rank_view.h"
#include "foundation/values/reward_records.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::Events::FoodTruckEvent {

// Pays a race finished in places 1 to 3: the place's banner and the rewards. A tap claims them:
// each reward flies to its counter (currencies and energy) or to the reward stack (items) with the
// top bar drawn over the view, and only once the flights have gone does the manager's claim action
// run, which grants the rewards and closes the race. The back key leaves it open; a second tap
// during a claim is ignored.
class FoodTruckRankView : public UI::BaseView, public IFoodTruckRankView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    static constexpr int kCurrencyFlightObjects = 5;
    static constexpr float kBetweenRewardsSeconds = 0.5f;
    static constexpr float kAfterFlightsSeconds = 1.5f;

    // Editor-set.
    Engine::Ref<Engine::Canvas> _canvas;
    std::vector<Engine::Ref<Engine::GameObject>> _rankList;
    std::vector<Engine::Ref<UI::RewardItemView>> _rewardViews;
    Engine::Ref<Engine::GridLayoutGroup> _gridLayout;

    // Set by the manager: run once after the flights (it grants the rewards).
    std::function<void()> _tapToClaimAction;

    // The banner of the place, reward view i for reward i, then the view shows.
    UI::BaseView* AsBaseView() override { return this; }
    void ShowView(std::int32_t rank, const std::vector<Foundation::RewardData>& rewardDatas) override;
    void RegisterTapToClaimAction(std::function<void()> tapToClaimAction) override {
        _tapToClaimAction = std::move(tapToClaimAction);
    }
    void OnTapToClaim();
    void HideView() override;
    void OnBack() override {}
    void AfterHideFxComplete() override;
    void HideWithoutFx() override;

    bool IsAnimationRunning() const { return _IsAnimationRunning; }
    const std::vector<Foundation::RewardData>& Rewards() const { return _rewardDatas; }

private:
    Engine::Routine ClaimSequence();

    std::vector<Foundation::RewardData> _rewardDatas;
    bool _IsAnimationRunning = false;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Events::FoodTruckEvent
