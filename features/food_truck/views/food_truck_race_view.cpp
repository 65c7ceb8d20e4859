/*
 * Runs a race popup from opening to closing. ShowView has the source refresh the scores, starts
 * each active lane and counts completions down in lanesRunning_; the last one leads to
 * AllLanesComplete, which frees the taps, asks for the end check and may start the tutorial.
 * Closing goes through HideView to AfterHideFxComplete, where a close by the go button also starts
 * merge play. SetView has to fill the lanes before ShowView, which moves only active lanes and
 * looks scores up by the ids they hold.
 */
#include "features/food_truck/views/food_truck_race_view.h"

#include <string>
#include <utility>

#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/ui/canvas.h"
#include "features/food_truck/views/food_truck_event_button.h"
#include "features/food_truck/views/food_truck_event_progress_view.h"
#include "features/food_truck/views/i_food_truck_view_source.h"
#include "ui/sound/sound_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Events::FoodTruckEvent {

namespace {

constexpr const char* kRaceParameter = "Count1";

}  // namespace

// The source's race index counts from 0 and the title from 1, so index 0 reads as race 1. Ranks
// also start at 1: reward view 0 takes the rewards of rank 1. Without a source the view keeps what
// it showed before.
void FoodTruckRaceView::SetView(const std::vector<PlayerRaceData>& playerRaceDataList) {
    const IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>();
    if (!source) return;
    if (Engine::LocalisationParams* title = _titleLoc.get())
        title->SetParameterValue(kRaceParameter, std::to_string(source->CurrentRaceIndex() + 1), false);
    if (Engine::Text* goal = _finalGoalText.get()) goal->SetText(std::to_string(source->CurrentRaceGoal()));
    for (std::size_t i = 0; i < _foodTruckRewardViewList.size(); ++i)
        if (FoodTruckRewardView* rewards = _foodTruckRewardViewList[i].get())
            rewards->SetView(source->RewardsOfRank(static_cast<std::int32_t>(i) + 1));
    for (std::size_t i = 0; i < _foodTruckRacePlayerViewList.size(); ++i) {
        FoodTruckRacePlayerView* lane = _foodTruckRacePlayerViewList[i].get();
        if (!lane) continue;
        // A race of fewer racers than lanes leaves the spare lanes out rather than waiting on them.
        const bool racing = i < playerRaceDataList.size();
        // The active flag is also what ShowView and UpdateRankSprite test, so a spare lane is
        // neither counted nor given a badge.
        lane->gameObject()->SetActive(racing);
        if (racing) lane->SetView(playerRaceDataList[i]);
    }
}

// The action set here holds until AllLanesComplete puts its own in its place or HideView removes
// it.
void FoodTruckRaceView::SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action) {
    CoreGame::RemainingTimerClock* timer = _remainingTimerClock.get();
    if (!timer) return;
    timer->SetEndTime(endTime, Engine::BindTo(this, [this, action = std::move(action)] {
                          if (Engine::GameObject* go = _letsGoButton.get()) go->SetActive(false);
                          if (action) action();
                      }));
}

void FoodTruckRaceView::SetBlocker(bool on) {
    if (Engine::GameObject* blocker = _tapBlocker.get()) blocker->SetActive(on);
}

void FoodTruckRaceView::ShowView() {
    // Running the rest again on an open view would reset the lane count and restart the trucks in
    // the middle of their moves.
    if (IsActive()) return;
    SetBlocker(true);
    IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>();
    // This has to come before the lanes read their scores further down, or they would be sent to
    // the old ones.
    if (source) source->UpdatePlayersScore();
    UI::BaseView::ShowView();
    // The markers are laid out by the canvas; the trucks are placed against where they stand now.
    Engine::Canvas::ForceUpdateCanvases();
    const std::int32_t goal = source ? source->CurrentRaceGoal() : 0;
    std::vector<FoodTruckRacePlayerView*> lanes;
    for (const auto& ref : _foodTruckRacePlayerViewList)
        if (FoodTruckRacePlayerView* lane = ref.get(); lane && lane->gameObject()->activeSelf()) lanes.push_back(lane);
    // Five lanes start the count at 6. If all five jump without a move they bring it to 1 inside
    // the loop, and the closing call of this method takes it to 0.
    lanesRunning_ = static_cast<std::int32_t>(lanes.size()) + 1;
    for (FoodTruckRacePlayerView* lane : lanes) {
        // Without a source the lane gets back its own score, so no tween is started.
        const std::int32_t score = source ? source->GetScoreAccordingToPlayerName(lane->GetPlayerID()) : lane->PlayerScore();
        lane->UpdateScore(score, goal, Engine::BindTo(this, &FoodTruckRaceView::OnLaneComplete));
    }
    // Badges, button and widget take the new standings at once, while the trucks may still be on
    // their way.
    UpdateRankSprite();
    UpdateProgressView();
    // The count started one above the lanes so that lanes finishing inside the loop cannot end
    // the sequence before the badges are drawn.
    OnLaneComplete();
}

// AfterHideFxComplete sets the count to 0, so a lane that finishes after the view has closed is
// dropped here instead of ending the sequence a second time.
void FoodTruckRaceView::OnLaneComplete() {
    if (lanesRunning_ <= 0) return;
    if (--lanesRunning_ == 0) AllLanesComplete();
}

