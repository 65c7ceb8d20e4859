#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "features/slot_machine/i_slot_machine_views.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::SlotMachine {

// The machine's widget on the merge board while the event runs (or an ended one can still be
// played): the time left ("Finished" after the end), the badge, and a tap that opens the
// machine screen. The served orders' token icons fly to it.
class SlotMachineEventProgressView : public KestrunFramework::CustomBehaviour, public ISlotMachineBoardWidget {
public:
    static constexpr const char* kFinished = "Finished";
    static constexpr const char* kDefaultAnimation = "DefaultAnimation";
    static constexpr const char* kIdleAnimation = "IdleAnimation";

    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Text> spinPointText;
    Engine::Ref<Engine::GameObject> redNotification;
    // The idle animation: the glyph sways while something is held.
    Engine::Ref<Engine::Transform> animated;

    void SetActive(bool active) override;
    void Init() override;
    void SetNotification() override;
    void SetLayout();
    void OnButtonClick();
    void OnDestroy() override;
    void Update() override;
    const char* AnimationState() const { return idle_ ? kIdleAnimation : kDefaultAnimation; }

private:
    bool listening_ = false;
    bool idle_ = false;
    float phase_ = 0;
};

}  // namespace Orvyn::Feature::SlotMachine
