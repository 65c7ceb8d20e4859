#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DiceRollEvent {

// The reward text that rises over a board tile when it pays: the reward's icon and "+" and
// the amount, growing, rising and fading; each toast is a copy of its own.
class DiceRollRewardToastMessage : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kRise = 200.0f;
    static constexpr float kSeconds = 1.2f;

    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Text> rewardText;

    void PlayRewardToastMessageAnimation(const Engine::Vector3& start, const Foundation::RewardData& reward);
    // The last toast's text, for the walks.
    const std::string& LastText() const { return lastText_; }
    int Plays() const { return plays_; }

private:
    std::string lastText_;
    int plays_ = 0;
};

}  // namespace Orvyn::Feature::DiceRollEvent
