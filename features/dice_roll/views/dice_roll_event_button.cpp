/*
 * Puts the event on the home button and on the merge-board widget. Both register callbacks with
 * the event manager, keyed by their own address, and take them back in OnDestroy. Their badges
 * come from the data manager's dice balance and their timers from the manager's ticks, with the
 * managers looked up afresh at each use. Presses lead to the introduction, the board or a popup,
 * and the choice between board and end popup is shared in OpenDiceRollBoardOrEndPopup.
 */
#include "features/dice_roll/views/dice_roll_event_button.h"

#include "engine/time/date_time.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "features/dice_roll/views/dice_roll_badge.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

void SetBadge(Engine::Text* text, const std::optional<std::string>& shown) {
    if (!text) return;
    // The badge is the text's parent, so hiding it hides the text and whatever else sits in it;
    // the old number stays in the hidden text.
    if (Engine::Transform* badge = text->transform()->parent()) badge->gameObject()->SetActive(shown.has_value());
    if (shown) text->SetText(*shown);
}

void SetText(Engine::Text* text, const std::string& shown) {
    if (text) text->SetText(shown);
}

UI::BaseView* ScreenOf(const KestrunFramework::CustomBehaviour& from) {
    auto* screen = from.FindOne<IDiceRollBoardScreen>();
    return screen ? screen->AsBaseView() : nullptr;
}

}  // namespace

// Picks the board or the introduction while there is something left to do: an ended event with 3
// dice still gets there, while one with no dice and nothing affordable goes to the end popup,
// whose closing completes the event.
void OpenDiceRollBoardOrEndPopup(const KestrunFramework::CustomBehaviour& from) {
    auto* manager = from.FindOne<DiceRollEventManager>();
    const auto* data = from.FindOne<DiceRollEventDataManager>();
    if (!manager || !data) return;
    if (!data->IsEventOver() || data->HasSufficientDice(1) || data->CanUserBuyAnyRewardFromCurrentStage()) {
        if (!data->IsEventIntroduced()) {
            manager->ShowEventView();
        } else if (UI::BaseView* screen = ScreenOf(from)) {
            screen->ShowView();
        }
        return;
    }
    auto* popup = from.FindOne<IDiceRollAnnouncementPopup>();
    UI::BaseView* view = popup ? popup->AsBaseView() : nullptr;
    if (!view) {
        // Without the popup the end is seen at once.
        manager->CompleteEventByUser();
        return;
    }
    // The announcement button opens the same popup, so leftover actions are cleared before this
    // one is registered. Registering before ShowEndLayout means a quick close is not missed.
    view->ResetAfterHideFXAction();
    Engine::Ref<DiceRollEventManager> held(manager);
    view->RegisterAfterHideFXAction([held] {
        if (DiceRollEventManager* m = held.get()) m->CompleteEventByUser();
    });
    popup->ShowEndLayout();
}

// ---- Home button ----

void DiceRollEventButton::Init() {
    gameObject()->SetActive(true);
    Listen();
    SetNotification();
}

void DiceRollEventButton::Listen() {
    auto* manager = FindOne<DiceRollEventManager>();
    // Without the guard a second Init would register everything twice. With no manager listening_
    // stays false, so a later Init can try again.
    if (!manager || listening_) return;
    listening_ = true;
    Engine::Ref<DiceRollEventButton> self(this);
    manager->RegisterOnEventAnnounce(this, [self] {
        if (auto* b = self.get()) b->OnEventAnnouced();
    });
    manager->RegisterOnEventStart(this, [self] {
        if (auto* b = self.get()) b->OnEventStarts();
    });
    manager->RegisterOnEventEnd(this, [self] {
        if (auto* b = self.get()) b->OnEventEnds();
    });
    manager->RegisterOnEventCompleteByUser(this, [self] {
        if (auto* b = self.get()) b->OnEventCompleteByUser();
    });
    manager->RegisterOnTimerTick(this, [self](const std::string& text) {
        if (auto* b = self.get()) b->OnTimerTick(text);
    });
}

void DiceRollEventButton::StopListening() {
    if (!listening_) return;
    // Cleared even when the manager is already gone, as there is then nothing to take back. The
    // calls below must match the five registrations in Listen.
    listening_ = false;
    if (auto* manager = FindOne<DiceRollEventManager>()) {
        manager->DeRegisterOnEventAnnounce(this);
        manager->DeRegisterOnEventStart(this);
        manager->DeRegisterOnEventEnd(this);
        manager->DeRegisterOnEventCompleteByUser(this);
        manager->DeRegisterOnTimerTick(this);
    }
}

void DiceRollEventButton::OnDestroy() {
    StopListening();
    KestrunFramework::CustomBehaviour::OnDestroy();
}

