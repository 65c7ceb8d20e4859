/*
 * Drives the machine's home button, its board widget, its announcement popup and the confirmation
 * for leaving an ended edition. The first three subscribe once to the event manager's signals,
 * with their game object as owner and a checked reference to themselves in each listener. The
 * button and the widget also read the manager's present state when initialised, and share one
 * helper for the badge. The popup and the confirmation each hold one pending action, which is
 * taken out before it is used so that it cannot run twice.
 */
#include <cmath>
#include <utility>

#include "features/slot_machine/slot_machine_event_manager.h"
#include "features/slot_machine/views/slot_machine_announcement_popup.h"
#include "features/slot_machine/views/slot_machine_badge.h"
#include "features/slot_machine/views/slot_machine_event_button.h"
#include "features/slot_machine/views/slot_machine_event_end_confirm_view.h"
#include "features/slot_machine/views/slot_machine_event_progress_view.h"
#include "features/slot_machine/views/slot_machine_view.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "engine/loop/time.h"

namespace Orvyn::Feature::SlotMachine {

namespace {

// A missing manager counts as an event that is not running, which turns both the dot and the count
// off. With 3 free spins and 40 tokens in a running event only the dot shows; once the free spins
// are gone, the count shows 40.
void ShowBadge(const SlotMachineEventManager* manager, Engine::Text* count, Engine::GameObject* dot) {
    const bool running = manager && manager->IsEventRunningRightNow();
    const SlotMachineBadge badge =
        SlotMachineBadge::For(running, manager ? manager->SpinTokens() : 0, manager ? manager->FreeSpins() : 0);
    if (dot) dot->SetActive(badge.dot);
    if (count) {
        // The count's parent is the badge itself, so its background goes with the number.
        count->transform()->parent()->gameObject()->SetActive(badge.count);
        count->SetText(badge.text);
    }
}

void SetText(Engine::Text* text, const std::string& shown) {
    if (text) text->SetText(shown);
}

}  // namespace

// ---- Home button ----

void SlotMachineEventButton::Init() {
    // Comes first because the Completed case below may switch the object off again. After a
    // completed edition, another Init is what brings the button back.
    gameObject()->SetActive(true);
    Listen();
    SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    if (!manager) return;
    switch (manager->State()) {
        case SlotMachineState::Announced: ShowFace(eventAnnouncementButton.get()); break;
        case SlotMachineState::Running: ShowFace(eventRunningButton.get()); break;
        case SlotMachineState::Ended: ShowFace(eventFinishedButton.get()); break;
        case SlotMachineState::Completed: gameObject()->SetActive(false); break;
        // The faces stay as they were, since there is no state to choose one by.
        case SlotMachineState::None: break;
    }
    SetText(endTimerText.get(), manager->TimerText());
    SetText(announceTimerText.get(), manager->TimerText());
    // ShowFace has already refreshed the badge for three of the states; this call covers the two
    // that show no face.
    SetNotification();
}

void SlotMachineEventButton::Listen() {
    SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    // The flag is set only once a manager is found, so an Init that came too early can be
    // repeated, while later ones do not add the listeners twice.
    if (!manager || listening_) return;
    listening_ = true;
    const Engine::Object* owner = gameObject();
    Engine::Ref<SlotMachineEventButton> self(this);
    manager->onEventAnnounce.Add(owner, [self] {
        if (auto* b = self.get()) b->ShowFace(b->eventAnnouncementButton.get());
    });
    manager->onEventStart.Add(owner, [self] {
        if (auto* b = self.get()) b->ShowFace(b->eventRunningButton.get());
    });
    manager->onEventEnd.Add(owner, [self] {
        if (auto* b = self.get()) b->ShowFace(b->eventFinishedButton.get());
    });
    manager->onEventCompleteByUser.Add(owner, [self] {
        if (auto* b = self.get()) b->gameObject()->SetActive(false);
    });
    manager->onTimerTick.Add(owner, [self](const std::string& left) {
        if (auto* b = self.get()) {
            SetText(b->endTimerText.get(), left);
            SetText(b->announceTimerText.get(), left);
        }
    });
    manager->onStateChanged.Add(owner, [self] {
        if (auto* b = self.get()) b->SetNotification();
    });
}

// Switches on the given face and the others off; a null face turns all of them off. The badge is
// refreshed as well, because it depends on whether the event runs and so may change together with
// the face.
void SlotMachineEventButton::ShowFace(Engine::GameObject* face) {
    for (Engine::GameObject* each : {eventAnnouncementButton.get(), eventRunningButton.get(), eventFinishedButton.get()})
        if (each) each->SetActive(each == face);
    SetNotification();
}

void SlotMachineEventButton::SetNotification() {
    ShowBadge(FindOne<SlotMachineEventManager>(), spinPointText.get(), redNotification.get());
}

void SlotMachineEventButton::OnAnnouncementButtonClick() {
    if (auto* popup = FindOne<SlotMachineAnnouncementPopup>()) popup->ShowView();
}

void SlotMachineEventButton::OnEventButtonClick() {
    if (auto* screen = FindOne<SlotMachineView>()) screen->ShowView();
}

void SlotMachineEventButton::OnDestroy() {
    // The manager's signals drop a listener whose owner is gone.
    KestrunFramework::CustomBehaviour::OnDestroy();
}

// ---- Board widget ----

void SlotMachineEventProgressView::SetActive(bool active) {
    gameObject()->SetActive(active);
    // Runs at each activation to bring the badge and the timer text up to date; listening_ keeps
    // the subscriptions single.
    if (active) Init();
}

void SlotMachineEventProgressView::Init() {
    SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    if (manager && !listening_) {
        listening_ = true;
        const Engine::Object* owner = gameObject();
        Engine::Ref<SlotMachineEventProgressView> self(this);
        manager->onTimerTick.Add(owner, [self](const std::string& left) {
            if (auto* w = self.get(); w && w->timerText) {
                const SlotMachineEventManager* m = w->FindOne<SlotMachineEventManager>();
                // The manager is asked again at each tick, so a tick that arrives after the end
                // cannot put a time over "Finished".
                w->timerText->SetText(m && m->IsEventRunningRightNow() ? left : kFinished);
            }
        });
        manager->onEventEnd.Add(owner, [self] {
            if (auto* w = self.get()) SetText(w->timerText.get(), kFinished);
        });
        manager->onEventCompleteByUser.Add(owner, [self] {
            if (auto* w = self.get()) w->gameObject()->SetActive(false);
        });
        manager->onStateChanged.Add(owner, [self] {
            if (auto* w = self.get()) w->SetNotification();
        });
    }
    SetNotification();
    SetLayout();
}

void SlotMachineEventProgressView::SetLayout() {
    const SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    if (!manager) return;
    SetText(timerText.get(), manager->IsEventRunningRightNow() ? manager->TimerText() : kFinished);
}

void SlotMachineEventProgressView::SetNotification() {
    const SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    ShowBadge(manager, spinPointText.get(), redNotification.get());
    // Unlike the badge, the sway does not ask whether the event runs: an ended edition with 2
    // tokens left shows no badge, but its glyph still moves.
    idle_ = manager && (manager->SpinTokens() > 0 || manager->FreeSpins() > 0);
}

void SlotMachineEventProgressView::Update() {
    // The idle animation: a gentle sway while something is held; still otherwise.
    Engine::Transform* glyph = animated.get();
    if (!glyph) return;
    if (!idle_) {
        // Written each frame while nothing is held, so a glyph stopped in mid-sway stands straight
        // again, and any other rotation given to it is overwritten.
        glyph->SetLocalEulerAngles({0, 0, 0});
        return;
    }
    phase_ += Engine::Time::deltaTime();
    // Swings between -6 and 6, with a full sway about every 2.1 s (2π / 3). At a phase of 0.52 the
    // sine is close to 1 and the glyph is at its furthest. The phase stands still while nothing is
    // held and goes on from there.
    glyph->SetLocalEulerAngles({0, 0, 6.0f * std::sin(phase_ * 3.0f)});
}

void SlotMachineEventProgressView::OnButtonClick() {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    if (auto* screen = FindOne<SlotMachineView>()) screen->ShowView();
}

void SlotMachineEventProgressView::OnDestroy() { KestrunFramework::CustomBehaviour::OnDestroy(); }

// ---- Announcement popup ----

void SlotMachineAnnouncementPopup::RegisterActions() {
    SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    if (!manager || registered_) return;
    registered_ = true;
    const Engine::Object* owner = gameObject();
    Engine::Ref<SlotMachineAnnouncementPopup> self(this);
    manager->onTimerTick.Add(owner, [self](const std::string& left) {
        if (auto* p = self.get()) SetText(p->timerText.get(), left);
    });
    manager->onEventAnnounce.Add(owner, [self] {
        if (auto* p = self.get()) p->SetAnnouncementLayout();
    });
    manager->onEventStart.Add(owner, [self] {
        if (auto* p = self.get()) p->SetRunningLayout();
    });
    manager->onEventEnd.Add(owner, [self] {
        if (auto* p = self.get()) p->SetEndedLayout();
    });
    manager->onEventCompleteByUser.Add(owner, [self] {
        if (auto* p = self.get()) {
            const SlotMachineEventManager* m = p->FindOne<SlotMachineEventManager>();
            // Without a manager the missed variant is chosen.
            p->SetEventCompleteLayout(m && m->AreAllRewardsClaimed());
        }
    });
}

void SlotMachineAnnouncementPopup::DeRegisterActions() { registered_ = false; }

void SlotMachineAnnouncementPopup::OnDestroy() {
    DeRegisterActions();
    UI::BaseView::OnDestroy();
}

// Common start of every layout: both ways to close and all five groups go off, and the layout then
// switches on what it needs. The timer group, layout_ and onHide are not touched here, so each
// layout has to deal with the timer itself.
void SlotMachineAnnouncementPopup::ResetLayout() {
    if (Engine::Button* back = backButton.get()) back->SetInteractable(false);
    if (Engine::GameObject* close = closeButton.get()) close->SetActive(false);
    for (Engine::GameObject* group : {announcementGO.get(), runningEventGO.get(), allRewardClaimedGO.get(),
                                      rewardRemainClaimGO.get(), eventEndedGO.get()})
        if (group) group->SetActive(false);
}

void SlotMachineAnnouncementPopup::Show(Engine::GameObject* group) {
    if (group) group->SetActive(true);
}

void SlotMachineAnnouncementPopup::SetTimerGroup(bool shown) {
    if (Engine::Text* timer = timerText.get()) timer->transform()->parent()->gameObject()->SetActive(shown);
}

void SlotMachineAnnouncementPopup::SetAnnouncementLayout() {
    ResetLayout();
    layout_ = Layout::Announcement;
    if (Engine::Button* back = backButton.get()) back->SetInteractable(true);
    if (Engine::GameObject* close = closeButton.get()) close->SetActive(true);
    SetTimerGroup(true);
    Show(announcementGO.get());
}

// The back button and the close button stay off, as ResetLayout left them; the back key still
// reaches Hide through OnBack.
void SlotMachineAnnouncementPopup::SetRunningLayout() {
    ResetLayout();
    layout_ = Layout::Running;
    SetTimerGroup(true);
    Show(runningEventGO.get());
}

void SlotMachineAnnouncementPopup::SetEndedLayout() {
    ResetLayout();
    layout_ = Layout::Ended;
    Engine::Ref<SlotMachineAnnouncementPopup> self(this);
    // Replaces any hide action set earlier, so that closing the popup leads to the machine screen.
    // A caller that wants another action must set it after this layout. The screen is looked up
    // only when the popup has hidden.
    onHide = [self] {
        if (auto* p = self.get())
            if (auto* screen = p->FindOne<SlotMachineView>()) screen->ShowView();
    };
    SetTimerGroup(false);
    const SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    SetText(_eventEndText.get(), manager && manager->AreAllRewardsClaimed() ? ALL_REWARDS_CLAIMED : REWARDS_MISSED);
    Show(eventEndedGO.get());
}

void SlotMachineAnnouncementPopup::SetEventCompleteLayout(bool allRewardClaimed) {
    ResetLayout();
    layout_ = allRewardClaimed ? Layout::CompletedAllClaimed : Layout::CompletedMissed;
    // Drops the action left by the ended layout; otherwise closing this one would open the machine
    // screen of a completed edition.
    onHide = nullptr;
    if (Engine::Button* back = backButton.get()) back->SetInteractable(true);
    if (Engine::GameObject* close = closeButton.get()) close->SetActive(true);
    SetTimerGroup(false);
    Show(allRewardClaimed ? allRewardClaimedGO.get() : rewardRemainClaimGO.get());
}

void SlotMachineAnnouncementPopup::Hide() {
    // Taken out before hiding starts, so a second tap while the popup is closing finds no action.
    // It also lets the action set a new one without having it cleared afterwards.
    std::function<void()> after = std::exchange(onHide, nullptr);
    HideView([after] {
        if (after) after();
    });
}

// ---- End confirmation ----

void SlotMachineEventEndConfirmView::Show(std::function<void()> leave) {
    // Each Show replaces the stored action. One left over because the view was closed without
    // leaving is therefore never run by a later confirmation.
    leaveAction = std::move(leave);
    ShowView();
}

void SlotMachineEventEndConfirmView::OnLeaveButtonClick() {
    // Emptied before the call, so a second tap only hides the view. The action runs while the view
    // is still up, and hiding follows it.
    std::function<void()> leave = std::exchange(leaveAction, nullptr);
    if (leave) leave();
    HideView();
}

}  // namespace Orvyn::Feature::SlotMachine
