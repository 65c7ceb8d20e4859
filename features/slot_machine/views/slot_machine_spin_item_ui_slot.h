#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/slot_machine/slot_machine_spin_result.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::SlotMachine {

// One symbol on a reel: its glyph, and a caption only on the free-spin symbol, whose glyph
// alone does not say what it gives.
class SlotMachineSpinItemUISlot : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Text> itemNameText;

    void Init(const SlotMachineSpinDataConfig& symbol);
    bool HasSameReward(const std::string& rewardId) const { return config.reward.rewardId.stringId == rewardId; }
    const SlotMachineSpinDataConfig& Config() const { return config; }

private:
    SlotMachineSpinDataConfig config;
};

}  // namespace Orvyn::Feature::SlotMachine
