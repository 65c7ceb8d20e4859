#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::AdPass {

// One position of the day's road in the pass window: its reward (icon and "x{quantity}") and
// one of four looks: claimed (a tick, the reward put away), ready (the advert badge; a tap
// claims it), cooling down (the time until the next advert claim) and locked.
class AdPassRewardCard : public KestrunFramework::CustomBehaviour {
public:
    // The content's scroll position that centres this card; computed by the window.
    float yReactPosition = 0;

    // Editor-set.
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::Text> _rewardAmount;
    std::vector<Engine::Ref<Engine::GameObject>> _lockedCardObjects;
    std::vector<Engine::Ref<Engine::GameObject>> _currentCardObjects;
    std::vector<Engine::Ref<Engine::GameObject>> _collectedCardObjects;
    // Shown over a current card while the advert cooldown runs, with its countdown.
    std::vector<Engine::Ref<Engine::GameObject>> _cooldownCardObjects;
    Engine::Ref<Engine::Text> _cooldownText;
    Engine::Ref<Engine::GameObject> _content;
    Engine::Ref<Engine::Button> _cardButton;
    Engine::Ref<Engine::Animator> _animator;
    std::string _claimedAnimation = "Claimed";

    void SetCard(const Foundation::RewardData* rewardData);
    void SetLocked();
    void SetCurrent();
    // The claimed look; with the animation the reward stays in view while the clip plays.
    void SetCollected(bool canPlayAnimation);
    // The current card's look while the advert cooldown runs (remaining seconds above 0) or
    // once it has run out.
    void SetCooldown(double remainingSeconds);
    void ResetButton();
    void OnCardClicked();

    const std::optional<Foundation::RewardData>& Reward() const { return _rewardData; }
    bool IsCurrent() const { return AnyShown(_currentCardObjects); }
    bool IsLocked() const { return AnyShown(_lockedCardObjects); }
    bool IsCollected() const { return AnyShown(_collectedCardObjects); }
    bool IsCoolingDown() const { return AnyShown(_cooldownCardObjects); }
    bool IsPlayingClaimed() const { return static_cast<bool>(_hideContent); }

private:
    static void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active);
    static bool AnyShown(const std::vector<Engine::Ref<Engine::GameObject>>& objects);
    void SetContent(bool shown);
    void StopClaimed();

    std::optional<Foundation::RewardData> _rewardData;
    Engine::Coroutine _hideContent;
};

}  // namespace Orvyn::Feature::AdPass
