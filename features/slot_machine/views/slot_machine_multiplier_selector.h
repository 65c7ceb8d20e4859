#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::SlotMachine {

// One entry of the multiplier strip: the plain text, or the highlighted one when current.
class SlotMachineMultiplierSlot : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Text> multiPlierText;
    Engine::Ref<Engine::Text> selectdeMultiPlierText;
    std::int32_t multiplier = 1;

    void Init(std::int32_t value, std::int32_t selectedMultiplier);
    void SetLayout(std::int32_t selectedMultiplier);
};

// The multiplier button of the machine screen: each accepted tap advances the manager's
// multiplier through its ring and slides a strip of the multipliers by one place; the strip
// hides after inactiveTime seconds without a tap. While free spins are held the button is off,
// since free spins always spin at 1.
class SlotMachineMultiplierSelector : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    static constexpr float kSlideSeconds = 0.09f;
    static constexpr Engine::Color kEnabledOutline{0.098f, 0.525f, 0.529f, 1};
    static constexpr Engine::Color kDisabledOutline{0, 0, 0, 1};

    Engine::Ref<Engine::Button> multiplierButton;
    Engine::Ref<Engine::Text> multiplierText;
    // The strip's entries are made in the content, the template's parent.
    Engine::Ref<Engine::RectTransform> content;
    float step = 120;
    float inactiveTime = 1;
    Engine::Ref<Engine::GameObject> disableButton;
    Engine::Ref<Engine::Image> outline;
    // The strip: the selector's own object; the button and its label lie outside it.
    Engine::Ref<Engine::GameObject> strip;
    // Whether the screen runs a spin sequence (taps are ignored then).
    std::function<bool()> isSequenceRunning;
    Action buttonClickAction;

    void CheckForSetLayout();
    void SetState(bool isFreeSpinAvailable);
    void Show();
    void Hide();
    void OnMultiPlierButtonClick();
    void SetSlots();
    std::int32_t CurrentMultiplier() const { return currentMultiplier; }
    bool IsShown() const;
    const std::vector<Engine::Ref<SlotMachineMultiplierSlot>>& Slots() const { return slots; }

private:
    Engine::Routine Slide();
    Engine::Routine HideTimer();
    void SetButtonInteractable(bool interactable);
    void SetLabel();

    std::vector<Engine::Ref<SlotMachineMultiplierSlot>> slots;
    double lastInteractionTime = 0;
    std::int32_t currentMultiplier = 0;
    bool isAnimationPlaying = false;
    bool freeSpins_ = false;
    Engine::Coroutine slide_;
    Engine::Coroutine hideTimer_;
};

}  // namespace Orvyn::Feature::SlotMachine