void FoodTruckRaceView::AllLanesComplete() {
    IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>();
    // From now on the end of the countdown also asks for the end check; while the trucks were
    // moving, the check was left to this method.
    if (CoreGame::RemainingTimerClock* timer = _remainingTimerClock.get())
        timer->ChangeTimerEndAction(Engine::BindTo(this, [this] {
            if (Engine::GameObject* go = _letsGoButton.get()) go->SetActive(false);
            if (IFoodTruckViewSource* s = FindOne<IFoodTruckViewSource>()) s->CheckForEndRace();
        }));
    SetBlocker(false);
    if (source) source->CheckForEndRace();
    // The check may have closed the race (and this view); the tutorial belongs to a race shown.
    if (!IsActive()) return;
    auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    // A missing source counts as an ended event, so no tutorial starts without one.
    const bool ended = !source || source->IsEventEnd();
    if (tutorials && !ended && !tutorials->IsTutorialCompleted(CoreGame::Tutorials::TutorialType::FoodTruckEvent))
        tutorials->ActiveTutorial(CoreGame::Tutorials::TutorialType::FoodTruckEvent);
}

// The badge of rank r is entry r - 1. With three badges, ranks 4 and 5 fall outside the list and
// their lanes go without.
void FoodTruckRaceView::UpdateRankSprite() {
    const IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>();
    if (!source) return;
    for (const auto& ref : _foodTruckRacePlayerViewList) {
        const FoodTruckRacePlayerView* lane = ref.get();
        if (!lane || !lane->gameObject()->activeSelf()) continue;
        const std::int32_t rank = source->GetRankAccordingToPlayerName(lane->GetPlayerID());
        if (rank < 1 || rank > static_cast<std::int32_t>(rankSpriteList.size())) continue;
        Engine::GameObject* badge = rankSpriteList[static_cast<std::size_t>(rank - 1)].get();
        if (!badge) continue;
        badge->SetActive(true);
        Engine::Vector3 position = badge->transform()->position();
        // Only the height comes from the lane; the badge keeps its own x and so stays in its
        // column.
        position.y = lane->transform()->position().y;
        position.z = 0;
        badge->transform()->SetPosition(position);
    }
}

// The button is shown even when the widget or the source is missing; only the widget needs both.
void FoodTruckRaceView::UpdateProgressView() {
    if (FoodTruckEventButton* button = FindOne<FoodTruckEventButton>()) button->ShowButton();
    const IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>();
    FoodTruckEventProgressView* widget = FindOne<FoodTruckEventProgressView>();
    if (!widget || !source) return;
    widget->SetProgress(source->GetScoreAccordingToPlayerName(PlayerID::You), source->CurrentRaceGoal(),
                        source->GetRankAccordingToPlayerName(PlayerID::You));
    widget->ShowView();
}

void FoodTruckRaceView::HideView() {
    // The end action goes first, so a countdown that runs out during the hide effect does not act
    // on a closing view.
    if (CoreGame::RemainingTimerClock* timer = _remainingTimerClock.get()) timer->RemoveAction();
    for (const auto& ref : _foodTruckRewardViewList)
        if (FoodTruckRewardView* rewards = ref.get()) rewards->HideRewardView();
    UI::BaseView::HideView();
}

// Resets what an opening left behind, also when the view was closed before its lanes finished.
// Merge play starts here and not at the tap, so that the popup has left the screen first.
void FoodTruckRaceView::AfterHideFxComplete() {
    lanesRunning_ = 0;
    SetBlocker(false);
    if (hideFromLetsGo_) {
        // Cleared before play starts, so a later close by the close button does not start it
        // again.
        hideFromLetsGo_ = false;
        const auto* playMode = FindOne<UI::IGameManagerPlayMode>();
        // When the popup was opened during merge play, the go button only closes it.
        if (!playMode || !playMode->IsInCoreGame()) {
            if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->StartMergeGamePlay(nullptr);
            if (auto* sound = FindOne<UI::SoundHandler>()) {
                sound->PlayCoreBackgroundMusic();
                sound->PlaySound(UI::SoundType::ButtonClick);
            }
        }
    }
    UI::BaseView::AfterHideFxComplete();
}

void FoodTruckRaceView::OnLetsGoButtonClick() {
    // The tutorial's highlighter and the button itself may both report one tap.
    if (hideFromLetsGo_ || !IsActive()) return;
    // Set ahead of HideView because AfterHideFxComplete reads it to tell this close from a plain
    // one.
    hideFromLetsGo_ = true;
    HideView();
}

void FoodTruckRaceView::OnCloseButtonClick() { HideView(); }

void FoodTruckRaceView::OnInfoButtonClick() {
    if (UI::BaseView* info = _eventInfoPopup.get()) info->ShowView();
}

// Rank 1 opens entry 0; a rank outside the list is ignored.
void FoodTruckRaceView::OnGiftClick(std::int32_t rank) {
    if (rank < 1 || rank > static_cast<std::int32_t>(_foodTruckRewardViewList.size())) return;
    if (FoodTruckRewardView* rewards = _foodTruckRewardViewList[static_cast<std::size_t>(rank - 1)].get())
        rewards->ShowRewardView();
}

}  // namespace Orvyn::Events::FoodTruckEvent
