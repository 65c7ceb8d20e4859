/*
 * Shows the final rank's medal and the reward tiles, then on a tap grants the rewards and flies
 * them off. ShowView keeps a copy of the rewards, because the flights read them later from delayed
 * calls. OnTapToClaim raises the top bar, runs the registered action and queues one call per tile,
 * plus a last one that hides the view. HideView gives the top bar back, and AfterHideFxComplete
 * makes the view ready for the next claim.
 */
#include "features/leaderboard/views/leaderboard_rank_view.h"

#include <algorithm>

#include "engine/core/bind_to.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Feature::NewLeaderBoard {

void LeaderBoardRankView::ShowView(std::int32_t rank, const std::vector<Foundation::RewardData>& rewards) {
    _rewardDatas = rewards;
    for (std::size_t i = 0; i < _rankList.size(); ++i)
        if (Engine::GameObject* medal = _rankList[i].get()) medal->SetActive(false);
    if (!_rankList.empty()) {
        // The clamp keeps the index inside the list: with three medals, rank 0 lights the first
        // and rank 7 the third.
        const std::size_t shown = static_cast<std::size_t>(std::clamp<std::int32_t>(rank, 1, static_cast<std::int32_t>(_rankList.size()))) - 1;
        if (Engine::GameObject* medal = _rankList[shown].get()) medal->SetActive(true);
    }
    const std::size_t count = std::min(rewards.size(), _rewardItemViews.size());
    const std::size_t first = FirstRowCount(count);
    for (std::size_t i = 0; i < _rewardItemViews.size(); ++i) {
        UI::RewardItemView* view = _rewardItemViews[i].get();
        if (!view) continue;
        view->gameObject()->SetActive(i < count);
        if (i >= count) continue;
        view->Init(rewards[i]);
        // Two rows: the first holds `first` views, centred, the second the rest.
        const bool top = i < first;
        const std::size_t inRow = top ? first : count - first;
        const std::size_t at = top ? i : i - first;
        // Tiles stand 200 apart around the row's middle. Five rewards make rows of three and two,
        // so x is -200, 0, 200 above and -100, 100 below.
        const float x = (static_cast<float>(at) - (static_cast<float>(inRow) - 1) / 2) * 200.0f;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(view->transform()))
            rect->SetAnchoredPosition({x, count < 5 || top ? 0.0f : -240.0f});
    }
    UI::BaseView::ShowView();
}

void LeaderBoardRankView::OnTapToClaim() {
    // The flag stays set until the hide animation ends, so a second tap cannot grant or fly the
    // rewards again.
    if (_IsAnimationRunning) return;
    _IsAnimationRunning = true;
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(), {.clickable = false, .counters = UI::TopBarCounters{}});
    if (auto action = std::move(_tapToClaimAction)) {
        // Emptied before the call, so an action registered from inside it is kept for the next
        // claim.
        _tapToClaimAction = nullptr;
        action();
    }
    const std::size_t count = std::min(_rewardDatas.size(), _rewardItemViews.size());
    for (std::size_t i = 0; i < count; ++i) {
        tweens_.push_back(Engine::Tweens::DelayedCall(kFlightGap * static_cast<float>(i), Engine::BindTo(this, [this, i] {
            UI::RewardItemView* view = _rewardItemViews[i].get();
            if (!view || i >= _rewardDatas.size()) return;
            // Each reward flies from its tile: board items to the play button, the rest to their counters.
            if (UI::IRewardFlights* flights = FindOne<UI::IRewardFlights>()) {
                const std::string& id = _rewardDatas[i].rewardId.stringId;
                const auto* store = FindOne<Persistence::RewardDataManager>();
                if (store && store->IsIdManagedByCharacter(id))
                    flights->PlayRewardCollectionAnimation(id, view->transform(), nullptr);
                else
                    flights->PlayCurrencyCollectAnimation(id, view->transform()->position(), kCurrencyFlightObjects, 0,
                                                          nullptr, nullptr);
            }
            view->gameObject()->SetActive(false);
        })));
    }
    // Counted from the tap: three tiles start at 0, 0.5 and 1 second and the view hides at 3. With
    // no tiles it hides after 1.5.
    tweens_.push_back(Engine::Tweens::DelayedCall(kFlightGap * static_cast<float>(count) + kAfterLast,
                                                  Engine::BindTo(this, [this] { HideView(); })));
}

void LeaderBoardRankView::HideView() {
    // The bar goes back under the popups with its plus buttons.
    topBar_.Restore();
    UI::BaseView::HideView();
}

void LeaderBoardRankView::AfterHideFxComplete() {
    _IsAnimationRunning = false;
    tweens_.clear();
    UI::BaseView::AfterHideFxComplete();
}

}  // namespace Orvyn::Feature::NewLeaderBoard
