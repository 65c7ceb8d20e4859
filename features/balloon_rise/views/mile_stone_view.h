#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/balloon_rise/views/i_balloon_rise_view_source.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Events::BalloonRise {

// One row of the popup's milestone road: the milestone's level, its rewards, the bar that fills
// toward it from the milestone below, and its claimed look.
class MileStoneView : public KestrunFramework::CustomBehaviour {
public:
    // How long a paid milestone's rewards take to shrink away.
    static constexpr float kRewardShrinkSeconds = 0.3f;

    // Editor-set.
    Engine::Ref<UI::UIPerfectFill> fillBar;
    Engine::Ref<Engine::Text> _mileStoneLevel;
    std::vector<Engine::Ref<UI::RewardItemView>> _rewardViewList;
    Engine::Ref<Engine::Image> mileStoneIdBg;
    std::string incompleteSprite;
    std::string completeSprite;
    Engine::Ref<Engine::GameObject> rewardsFx;
    // May be absent.
    Engine::Ref<Engine::GameObject> rewardsIdleFx;
    Engine::Ref<Engine::GameObject> stateFx;

    RoadMilestone MileStoneData;

    // Two rewards fill the views from the last one backwards, so a pair sits the same way round
    // as the editor laid out the single reward's view.
    void SetMileStoneView(const RoadMilestone& mileStoneData);
    void SetClaimState(bool isClaim);
    // The moment the road's score passes the milestone.
    void SetClaimFx();
    void OnDisable() override;

    float Fill() const;
    bool IsClaimedLook() const;
};

}  // namespace Orvyn::Events::BalloonRise
