/*
 * Runs the goals popup from the event manager's cached goals, which it reads anew at each step
 * instead of keeping its own copy. Cards, goals and goal ids share one index, so card 2 shows the
 * goal with id 2. ShowView is the way in: it builds or refreshes the cards, starts the day's
 * countdown, lets the base view show and then tells the manager. A claim goes back to the manager
 * through ClaimGoal, after which the arrows and the description are worked out again. The booster
 * badge follows its own event, subscribed only while the view is enabled.
 */
#include "features/puzzle_master/views/puzzle_master_main_view.h"

#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/localisation/localisation.h"
#include "features/puzzle_master/puzzle_master_manager.h"
#include "foundation/time/custome_timer.h"
#include "ui/guards/i_tutorial_manager.h"

namespace Orvyn::Feature::PuzzleMaster {

namespace {
// Replaces the first occurrence only; a translation without the placeholder comes back unchanged.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}
}  // namespace

// The bound is inclusive: a ratio of 1.5 gives wideScale, and 2.0 gives 1.
float PuzzleMasterMainView::PanelScaleFor(float heightOverWidth, float wideScale) {
    return heightOverWidth <= 16.0f / 9.0f ? wideScale : 1.0f;
}

void PuzzleMasterMainView::OnEnable() {
    UI::BaseView::OnEnable();
    // A token of 0 means not subscribed, so enabling twice does not add a second callback.
    if (!boosterToken_)
        boosterToken_ = Persistence::TimeBoostersDataHandler::OnBoosterStatusChanged.Add(
            this, [this](Persistence::BoosterType type, bool active) { UpdateBoosterUI(type, active); });
    // The event reports changes only, so a booster that started while the view was disabled is
    // picked up here. A multiplier above 0 counts as running.
    const auto* manager = ml() ? FindOne<PuzzleMasterManager>() : nullptr;
    UpdateBoosterUI(Persistence::BoosterType::PuzzleMaster2x, manager && manager->BoosterMultiplier() > 0);
}

void PuzzleMasterMainView::OnDisable() {
    if (boosterToken_) Persistence::TimeBoostersDataHandler::OnBoosterStatusChanged.Remove(boosterToken_);
    // Back to 0, or the check in OnEnable would skip the next subscription.
    boosterToken_ = 0;
    UI::BaseView::OnDisable();
}

void PuzzleMasterMainView::UpdateBoosterUI(Persistence::BoosterType type, bool active) {
    if (type != Persistence::BoosterType::PuzzleMaster2x) return;
    const auto* manager = ml() ? FindOne<PuzzleMasterManager>() : nullptr;
    if (Engine::GameObject* icon = _2xBoosterIcon.get()) icon->SetActive(active);
    // With the booster off, both texts keep their last values, as they sit under the icon that was
    // just hidden.
    if (!active || !manager) return;
    if (Engine::Text* text = _boosterMultiplierText.get())
        text->SetText("x" + std::to_string(manager->BoosterMultiplier()));
    if (CoreGame::RemainingTimerClock* clock = _boosterRemainingTimeText.get())
        clock->SetEndTime(manager->BoosterEndTime(), nullptr);
}

void PuzzleMasterMainView::ShowView() {
    auto* manager = FindOne<PuzzleMasterManager>();
    if (!manager || !manager->IsStartedForDay()) {
        Engine::Log::Warning(kNotStartedWarning);
        return;
    }
    // MarkNotInitialized clears the flag, so the next showing goes through every card again
    // instead of only the open ones.
    if (IsViewInitialized) RefreshView();
    else {
        InitializeView();
        IsViewInitialized = true;
    }
    // The manager is looked up again when the countdown ends, as that can be long after this call.
    if (CoreGame::RemainingTimerClock* clock = _timerText.get())
        clock->SetEndTime(PuzzleMasterManager::NextDayStart(), Engine::BindTo(this, [this] {
                              if (auto* m = FindOne<PuzzleMasterManager>()) m->CheckIfNextDay();
                          }));
    UI::BaseView::ShowView();
    manager->OnPuzzleMasterScreenViewed();
}

void PuzzleMasterMainView::InitializeView() {
    auto* manager = FindOne<PuzzleMasterManager>();
    if (!manager) return;
    const auto& goals = manager->GetCachedGoalsData();
    if (goals.empty()) return;
    // With 3 goals and 4 cards, cards 0 to 2 are filled and card 3 is hidden.
    for (size_t i = 0; i < _goalViewList.size(); ++i) {
        PuzzleMasterGoalView* card = _goalViewList[i].get();
        if (!card) continue;
        // A day of fewer goals than cards leaves the rest hidden.
        card->gameObject()->SetActive(i < goals.size());
        if (i < goals.size()) card->SetUI(&goals[i]);
    }
    UpdateArrows();
    UpdateDescriptionText();
}

// Redraws the claimable goals and the first one still unreached, then stops; the cards after it
// keep their look. With goal 0 claimed, goal 1 claimable and goals 2 and 3 unreached, cards 1 and
// 2 are set again and cards 0 and 3 are left alone.
void PuzzleMasterMainView::RefreshView() {
    auto* manager = FindOne<PuzzleMasterManager>();
    if (!manager) return;
    const auto& goals = manager->GetCachedGoalsData();
    for (size_t i = 0; i < _goalViewList.size() && i < goals.size(); ++i) {
        PuzzleMasterGoalView* card = _goalViewList[i].get();
        if (!card) continue;
        const std::int32_t status = manager->ClaimStatusOf(goals[i].goalId);
        if (status == kGoalClaimed) continue;
        card->SetUI(&goals[i]);
        if (status != kGoalClaimable) break;
    }
    UpdateArrows();
    UpdateDescriptionText();
}

void PuzzleMasterMainView::UpdateArrows() {
    const auto* manager = FindOne<PuzzleMasterManager>();
    const std::int32_t g = manager ? manager->GetCurrentGoalId() : 0;
    for (size_t i = 0; i < _arrowParentList.size(); ++i) {
        Engine::GameObject* holder = _arrowParentList[i].get();
        if (!holder) continue;
        const auto index = static_cast<std::int32_t>(i);
        // Arrow i lies between cards i and i + 1, and the result is the index of the child to
        // show, in the order BuildArrows adds them. With current goal 2, arrow 0 gives 2 (passed),
        // arrow 1 gives 0 (into the current goal) and arrow 2 gives 1 (ahead). Goal 0, also used
        // when there is no manager, makes all arrows ahead.
        const int shown = g == index + 1 ? 0 : index >= g ? 1 : 2;
        for (int c = 0; c < holder->transform()->childCount() && c < 3; ++c)
            holder->transform()->GetChild(c)->gameObject()->SetActive(c == shown);
    }
}

void PuzzleMasterMainView::UpdateDescriptionText() {
    auto* manager = FindOne<PuzzleMasterManager>();
    if (!manager) return;
    const auto& goals = manager->GetCachedGoalsData();
    const std::int32_t id = manager->GetCurrentGoalId();
    // Each line is a term of the player's language; the count goes in once translated.
    Engine::Localisation& terms = Engine::Localisation::Main();
    if (manager->AreAllRewardsClaimed()) {
        description_ = terms.Localise(kAllClaimedTerm);
    } else {
        // An id outside the list gives target 0, which ends in the ready line unless progress is
        // negative.
        const std::int32_t target = id >= 0 && id < static_cast<std::int32_t>(goals.size()) ? goals[static_cast<size_t>(id)].Target : 0;
        const std::int32_t left = target - manager->GetCurrentGoalProgress();
        // An unclaimed reward outranks the count, even when the current goal still needs merges.
        // Otherwise a target of 50 with progress 38 puts 12 in the text.
        if (left < 1 || manager->HasClaimableRewards()) description_ = terms.Localise(kReadyTerm);
        else description_ = Replace(terms.Localise(kMoreMergesTerm), "COUNT", std::to_string(left));
    }
    if (Engine::Text* text = _descriptionText.get()) text->SetText(description_);
}

void PuzzleMasterMainView::AfterShowFxComplete() {
    auto* manager = FindOne<PuzzleMasterManager>();
    // Only while the event runs: a scene that does not ship it opens nothing by itself.
    if (manager && manager->IsEventRunningRightNow() && manager->ShouldShowFtue()) {
        // The first time: the explanation over the goals, once (the SDK keeps that it was seen).
        // Its tutorial's hand leads there; once that tutorial is done (a second device, tutorials
        // off) or when another tutorial keeps it from starting, the explanation opens by itself.
        constexpr auto kInfo = CoreGame::Tutorials::TutorialType::PuzzleMasterInfo;
        auto* tutorials = FindOne<CoreGame::ITutorialManager>();
        // Two interfaces share this name: the one above starts a given tutorial, this one tells
        // whether any is running. If this one is absent, nothing counts as running.
        const auto* busy = FindOne<UI::ITutorialManager>();
        if (tutorials && !tutorials->IsTutorialCompleted(kInfo) && !(busy && busy->IsAnyTutorialActive()))
            tutorials->ActiveTutorial(kInfo);
        else
            OnInfoButtonClick();
        manager->OnPuzzleMasterFtueViewed();
    }
    UI::BaseView::AfterShowFxComplete();
}

void PuzzleMasterMainView::HideIfOpen() {
    // Without the check, a popup that is already closed would report another closing to the
    // manager.
    if (IsShowing()) HideView();
}

void PuzzleMasterMainView::HideView() {
    UI::BaseView::HideView();
    if (auto* manager = FindOne<PuzzleMasterManager>()) manager->OnPuzzleMasterScreenClosed();
}

void PuzzleMasterMainView::OnCloseButtonClick() { HideView(); }

void PuzzleMasterMainView::OnInfoButtonClick() {
    if (UI::BaseView* info = _infoView.get()) info->ShowView();
}

Engine::Transform* PuzzleMasterMainView::TutorialTarget() const {
    const Engine::Transform* panel = _panelTransform.get();
    // The name must match the button's node in BuildPopup, or the tutorial gets no target.
    return panel && gameObject()->activeInHierarchy() ? panel->Find("InfoButton") : nullptr;
}

void PuzzleMasterMainView::OnActionButtonClick() {
    // The popup closes in both cases; on the board that is all, and elsewhere the merge game is
    // started as well.
    HideView();
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    if (mode && mode->IsInCoreGame()) return;
    if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->StartMergeGamePlay(nullptr);
}

void PuzzleMasterMainView::ClaimGoal(std::int32_t goalId) {
    if (auto* manager = FindOne<PuzzleMasterManager>()) manager->ClaimGoal(goalId);
    // The cards are not set again here, since the claimed card moves to its new look by its own
    // animation.
    UpdateArrows();
    UpdateDescriptionText();
}

// Counts the card's reward slots, hidden ones included; an id without a card gives 0.
int PuzzleMasterMainView::GetVisibleRewardCountForGoal(std::int32_t goalId) const {
    if (goalId < 0 || goalId >= static_cast<std::int32_t>(_goalViewList.size())) return 0;
    const PuzzleMasterGoalView* card = _goalViewList[static_cast<size_t>(goalId)].get();
    return card ? card->GetRewardViewCount() : 0;
}

}  // namespace Orvyn::Feature::PuzzleMaster