void DiceRollEventButton::ShowFace(Engine::GameObject* face) {
    // At most one face ends up active; a null face matches none of the existing ones and hides all
    // three.
    for (Engine::GameObject* each : {eventAnnouncementButton.get(), eventRunningButton.get(), eventFinishedButton.get()})
        if (each) each->SetActive(each == face);
    SetNotification();
}

void DiceRollEventButton::OnTimerTick(const std::string& text) {
    // Both texts are written whichever face is showing, so the current time is already there when
    // the face changes.
    SetText(announceTimerText.get(), text);
    SetText(endTimerText.get(), text);
}

void DiceRollEventButton::SetNotification() {
    const auto* manager = FindOne<DiceRollEventManager>();
    const auto* data = FindOne<DiceRollEventDataManager>();
    // Leftover dice keep the badge after the end: 7 dice in an ended event still show "7", while
    // an event neither running nor over shows nothing.
    const bool shown = manager && data && (manager->IsEventRunningRightNow() || data->IsEventOver());
    SetBadge(diceText.get(), DiceRollBadge::Text(shown, data ? data->Dice() : 0));
}

void DiceRollEventButton::OnEventButtonClick() {
    auto* manager = FindOne<DiceRollEventManager>();
    const auto* data = FindOne<DiceRollEventDataManager>();
    if (!manager || !data) return;
    if (!data->IsEventIntroduced()) {
        manager->ShowEventView();
        return;
    }
    if (UI::BaseView* screen = ScreenOf(*this)) screen->ShowView();
}

void DiceRollEventButton::OnEventAnnouncedButtonClick() {
    auto* popup = FindOne<IDiceRollAnnouncementPopup>();
    if (UI::BaseView* view = popup ? popup->AsBaseView() : nullptr) view->ShowView();
}

void DiceRollEventButton::OnEventCompleteButtonClick() { OpenDiceRollBoardOrEndPopup(*this); }

// ---- Board widget ----

void DiceRollEventProgressView::Init() {
    SetNotification();
    // Fills the timer now; otherwise it would stay as it was until the first tick.
    SetLayout();
    Listen();
}

void DiceRollEventProgressView::Listen() {
    auto* manager = FindOne<DiceRollEventManager>();
    if (!manager || listening_) return;
    listening_ = true;
    Engine::Ref<DiceRollEventProgressView> self(this);
    manager->RegisterOnTimerTick(this, [self](const std::string& text) {
        if (auto* w = self.get()) SetText(w->timerText.get(), text);
    });
    manager->RegisterOnEventEnd(this, [self] {
        if (auto* w = self.get()) {
            SetText(w->timerText.get(), kEventEnded);
            w->SetNotification();
        }
    });
    manager->RegisterOnEventCompleteByUser(this, [self] {
        if (auto* w = self.get()) w->gameObject()->SetActive(false);
    });
}

void DiceRollEventProgressView::OnDestroy() {
    if (listening_)
        if (auto* manager = FindOne<DiceRollEventManager>()) {
            manager->DeRegisterOnTimerTick(this);
            manager->DeRegisterOnEventEnd(this);
            manager->DeRegisterOnEventCompleteByUser(this);
        }
    listening_ = false;
    KestrunFramework::CustomBehaviour::OnDestroy();
}

void DiceRollEventProgressView::SetNotification() {
    const auto* manager = FindOne<DiceRollEventManager>();
    const auto* data = FindOne<DiceRollEventDataManager>();
    // Stricter than the home button: only a running event shows the badge, so dice left over after
    // the end do not appear here.
    SetBadge(diceText.get(), DiceRollBadge::Text(manager && manager->IsEventRunningRightNow(), data ? data->Dice() : 0));
}

void DiceRollEventProgressView::SetLayout() {
    const auto* manager = FindOne<DiceRollEventManager>();
    if (!manager || !manager->CurrentRemoteDate()) return;
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    const DiceRollRemoteDate& run = *manager->CurrentRemoteDate();
    // The end date is tested before it is dereferenced. A run that is neither active nor ended
    // leaves the text as it is.
    if (run.IsActive(now) && run.EndDate())
        SetText(timerText.get(), CoreGame::Utility::GetFormatTimeSpan(*run.EndDate() - now));
    else if (run.IsEnded(now))
        SetText(timerText.get(), kEventEnded);
}

void DiceRollEventProgressView::OnButtonClick() {
    // Reported before the choice below, so the press is passed on whether it leads to the board,
    // the popup or nothing.
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    OpenDiceRollBoardOrEndPopup(*this);
}

}  // namespace Orvyn::Feature::DiceRollEvent
