#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::UI {

// One reward slot of the gift box: the icon with its amount, or for the two boosts the
// boost ("2x", "+2") and how long it lasts; it bobs on its idle state and sparkles.
class GiftboxReward : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float PuzzleMasterTurnDegrees = 35.0f;

    // Set in the editor.
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Text> rewardCount;
    Engine::Ref<Engine::Text> puzzleMasterMultiplierText;
    Engine::Ref<Engine::Text> energyCapPlusText;
    Engine::Ref<Engine::Animator> rewardMovement;
    std::string idleAnimation;
    std::vector<Engine::Ref<Engine::ParticleSystem>> ps;

    void SetRewardData(const Foundation::RewardData& rewardData);
    void ShowView();
    void HideView();
    void PlayRewardIdleAnimation();
    void PlayParticle();

private:
    void SetSprite(const std::string& spriteId);
};

}  // namespace Orvyn::UI
