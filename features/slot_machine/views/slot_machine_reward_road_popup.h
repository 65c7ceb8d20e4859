#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "features/slot_machine/i_slot_machine_views.h"
#include "features/slot_machine/views/slot_machine_reward_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::SlotMachine {

// The whole road in a popup, read upward: the last milestone at the top, the first at the
// bottom; claimed ones ticked, the current one lit, the others locked. It opens centred on the
// current milestone. The back key does not close it.
class SlotMachineRewardRoadPopUp : public UI::BaseView, public ISlotMachineRoadPopup {
public:
    static constexpr float kCentreSeconds = 1.5f;
    static constexpr float kRowHeight = 200.0f;

    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::RectTransform> rowsParent;

    void Init() override;
    using UI::BaseView::ShowView;
    void ShowView() override;
    void AfterShowFxComplete() override;
    void OnBack() override {}
    void OnCloseButtonClick() override { HideView(); }
    // By milestone position: the last milestone first.
    const std::vector<Engine::Ref<SlotMachineRewardView>>& Rows() const { return rewardSlots; }

private:
    Engine::Routine CentreOn(float target);

    std::vector<Engine::Ref<SlotMachineRewardView>> rewardSlots;
};

}  // namespace Orvyn::Feature::SlotMachine
