#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/button.h"
#include "features/hot_plate/hot_plate_types.h"
#include "features/hot_plate/views/hot_plate.h"
#include "features/hot_plate/views/reward_animation_view.h"
#include "features/hot_plate/views/rewards_holder.h"
#include "features/hot_plate/views/rounds_number_holder.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::HotPlate {

class HotPlateStartView;
class HotPlateExitAndClaimView;

// The plates screen of a run: covered plates in a top and a bottom row, the pot, the round
// strip and the claim-and-exit button. The manager tells it what to show and hands it the
// actions to run when its animations end. It opens with the start popup on top.
class HotPlateView : public UI::BaseView {
public:
    using Action = std::function<void()>;
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    // The pot list scrolls before a reward flies in.
    static constexpr double kScrollSeconds = 0.5;
    static constexpr double kPlatesOutSeconds = 0.3;
    static constexpr double kPlatesInSeconds = 0.3;
    static constexpr const char* kFishSprite = "hot_plate/fish";

    Engine::Ref<RewardsHolder> rewardsHolder;
    Engine::Ref<RoundsNumberHolder> roundsNumberHolder;
    std::vector<Engine::Ref<HotPlate>> hotPlateList;
    std::vector<Engine::Ref<HotPlate>> allHotPlateList;
    Engine::Color silverPlateSprite{0.85f, 0.87f, 0.90f, 1};
    Engine::Color silverPlateCapSprite{0.72f, 0.75f, 0.80f, 1};
    Engine::Color goldenPlateSprite{0.98f, 0.85f, 0.40f, 1};
    Engine::Color goldenPlateCapSprite{0.93f, 0.70f, 0.15f, 1};
    Engine::Ref<HotPlateStartView> hotPlateStartPopup;
    Engine::Ref<HotPlateExitAndClaimView> hotPlateExitAndClaim;
    Engine::Ref<RewardAnimationView> rewardAnimationView;
    Engine::Ref<Engine::Button> exitAndClaimButton;
    Engine::Ref<Engine::GameObject> topPlateContainer;
    Engine::Ref<Engine::GameObject> bottomPlateContainer;
    // The two rows slide out and back in between rounds.
    Engine::Ref<Engine::RectTransform> _platesAnimator;

    void ShowView() override;
    void OnBack() override {}
    void OnCloseButtonClick() override {}

    void OnStartHotPlate();
    void OnStartRound(std::int32_t round);
    void SetAllPlateInteractable(bool interactable);
    void RemoveHotplate(std::int32_t plateId);
    void SetRewardAndFish(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others, bool fishGiven,
                          const Foundation::RewardData* liftedReward);
    void SetJackPotRound(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others,
                         const Foundation::RewardData& liftedReward);
    void OnPlateClick(std::int32_t plateId, Action done);
    void RevealOtherPlates(std::int32_t liftedPlateId, Action done);
    void CloseAllPlates(Action done);
    void PlatesInOutAnimation(Action done);
    void AddNewReward(std::int32_t plateId, std::int32_t position, const Foundation::RewardData& reward, Action done);
    void AddExistingReward(std::int32_t plateId, std::int32_t index, const Foundation::RewardData& entry, Action done);
    void SetActiveRewardHolder(bool active);
    void SetActiveRoundHolder(bool active);
    void SetRound(std::int32_t round);
    Engine::Color GetPlateSprite(HotPlateRoundType type) const;
    Engine::Color GetPlateCapSprite(HotPlateRoundType type) const;
    HotPlate* GetHotPlateFromPlateId(std::int32_t plateId) const;
    void OnClickClaimAndExitButton();
    // The plate the fish lay under in the last Normal or Safe lift (-1 before any).
    std::int32_t FishPlateId() const { return fishPlateId_; }

private:
    Engine::RandomSource& Random() const;
    Engine::Routine FlyCO(std::int32_t plateId, std::int32_t position, std::int32_t index,
                          Foundation::RewardData reward, Action done);
    Engine::Routine InOutCO(Action done);

    std::int32_t fishPlateId_ = -1;
};

}  // namespace Orvyn::Feature::HotPlate
