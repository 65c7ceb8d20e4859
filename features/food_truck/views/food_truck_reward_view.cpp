/*
 * Fills a fixed row of item views with a place's rewards and runs the popup's open and close
 * cycle. SetView only fills the slots; ShowRewardView activates the object and records the frame,
 * and Update then waits for a later pointer release to hide it.
 */
#include "features/food_truck/views/food_truck_reward_view.h"

#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"

namespace Orvyn::Events::FoodTruckEvent {

void FoodTruckRewardView::SetView(const std::vector<Foundation::RewardData>& rewardDatas) {
    for (std::size_t i = 0; i < rewardItemViews.size(); ++i) {
        UI::RewardItemView* item = rewardItemViews[i].get();
        if (!item) continue;
        if (i < rewardDatas.size()) {
            item->Init(rewardDatas[i]);
            item->gameObject()->SetActive(true);
        } else {
            // Slots left over from an earlier, longer list must go dark; rewards beyond the last
            // slot are not shown.
            item->gameObject()->SetActive(false);
        }
    }
}

bool FoodTruckRewardView::IsShown() const { return gameObject()->activeSelf(); }

void FoodTruckRewardView::ShowRewardView() {
    if (IsShown()) return;
    shownInFrame_ = Engine::Time::frameCount();
    gameObject()->SetActive(true);
}

void FoodTruckRewardView::HideRewardView() {
    if (IsShown()) gameObject()->SetActive(false);
}

void FoodTruckRewardView::Update() {
    // The release of the tap that opened it was handled before this update.
    if (Engine::Time::frameCount() == shownInFrame_) return;
    if (Engine::Input::GetMouseButtonUp(0)) HideRewardView();
}

}  // namespace Orvyn::Events::FoodTruckEvent
