#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "features/slot_machine/slot_machine_player_data.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::SlotMachine {

// One milestone row of the road popup: its rewards, its index, the tick once claimed, the
// light while current and the lock while ahead; a tap punches the rewards and shakes the lock.
class SlotMachineRewardView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::GameObject> rewardObject;
    Engine::Ref<Engine::GameObject> normalRightTickGO;
    Engine::Ref<Engine::GameObject> normalLockGO;
    Engine::Ref<Engine::Text> indexText;
    Engine::Ref<Engine::Text> claimedIndexText;
    Engine::Ref<Engine::GameObject> claimedIndexGO;
    Engine::Ref<Engine::GameObject> currentIndexFXGO;
    Engine::Ref<Engine::GameObject> indexLineGO;
    Engine::Ref<Engine::GameObject> claimedIndexLineGo;

    void Init(const SlotMachineRewardPlayerData& milestone, bool isFirst);
    void SetLayout(std::int32_t currentIndex);
    void OnButtonClick();
    std::int32_t Index() const { return index_; }
    bool IsClaimedShown() const;
    bool IsCurrentShown() const;

private:
    void ResetLayout();
    std::int32_t index_ = 0;
    bool isFirst_ = false;
};

}  // namespace Orvyn::Feature::SlotMachine
