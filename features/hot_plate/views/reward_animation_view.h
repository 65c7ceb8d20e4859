#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Feature::HotPlate {

// The flying reward: from a plate to its pot slot over `duration`, then the completion action.
class RewardAnimationView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<UI::RewardItemView> rewardItemView;
    double duration = 0.6;

    void PlayRewardCollectAnimation(const Foundation::RewardData& reward, Engine::Transform* start,
                                    Engine::Vector3 end, std::function<void()> done);

private:
    Engine::Routine FlyCO(Engine::Vector3 from, Engine::Vector3 to);

    std::function<void()> done_;
    Engine::Coroutine flight_;
};

}  // namespace Orvyn::Feature::HotPlate
