// The food truck's smaller views: the announcement, participate and end popups, the map button
// and the board widget.

#include <string>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/scene/game_object.h"
#include "features/food_truck/views/food_truck_announcement_popup.h"
#include "features/food_truck/views/food_truck_end_popup.h"
#include "features/food_truck/views/food_truck_event_button.h"
#include "features/food_truck/views/food_truck_event_progress_view.h"
#include "features/food_truck/views/food_truck_participate_popup.h"
#include "features/food_truck/views/i_food_truck_view_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"

namespace Orvyn::Events::FoodTruckEvent {

namespace {

// Must match the name inside the braces of the prefab's title term, "Race {[Count1]}"; under
// another name the number would not reach the title.
constexpr const char* kRaceParameter = "Count1";

}  // namespace

// ---- The announcement ----

void FoodTruckAnnouncementPopup::SetRemainingTimer(Engine::DateTime endTime, std::function<void()> timerEndAction) {
    // Without a clock the whole call is dropped, so the action does not run either.
    CoreGame::RemainingTimerClock* timer = _remainingTimerClock.get();
    if (!timer) return;
    timer->SetEndTime(endTime, Engine::BindTo(this, [this, action = std::move(timerEndAction)] {
                          if (action) action();
                          // Read after the action, which may itself have closed the popup; a popup
                          // that is already hidden is not hidden twice.
                          if (IsActive()) HideView();
                      }));
}

void FoodTruckAnnouncementPopup::OnAwesomeButtonClicked() { HideView(); }

void FoodTruckAnnouncementPopup::OnCloseButtonClick() { HideView(); }

// ---- The offer of a race ----

void FoodTruckParticipatePopup::SetRemainingTimer(Engine::DateTime endTime, std::function<void()> timerEndAction) {
    // Unlike the announcement, nothing here hides the popup when the time is up: the action is
    // handed over as it is, and closing is left to it.
    if (CoreGame::RemainingTimerClock* timer = _remainingTimerClock.get())
        timer->SetEndTime(endTime, std::move(timerEndAction));
}

// The source counts races from 0 and the title from 1, so index 1 reads "Race 2". The number is
// set before the base class shows the popup; with no title or no source the popup still shows, its
// title left as it was.
void FoodTruckParticipatePopup::ShowView() {
    const IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>();
    if (Engine::LocalisationParams* title = _titleLoc.get(); title && source)
        title->SetParameterValue(kRaceParameter, std::to_string(source->CurrentRaceIndex() + 1), false);
    UI::BaseView::ShowView();
}

void FoodTruckParticipatePopup::HideView() {
    if (IsActive()) UI::BaseView::HideView();
}

void FoodTruckParticipatePopup::OnLetsGoButtonClick() {
    // Closed first, so that whatever StartRace opens does not meet this popup still on the screen.
    HideView();
    if (IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>()) source->StartRace();
}

// ---- The end ----

void FoodTruckEndPopup::ShowPopup(bool isPlayerFail) {
    if (Engine::LocalisedText* text = descriptionText.get()) text->SetTerm(isPlayerFail ? kFailTerm : kBackAgainTerm);
    UI::BaseView::ShowView();
}

// The OK button and the close cross both lead here, so either way of leaving the popup resets the
// event.
void FoodTruckEndPopup::OnCloseButtonClick() {
    HideView();
    if (IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>()) source->ResetEvent();
}

// ---- The map button ----

void FoodTruckEventButton::SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action) {
    CoreGame::RemainingTimerClock* timer = _remainingTimerClock.get();
    if (!timer) return;
    timer->SetEndTime(endTime, Engine::BindTo(this, [this, action = std::move(action)] {
                          // Hidden before the action runs, so an action that calls ShowButton for
                          // the next phase keeps the button on the screen; the other order would
                          // hide it again.
                          HideButton();
                          if (action) action();
                      }));
}

void FoodTruckEventButton::ShowButton() {
    const IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>();
    // The place is read at this moment and not followed afterwards: a change of rank appears on
    // the button at the next ShowButton.
    if (Engine::Text* rank = _rankText.get(); rank && source)
        rank->SetText("#" + std::to_string(source->GetRankAccordingToPlayerName(PlayerID::You)));
    gameObject()->SetActive(true);
}

void FoodTruckEventButton::HideButton() { gameObject()->SetActive(false); }

bool FoodTruckEventButton::IsShown() const { return gameObject()->activeSelf(); }

void FoodTruckEventButton::OnFoodTruckEventButtonClick() {
    if (IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>()) source->ShowEventPopup();
}

// ---- The board widget ----

void FoodTruckEventProgressView::SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action) {
    CoreGame::RemainingTimerClock* timer = _remainingTimerClock.get();
    if (!timer) return;
    timer->SetEndTime(endTime, Engine::BindTo(this, [this, action = std::move(action)] {
                          if (action) action();
                          // Reports true for the view the timer brings up; a tap on the widget
                          // reports false.
                          if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
                      }));
}

void FoodTruckEventProgressView::SetProgress(std::int32_t currentScore, std::int32_t raceGoal, std::int32_t playerRank) {
    // All badges go off before one goes on, so a change from 3rd to 2nd does not leave two lit.
    for (const auto& ref : rankSpriteList)
        if (Engine::GameObject* badge = ref.get()) badge->SetActive(false);
    if (Engine::Animator* animator = _animator.get()) {
        // Reaching the goal counts as full: with a goal of 50, a score of 49 plays the default
        // state and 50 the full one.
        const std::string& state = currentScore < raceGoal ? _defaultAnimationName : _fullAnimationName;
        if (!state.empty()) animator->Play(state);
    }
    // Ranks start at 1 and the list at 0, so rank 1 lights entry 0. A rank of 0, or one past the
    // end of the list, leaves every badge off.
    if (playerRank >= 1 && playerRank <= static_cast<std::int32_t>(rankSpriteList.size()))
        if (Engine::GameObject* badge = rankSpriteList[static_cast<std::size_t>(playerRank - 1)].get())
            badge->SetActive(true);
    // The bar is handed the text too, so one call updates both from the same two numbers.
    if (UI::UIPerfectFill* bar = _progressFillBar.get())
        bar->SetFillValue(_progressText.get(), static_cast<float>(currentScore), static_cast<float>(raceGoal));
}

void FoodTruckEventProgressView::ShowView() { gameObject()->SetActive(true); }

void FoodTruckEventProgressView::HideView() { gameObject()->SetActive(false); }

bool FoodTruckEventProgressView::IsShown() const { return gameObject()->activeSelf(); }

void FoodTruckEventProgressView::OnProgressViewClick() {
    // The tap is reported before the action, and also when no action has been registered.
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    if (_progressViewClickAction) _progressViewClickAction();
}

}  // namespace Orvyn::Events::FoodTruckEvent
