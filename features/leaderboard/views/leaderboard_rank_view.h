#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas.h"
#include "foundation/values/reward_records.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::NewLeaderBoard {

// Where the player claims the final reward: the rank's medal and the rewards in one or two rows.
// The tap grants once (the manager's action) and flies the rewards off one by one, half a
// second apart; a second and a half after the last the view hides, and the manager's end flow
// goes on. During the flights the top bar's counters stand over the view, without their plus
// buttons and taking no taps, so the player sees them take the rewards. While it shows, the
// experience tutorial waits.
class LeaderBoardRankView : public UI::BaseView, public UI::ILeaderBoardRankView {
public:
    static constexpr float kFlightGap = 0.5f;
    static constexpr float kAfterLast = 1.5f;
    static constexpr int kCurrencyFlightObjects = 5;

    Engine::Ref<Engine::Canvas> _canvas;
    std::vector<Engine::Ref<Engine::GameObject>> _rankList;
    std::vector<Engine::Ref<UI::RewardItemView>> _rewardItemViews;

    void ShowView(std::int32_t rank, const std::vector<Foundation::RewardData>& rewards);
    void RegisterTapToClaimAction(std::function<void()> action) { _tapToClaimAction = std::move(action); }
    void OnTapToClaim();
    void OnBack() override {}
    using UI::BaseView::HideView;
    void HideView() override;
    void AfterHideFxComplete() override;
    bool IsAnimationRunning() const { return _IsAnimationRunning; }
    // Rewards in the first row: all below five, else the first half rounded up.
    static std::size_t FirstRowCount(std::size_t rewards) { return rewards < 5 ? rewards : (rewards + 1) / 2; }

private:
    std::vector<Foundation::RewardData> _rewardDatas;
    std::function<void()> _tapToClaimAction;
    bool _IsAnimationRunning = false;
    std::vector<Engine::TweenHandle> tweens_;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::NewLeaderBoard
