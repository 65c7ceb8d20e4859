/*
 * Links the map button to the pass manager, which is looked up again on each use and may be
 * absent. Enabling subscribes to data changes and to the timer; both end in SetNotification, which
 * asks the manager whether a reward can be claimed. SetButton and HideButton switch the inner face
 * and leave this object active, so the subscriptions outlive a hidden face.
 */
#include "features/ad_pass/views/ad_pass_button.h"

#include "features/ad_pass/ad_pass_manager.h"
#include "features/ad_pass/views/countdown_text.h"

namespace Orvyn::Feature::AdPass {

AdPassManager* AdPassButton::Manager() const { return ml() ? FindOne<AdPassManager>() : nullptr; }

void AdPassButton::CheckColumn() {
    if (UI::AutoScrollView* column = _sideColumn.get()) column->CheckScrollable();
}

void AdPassButton::OnEnable() {
    CheckColumn();
    if (AdPassManager* manager = Manager()) {
        // The dot follows every change of the pass from here on, whether or not the button shows.
        const Engine::SignalKey data{this, kDataTag};
        // OnDisable leaves this listener in place, so enabling again would add a second one;
        // removing it by the same key first keeps one.
        manager->onDataUpdate.RemoveFirst(data);
        manager->onDataUpdate.Add(
            this, [this] { SetNotification(); }, data);
        manager->RegisterOnTimer(this, [this](double remaining) { OnTick(remaining); }, {this, kTimerTag});
    }
    SetNotification();
}

void AdPassButton::OnDisable() {
    CheckColumn();
    // The data listener stays until OnDestroy.
    if (AdPassManager* manager = Manager()) manager->DeRegisterFromTimer({this, kTimerTag});
}

void AdPassButton::OnDestroy() {
    if (AdPassManager* manager = Manager()) manager->onDataUpdate.RemoveFirst({this, kDataTag});
}

void AdPassButton::SetButton() {
    const AdPassManager* manager = Manager();
    if (Engine::GameObject* face = _button.get()) face->SetActive(manager && manager->IsSystemInitialized());
    CheckColumn();
    SetNotification();
}

void AdPassButton::HideButton() {
    if (Engine::GameObject* face = _button.get()) face->SetActive(false);
    CheckColumn();
}

void AdPassButton::SetNotification() {
    Engine::GameObject* dot = _notificationGo.get();
    if (!dot) return;
    AdPassManager* manager = Manager();
    const bool claimable = manager && manager->CanClaimAnyReward();
    // Ticks come here every second, so the dot is switched when its state differs.
    if (dot->activeSelf() != claimable) dot->SetActive(claimable);
}

void AdPassButton::OnTick(double remainingTime) {
    WriteCountdown(_timerText.get(), remainingTime);
    SetNotification();
}

void AdPassButton::OnButtonClicked() {
    if (AdPassManager* manager = Manager()) manager->ShowAdPassView(false);
    if (UI::AutoScrollView* column = _sideColumn.get()) column->OnAnyChildButtonClick();
}

}  // namespace Orvyn::Feature::AdPass
