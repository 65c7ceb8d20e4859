#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::MetaGame::DogRescue {

// One goal of the row in the play and end popups: the pictures of the goal's rewards and its
// state, a completed mark or a running one. A plain widget: the popup that holds it fills it,
// and the component library does not list it.
class RewardSlotView : public Engine::Behaviour {
public:
    // Editor-set; a goal shows at most as many rewards as there are images.
    std::vector<Engine::Ref<Engine::Image>> rewardImages;
    Engine::Ref<Engine::GameObject> completedState;
    Engine::Ref<Engine::GameObject> runningState;

    // Image i shows reward i's item picture; images past the rewards are hidden. Then the slot
    // is shown.
    void SetRewardsSprite(const std::vector<Foundation::RewardData>& rewards);
    // The completed mark when the state is true, the running one otherwise.
    void SetBarSprite(bool state);
    void SetRewardStatus(bool completed) { SetBarSprite(completed); }
    bool IsCompleted() const { return completedState && completedState->activeSelf(); }
};

}  // namespace Orvyn::MetaGame::DogRescue
