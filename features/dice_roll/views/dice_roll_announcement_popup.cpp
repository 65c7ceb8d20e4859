/*
 * Switches one popup between its announcement, running, ended and completed looks as the event
 * manager reports them. RegisterActions subscribes to the manager once, and each layout method
 * resets the shared objects before showing its own group. The ended flag links the layouts: once
 * set, it blocks the completed look until the popup has finished hiding.
 */
#include "features/dice_roll/views/dice_roll_announcement_popup.h"

#include <utility>

#include "features/dice_roll/dice_roll_event_manager.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

// Scene references may be unset, so a missing object is skipped and the rest of the layout still
// applies.
void Show(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void DiceRollAnnouncementPopUp::RegisterActions() {
    auto* manager = FindOne<DiceRollEventManager>();
    // Without a manager the flag stays false, so a later call can still subscribe; once it is set,
    // repeated calls add no second set of listeners.
    if (!manager || registered_) return;
    registered_ = true;
    // The callbacks hold a Ref and test it on each call instead of capturing a raw this, so one
    // that fires after the popup is gone does nothing.
    Engine::Ref<DiceRollAnnouncementPopUp> self(this);
    manager->RegisterOnTimerTick(this, [self](const std::string& text) {
        if (auto* p = self.get()) p->OnTimerTick(text);
    });
    manager->RegisterOnEventAnnounce(this, [self] {
        if (auto* p = self.get()) p->SetAnnouncementLayout();
    });
    manager->RegisterOnEventStart(this, [self] {
        if (auto* p = self.get()) p->SetRunningLayout();
    });
    manager->RegisterOnEventEnd(this, [self] {
        if (auto* p = self.get()) p->SetEventEndedLayout();
    });
    manager->RegisterOnEventCompleteByUser(this, [self] {
        if (auto* p = self.get()) p->SetEventCompleteByUser();
    });
}

void DiceRollAnnouncementPopUp::DeRegisterActions() {
    if (!registered_) return;
    // Cleared even when the manager can no longer be found, which leaves the popup free to
    // register again.
    registered_ = false;
    if (auto* manager = FindOne<DiceRollEventManager>()) {
        manager->DeRegisterOnTimerTick(this);
        manager->DeRegisterOnEventAnnounce(this);
        manager->DeRegisterOnEventStart(this);
        manager->DeRegisterOnEventEnd(this);
        manager->DeRegisterOnEventCompleteByUser(this);
    }
}

void DiceRollAnnouncementPopUp::OnDestroy() {
    // The listeners are keyed by this popup's pointer, so they are removed before the base tears
    // the view down.
    DeRegisterActions();
    UI::BaseView::OnDestroy();
}

void DiceRollAnnouncementPopUp::OnTimerTick(const std::string& text) {
    if (timerText) timerText->SetText(text);
}

void DiceRollAnnouncementPopUp::SetInfo(const char* term) {
    if (infoText) infoText->SetTerm(term);
}

// Leaves timerFrame alone, so every layout has to set it itself. The close button comes back on
// here, which is why the end layouts hide it after this call and not before.
void DiceRollAnnouncementPopUp::ResetLayout() {
    SetInfo("");
    Show(closeButton.get(), true);
    for (Engine::GameObject* group : {announcementGroup.get(), runningGroup.get(), endedAfterCompletionGroup.get(),
                                      endedBeforeCompletionGroup.get()})
        Show(group, false);
}

void DiceRollAnnouncementPopUp::SetAnnouncementLayout() {
    ResetLayout();
    SetInfo(kComingSoon);
    Show(timerFrame.get(), true);
    Show(announcementGroup.get(), true);
    layout_ = Layout::Announcement;
}

void DiceRollAnnouncementPopUp::SetRunningLayout() {
    ResetLayout();
    SetInfo(kStarted);
    Show(timerFrame.get(), true);
    Show(runningGroup.get(), true);
    layout_ = Layout::Running;
}

void DiceRollAnnouncementPopUp::SetEventEndedLayout() {
    ResetLayout();
    // Set so that a completion arriving while the end is shown is ignored by
    // SetEventCompleteByUser.
    isEventEnded = true;
    SetInfo(kEnded);
    Show(timerFrame.get(), false);
    Show(closeButton.get(), false);
    Show(endedBeforeCompletionGroup.get(), true);
    layout_ = Layout::Ended;
}

void DiceRollAnnouncementPopUp::SetEventCompleteByUser() {
    // The end popup's own completion comes while it shows: it keeps the end's layout.
    if (isEventEnded) return;
    ResetLayout();
    SetInfo(kCompleted);
    Show(timerFrame.get(), false);
    Show(closeButton.get(), false);
    Show(endedAfterCompletionGroup.get(), true);
    layout_ = Layout::Completed;
}

void DiceRollAnnouncementPopUp::OnGreenButtonClick() {
    // The hide action goes along only on this path; OnCloseButtonClick hides the view without
    // passing it.
    if (onViewHide)
        HideView(onViewHide);
    else
        HideView();
}

void DiceRollAnnouncementPopUp::AfterHideFxComplete() {
    UI::BaseView::AfterHideFxComplete();
    // Cleared once the hide effect is over, not when hiding begins, so a completion during the
    // effect cannot swap the layout on screen.
    isEventEnded = false;
}

}  // namespace Orvyn::Feature::DiceRollEvent
