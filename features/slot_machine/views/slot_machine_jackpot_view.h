#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::SlotMachine {

// The overlay of one jackpot symbol and the burst played when it closes (may be absent).
struct SlotMachineJackpotViewSlotConfig {
    std::string id;
    Engine::Ref<Engine::GameObject> jackpotObject;
    Engine::Ref<Engine::GameObject> feedBackAnimation;
};

// Plays the overlay of the symbol all reels show; a symbol without one completes at once.
class SlotMachineJackpotView : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    // The overlay's in animation: it pops in and stands, then closes by itself.
    static constexpr float kInSeconds = 1.6f;
    static constexpr float kFeedbackSeconds = 0.6f;

    std::vector<SlotMachineJackpotViewSlotConfig> jackpotConfigs;

    void Show(const std::string& rewardId, Action onComplete);
    void Hide();
    bool IsShowing() const { return active_ != nullptr; }

private:
    Engine::Routine InAnimation();
    Engine::Routine Feedback(Engine::Ref<Engine::GameObject> burst);

    const SlotMachineJackpotViewSlotConfig* active_ = nullptr;
    Action onComplete_;
};

}  // namespace Orvyn::Feature::SlotMachine
