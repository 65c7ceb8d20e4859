#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "features/slot_machine/i_slot_machine_views.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::SlotMachine {

// The machine's button on the home screen: one face per state (announced, running, finished),
// the time left on both timers, and the badge. Hidden until an edition activates it; the
// player's completing the event hides it again.
class SlotMachineEventButton : public KestrunFramework::CustomBehaviour, public ISlotMachineHomeButton {
public:
    Engine::Ref<Engine::GameObject> eventAnnouncementButton;
    Engine::Ref<Engine::GameObject> eventRunningButton;
    Engine::Ref<Engine::GameObject> eventFinishedButton;
    Engine::Ref<Engine::GameObject> redNotification;
    Engine::Ref<Engine::Text> endTimerText;
    Engine::Ref<Engine::Text> announceTimerText;
    // Its parent is the badge.
    Engine::Ref<Engine::Text> spinPointText;

    void Init() override;
    void SetNotification() override;
    void OnDestroy() override;

    void OnAnnouncementButtonClick();
    void OnEventButtonClick();
    bool IsShown() const { return gameObject()->activeSelf(); }

private:
    void ShowFace(Engine::GameObject* face);
    void Listen();
    bool listening_ = false;
};

}  // namespace Orvyn::Feature::SlotMachine
