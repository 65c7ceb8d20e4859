#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "features/slot_machine/slot_machine_player_data.h"
#include "features/slot_machine/views/slot_machine_progress_reward_slot.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/bars/fill_bar.h"

namespace Orvyn::Feature::SlotMachine {

// The road bar of the machine screen: the points within the shown milestone, its index of the
// count, and its rewards (a tick once the road is complete). After a spin its progress sequence
// fills the bar milestone by milestone, popping the rewards of every milestone passed.
class SlotMachineRewardProgressFillbar : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    static constexpr float kFinalFillSeconds = 1.0f;
    static constexpr float kPassedFillSeconds = 0.5f;

    Engine::Ref<UI::FillBar> pointFillBar;
    Engine::Ref<Engine::Text> pointText;
    // "{index}/{count}" of the shown milestone.
    Engine::Ref<Engine::Text> indexTextParam;
    Engine::Ref<Engine::Transform> rewardSlotsParent;
    Engine::Ref<Engine::GameObject> rightTickImage;
    Engine::Ref<Engine::GameObject> rewardBg;

    void Init(const SlotMachinePlayerData* record);
    void SetLayout();
    // Ignored while a sequence runs.
    void SetRewardFillBar(Action onComplete);
    bool IsRewardAnimationPlaying() const { return isRewardAnimationPlaying; }
    std::int32_t ShownIndex() const { return currentProgressIndex; }
    std::int32_t CurrentPoint() const { return currentPoint; }
    std::int32_t TargetPoints() const { return targetPoints; }
    // The milestones whose rewards popped, in order, since the screen last laid the bar out.
    const std::vector<std::int32_t>& PoppedIndexes() const { return popped_; }
    std::size_t RewardSlotCount() const { return rewardSlots.size(); }

private:
    Engine::Routine ProgressSequence(Action onComplete);
    Engine::Routine RewardPop();
    void ComputeWindow();
    void SetLabel();
    void BuildRewards();
    void SetComplete(bool complete);

    const SlotMachinePlayerData* saveData = nullptr;
    std::vector<Engine::Ref<SlotMachineProgressRewardSlot>> rewardSlots;
    std::int32_t currentProgressIndex = 0;
    std::int32_t currentPoint = 0;
    std::int32_t targetPoints = 0;
    bool isRewardAnimationPlaying = false;
    std::int32_t totalRewardCount = 0;
    std::vector<std::int32_t> popped_;
};

}  // namespace Orvyn::Feature::SlotMachine
