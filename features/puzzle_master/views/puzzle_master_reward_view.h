#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::PuzzleMaster {

// One reward slot of a goal card: the reward's picture and amount, with their own looks for the
// timed boosters ("PuzzleMaster2x": the multiplier and how long it lasts, turned picture;
// "EnergyCapBoost": the percentage added to the energy cap and how long), an info button that
// explains the booster, and a shine while its goal waits to be claimed.
class PuzzleMasterRewardView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kBoosterInfoTerm = "Multiplies Merge Points collected from gameplay.";
    static constexpr const char* kEnergyCapInfoTerm = "Increases Max limit for Energy Generation.";
    static constexpr float kBoosterTurnDegrees = 35.0f;

    // Editor-set.
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::GameObject> _infoButton;
    Engine::Ref<Engine::GameObject> _rewardInfoPanel;
    Engine::Ref<Engine::Text> _rewardInfoText;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Text> _rewardDurationText;
    Engine::Ref<Engine::Text> _rewardMultiplierText;
    Engine::Ref<Engine::Text> _energyCapPlusText;
    Engine::Ref<Engine::GameObject> _claimablePS;
    float animationTime = 1.0f;

    void SetRewardData(const Foundation::RewardData& reward);
    void SetRewardTextActive(bool normal);
    void PlayCollectableRewardAnimation();
    void StopCollectableRewardAnimation();
    void DisableRewardText();
    void SetRewardImageAlpha(float alpha);
    void OnInfoButtonClick();
    void Update() override;

    // "2h", or for a duration of -N "Till Jan 05": the end of the day N - 1 days after today on
    // the game clock.
    static std::string DurationText(std::int32_t duration);
    const std::string& InfoTerm() const { return infoTerm_; }
    bool IsShining() const { return shining_; }

private:
    void SetRewardDataforNormalReward(const Foundation::RewardData& reward);
    void SetRewardDataforPuzzleMasterPoint2x(const Foundation::RewardData& reward);
    void SetRewardDataforEnergyCap(const Foundation::RewardData& reward);
    void SetSprite(const std::string& rewardId);
    static void Show(const Engine::Ref<Engine::Text>& text, bool shown);

    std::string infoTerm_;
    bool shining_ = false;
    float shineT_ = 0.0f;
};

}  // namespace Orvyn::Feature::PuzzleMaster
