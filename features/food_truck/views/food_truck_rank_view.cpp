/*
 * Shows a place's rewards and pays them out on a tap. ShowView pairs rewards with item views by
 * index, and OnTapToClaim starts a coroutine that sends them off one by one, runs the claim action
 * and hides the view. _IsAnimationRunning stays set from the tap until the view has hidden, which
 * keeps a second claim from starting in between.
 */
#include "features/food_truck/views/food_truck_rank_view.h"

#include <utility>

#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Events::FoodTruckEvent {

// A rank without a banner still shows its rewards. The list is copied because the claim reads it
// across several waits, when the caller's vector may be gone.
void FoodTruckRankView::ShowView(std::int32_t rank, const std::vector<Foundation::RewardData>& rewardDatas) {
    if (rank >= 1 && rank <= static_cast<std::int32_t>(_rankList.size()))
        if (Engine::GameObject* banner = _rankList[static_cast<std::size_t>(rank - 1)].get()) banner->SetActive(true);
    _rewardDatas = rewardDatas;
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        UI::RewardItemView* item = _rewardViews[i].get();
        if (!item) continue;
        // With two rewards and four item views, views 0 and 1 are filled and views 2 and 3 hidden.
        if (i < _rewardDatas.size()) {
            item->Init(_rewardDatas[i]);
            item->ShowView();
        } else {
            item->HideView();
        }
    }
    // A claim that stopped part way leaves the grid off, so it is switched on again for the new
    // layout.
    if (Engine::GridLayoutGroup* grid = _gridLayout.get()) grid->SetEnabled(true);
    UI::BaseView::ShowView();
}

void FoodTruckRankView::OnTapToClaim() {
    if (_IsAnimationRunning) return;
    _IsAnimationRunning = true;
    StartCoroutine(ClaimSequence());
}

Engine::Routine FoodTruckRankView::ClaimSequence() {
    // The view may be destroyed during a wait, so this reference is tested after each one before a
    // member is touched.
    const Engine::Ref<FoodTruckRankView> alive(this);
    // The counters the rewards fly to, over the view; the experience and leaf counters stay away.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false},
                               .plusButtons = UI::TopBarPlusButtons{}});
    // The rewards still to fly keep their places while the others leave.
    if (Engine::GridLayoutGroup* grid = _gridLayout.get()) grid->SetEnabled(false);
    const auto* store = FindOne<Persistence::RewardDataManager>();
    for (std::size_t i = 0; i < _rewardDatas.size(); ++i) {
        const Foundation::RewardData& reward = _rewardDatas[i];
        // A reward beyond the last item view has no flight but still takes its turn in the wait.
        UI::RewardItemView* item = i < _rewardViews.size() ? _rewardViews[i].get() : nullptr;
        if (item) item->HideView();
        UI::IRewardFlights* flights = FindOne<UI::IRewardFlights>();
        const std::string& id = reward.rewardId.stringId;
        if (flights && item) {
            if (store && store->IsIdManagedByCharacter(id))
                flights->PlayRewardCollectionAnimation(id, item->transform(), nullptr);
            else
                flights->PlayCurrencyCollectAnimation(id, item->transform()->position(), kCurrencyFlightObjects, 0,
                                                      nullptr, nullptr);
        }
        co_await Engine::WaitForSeconds(kBetweenRewardsSeconds);
        if (!alive) co_return;
    }
    if (Engine::GridLayoutGroup* grid = _gridLayout.get()) grid->SetEnabled(true);
    // Three rewards take 3 × 0.5 + 1.5 = 3 seconds before the action runs.
    co_await Engine::WaitForSeconds(kAfterFlightsSeconds);
    if (!alive) co_return;
    topBar_.Restore();
    // Taken out of the member before the call, so it runs once and a new action registered during
    // it is kept.
    std::function<void()> action = std::move(_tapToClaimAction);
    _tapToClaimAction = nullptr;
    if (action) action();
    HideView();
}

void FoodTruckRankView::HideView() {
    for (const auto& ref : _rankList)
        if (Engine::GameObject* banner = ref.get()) banner->SetActive(false);
    UI::BaseView::HideView();
}

void FoodTruckRankView::AfterHideFxComplete() {
    topBar_.Restore();
    _IsAnimationRunning = false;
    UI::BaseView::AfterHideFxComplete();
}

// Hiding without the effect needs the same reset as AfterHideFxComplete, or the flag would block
// the next claim.
void FoodTruckRankView::HideWithoutFx() {
    topBar_.Restore();
    _IsAnimationRunning = false;
    UI::BaseView::HideWithoutFx();
}

}  // namespace Orvyn::Events::FoodTruckEvent
