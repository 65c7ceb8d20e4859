/*
 * Draws the event's button from live reads of the manager and keeps the last text and fill it
 * drew. ShowButton arms the day clock, activates the object and then fills in progress and
 * booster, while HideButton takes the object down. After that UpdateProgressUI redraws whenever it
 * is called, and the booster part follows a status event subscribed in OnEnable and dropped in
 * OnDisable. The manager and the popup are looked up at the moment of use, and either may be
 * absent.
 */
#include "features/puzzle_master/views/puzzle_master_button.h"

#include <algorithm>
#include <string>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/puzzle_master/puzzle_master_manager.h"
#include "features/puzzle_master/views/puzzle_master_main_view.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"

namespace Orvyn::Feature::PuzzleMaster {

void PuzzleMasterButton::Start() {
    // The board's twin decides for itself here; the map one stays as it is until something calls
    // ShowButton or HideButton.
    if (onBoard) CheckPuzzleMasterStatus();
}

void PuzzleMasterButton::OnEnable() {
    // A zero token means not subscribed, so a second enable cannot register the handler twice.
    if (!boosterToken_)
        boosterToken_ = Persistence::TimeBoostersDataHandler::OnBoosterStatusChanged.Add(
            this, [this](Persistence::BoosterType type, bool active) { UpdateBoosterUI(type, active); });
}

void PuzzleMasterButton::OnDisable() {
    if (boosterToken_) Persistence::TimeBoostersDataHandler::OnBoosterStatusChanged.Remove(boosterToken_);
    boosterToken_ = 0;
}

void PuzzleMasterButton::CheckPuzzleMasterStatus() {
    const auto* manager = FindOne<PuzzleMasterManager>();
    if (manager && manager->IsStartedForDay() && manager->IsEventRunningRightNow()) ShowButton();
    else HideButton();
}

void PuzzleMasterButton::ShowButton() {
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get())
        clock->SetEndTime(PuzzleMasterManager::NextDayStart(), Engine::BindTo(this, [this] {
                              if (auto* manager = FindOne<PuzzleMasterManager>()) manager->CheckIfNextDay();
                          }));
    ShowTimerGraphics();
    gameObject()->SetActive(true);
    UpdateProgressUI();
    const auto* manager = FindOne<PuzzleMasterManager>();
    // Status changes raised while the handler was unsubscribed went unheard, so the icon is set
    // from the current multiplier.
    UpdateBoosterUI(Persistence::BoosterType::PuzzleMaster2x, manager && manager->BoosterMultiplier() > 0);
}

void PuzzleMasterButton::HideButton() {
    if (onBoard)
        if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get()) clock->RemoveAction();
    gameObject()->SetActive(false);
}

void PuzzleMasterButton::ShowTimerGraphics() {
    if (Engine::GameObject* graphics = _timerGraphics.get()) graphics->SetActive(true);
}

void PuzzleMasterButton::HideTimerGraphics() {
    if (Engine::GameObject* graphics = _timerGraphics.get()) graphics->SetActive(false);
}

void PuzzleMasterButton::SetProgress(std::int32_t progress, std::int32_t target, float fill) {
    progressText_ = std::to_string(progress) + "/" + std::to_string(target);
    fill_ = std::clamp(fill, 0.0f, 1.0f);
    if (Engine::Text* text = _currentGoalProgressText.get()) text->SetText(progressText_);
    if (UI::UIPerfectFill* bar = _progressFillBar.get()) bar->Fill(fill_);
}

void PuzzleMasterButton::UpdateProgressUI() {
    auto* manager = FindOne<PuzzleMasterManager>();
    if (!manager || !manager->IsStartedForDay()) return;
    const std::int32_t p = manager->GetCurrentGoalProgress();
    const auto count = static_cast<std::int32_t>(manager->GetCachedGoalsData().size());
    // Once the current id has run past the end, the last goal stands in: with 5 goals and id 5 the
    // index is min(5, 4) = 4.
    const std::int32_t i = std::min(manager->GetCurrentGoalId(), count - 1);
    const PuzzleMasterGoalData* g = manager->GetGoalData(i);
    if (!g) return;
    const PuzzleMasterGoalData* c = nullptr;
    const bool claimable = manager->HasClaimableRewards(c);
    Engine::Log::Info(std::string("hasClaimableRewards: ") + (claimable ? "True" : "False"));
    if (claimable) {
        HideTimerGraphics();
        if (Engine::GameObject* badge = _claimButton.get()) badge->SetActive(true);
        // When this test passes, the claimable goal is drawn full, such as 50/50. Otherwise the
        // badge stays up and the current goal's own progress is drawn below.
        if (!manager->IsAnyPuzzleMasterGoalNoClaim() && c) {
            SetProgress(c->Target, c->Target, 1.0f);
            return;
        }
    } else {
        if (Engine::GameObject* badge = _claimButton.get()) badge->SetActive(false);
        ShowTimerGraphics();
        if (manager->AreAllRewardsClaimed()) {
            const PuzzleMasterGoalData* last = manager->GetLastGoalData();
            if (last) SetProgress(last->Target, last->Target, 1.0f);
            return;
        }
    }
    // Progress 30 on a target of 40 gives 0.75. A zero target counts as full, which avoids the
    // division. Progress 45 on 40 still prints "45/40", while SetProgress clamps the fill to 1.
    SetProgress(p, g->Target, g->Target > 0 ? static_cast<float>(p) / static_cast<float>(g->Target) : 1.0f);
}

void PuzzleMasterButton::UpdateBoosterUI(Persistence::BoosterType type, bool active) {
    if (type != Persistence::BoosterType::PuzzleMaster2x) return;
    if (Engine::GameObject* icon = _2xBoosterIcon.get()) icon->SetActive(active);
    const auto* manager = ml() ? FindOne<PuzzleMasterManager>() : nullptr;
    if (active && manager)
        if (Engine::Text* text = _2xBoosterCountText.get()) text->SetText("x" + std::to_string(manager->BoosterMultiplier()));
}

void PuzzleMasterButton::OnButtonClick() {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    if (auto* popup = FindOne<PuzzleMasterMainView>()) popup->ShowView();
}

void PuzzleMasterButton::OnClaimButtonClick() { OnButtonClick(); }

}  // namespace Orvyn::Feature::PuzzleMaster
