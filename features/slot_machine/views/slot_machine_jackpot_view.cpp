/*
 * Shows the overlay that belongs to a jackpot symbol and reports through a callback when it
 * closes. Show picks the overlay and starts a timer, the timer ends in Hide, and Hide runs the
 * callback and starts the closing burst. A symbol that cannot be shown leaves through Hide too, so
 * the caller still gets its callback.
 */
#include "features/slot_machine/views/slot_machine_jackpot_view.h"

#include <utility>

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Orvyn::Feature::SlotMachine {

void SlotMachineJackpotView::Show(const std::string& rewardId, Action onComplete) {
    onComplete_ = std::move(onComplete);
    active_ = nullptr;
    for (const SlotMachineJackpotViewSlotConfig& config : jackpotConfigs)
        if (config.id == rewardId) {
            // Points into jackpotConfigs, so that vector must not change while an overlay shows.
            active_ = &config;
            break;
        }
    if (!active_ || !active_->jackpotObject || !gameObject()->activeInHierarchy()) {
        Hide();
        return;
    }
    Engine::GameObject* overlay = active_->jackpotObject.get();
    overlay->SetActive(true);
    overlay->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    Engine::Tweens::Scale(overlay->transform(), 1.0f, 0.3f).SetEase(Engine::Ease::OutBack);
    StartCoroutine(InAnimation());
}

Engine::Routine SlotMachineJackpotView::InAnimation() {
    co_await Engine::WaitForSeconds(kInSeconds);
    Hide();
}

void SlotMachineJackpotView::Hide() {
    // Both members are emptied before the callback runs, so after an early Hide at 1 s the timer's
    // Hide at 1.6 s finds nothing to run or close.
    Action done = std::exchange(onComplete_, nullptr);
    const SlotMachineJackpotViewSlotConfig* shown = std::exchange(active_, nullptr);
    if (done) done();
    if (!shown) return;
    if (Engine::GameObject* burst = shown->feedBackAnimation.get()) {
        burst->SetActive(true);
        if (gameObject()->activeInHierarchy()) StartCoroutine(Feedback(burst));
    }
    if (Engine::GameObject* overlay = shown->jackpotObject.get()) overlay->SetActive(false);
}

Engine::Routine SlotMachineJackpotView::Feedback(Engine::Ref<Engine::GameObject> burst) {
    co_await Engine::WaitForSeconds(kFeedbackSeconds);
    if (Engine::GameObject* shown = burst.get()) shown->SetActive(false);
}

}  // namespace Orvyn::Feature::SlotMachine
