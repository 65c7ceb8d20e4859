#pragma once

#include <vector>

#include "foundation/values/reward_records.h"
#include "ui/reward_popup/base_reward_popup.h"

namespace Orvyn::UI {

// The plainer reward popup: no title, one widget per reward as given (same ids are not
// merged), no boost widgets. Shows, pops in, claims and hides like the reward popup.
class LevelUpdateRewardPopup : public BaseRewardPopup {
public:
    void ShowPopup(const std::vector<Foundation::RewardData>& rewardDatas);

protected:
    // Only the map screen lacks the gift stack here; the dig board flies to it too.
    bool CharacterRewardFliesToPlayButton() const override;
};

}  // namespace Orvyn::UI
