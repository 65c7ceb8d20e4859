#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Feature::TileBreaker {

// The list of the current cloche's rewards, shown on a tap on that cloche and hidden by the next
// release of a tap anywhere.
class TileBreakerClocheRewardView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kSlotStep = 145.0f;
    std::vector<Engine::Ref<UI::RewardItemView>> rewardItemViews;

    // Slot i shows reward i; the slots past the rewards are hidden.
    void SetView(const std::vector<Foundation::RewardData>& rewardDatas);
    void ShowRewardView();
    void HideRewardView();
    bool IsShown() const;
    void Update() override;

private:
    std::int64_t shownInFrame_ = -1;
};

}  // namespace Orvyn::Feature::TileBreaker
