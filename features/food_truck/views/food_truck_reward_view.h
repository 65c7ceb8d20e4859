#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Events::FoodTruckEvent {

// The rewards of one place of the race, shown over the race view when its gift is tapped; the next
// release of the pointer anywhere (after the tap that opened it) hides it again.
class FoodTruckRewardView : public KestrunFramework::CustomBehaviour {
public:
    // Editor-set.
    std::vector<Engine::Ref<UI::RewardItemView>> rewardItemViews;

    // Item view i shows reward i; item views beyond the rewards are switched off.
    void SetView(const std::vector<Foundation::RewardData>& rewardDatas);
    void ShowRewardView();
    void HideRewardView();
    bool IsShown() const;

    void Update() override;

private:
    std::int64_t shownInFrame_ = -1;
};

}  // namespace Orvyn::Events::FoodTruckEvent
