/*
 * Draws the event's bar in the order strip from what the IDogRescueViewSource in the scene library
 * reports, keeping no progress of its own. Start fills and shows the bar while the event runs and
 * hides it otherwise. Showing subscribes to the timer tick, hiding or destroying drops the
 * subscription, and both showing and hiding lay the strip out again. SetView sets the bar at once
 * and UpdateView counts it, both putting an owed goal before the one being filled.
 */
#include "features/dog_rescue/views/dog_rescue_event_progress_view.h"

#include "content/orders/views/game_order_view.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/dog_rescue/views/dog_rescue_event_play_popup.h"
#include "features/dog_rescue/views/i_dog_rescue_view_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"

namespace Orvyn::MetaGame::DogRescue {

namespace {

constexpr const char* kLog = "DogRescueEventProgressView: ";

}  // namespace

void DogRescueEventProgressView::Start() {
    const auto* source = ml() ? FindOne<IDogRescueViewSource>() : nullptr;
    if (!source || !source->IsEventStaredButNotEnded()) {
        HideView();
        return;
    }
    // Filled before it is activated, so the bar is already right when it appears.
    SetView();
    ShowView();
}

void DogRescueEventProgressView::OnDestroy() {
    if (!ml()) return;
    if (auto* source = FindOne<IDogRescueViewSource>()) source->UnSubscribeTimerTick(this);
}

void DogRescueEventProgressView::SetView() {
    const auto* source = ml() ? FindOne<IDogRescueViewSource>() : nullptr;
    if (!source || source->NumberOfGoals() == 0) {
        Engine::Log::Warning(std::string(kLog) + "no goals to show");
        return;
    }
    // With reward index 1 and level 3, goal 1 is shown full, say 20/20, although tokens already go
    // into goal 3. When nothing is owed the two indices are equal, so ActualProgress belongs to
    // this same goal.
    const std::int32_t shown = source->CurrentRewardIndex();
    SetRewardsUI(source->GoalRewardsAt(shown));
    const std::int32_t goalCount = source->GoalCountAt(shown);
    const bool owed = source->IsRewardRemaining();
    if (UI::FillBar* bar = fillBar.get())
        bar->SetFillValue(progressText.get(), static_cast<float>(owed ? goalCount : source->ActualProgress()),
                          static_cast<float>(goalCount));
    ActiveGoButton(owed);
}

void DogRescueEventProgressView::ShowView() {
    auto* source = ml() ? FindOne<IDogRescueViewSource>() : nullptr;
    if (source) {
        source->SubscribeTimerTick(this, Engine::BindTo(this, &DogRescueEventProgressView::SetTimerText));
        SetTimerText(source->EndTimeString());
    }
    gameObject()->SetActive(true);
    // Comes after the activation, so the strip is laid out with the bar's new state.
    RelayStrip();
}

void DogRescueEventProgressView::HideView() {
    if (ml())
        if (auto* source = FindOne<IDogRescueViewSource>()) source->UnSubscribeTimerTick(this);
    gameObject()->SetActive(false);
    RelayStrip();
}

void DogRescueEventProgressView::UpdateView(std::int32_t progress, std::int32_t goalCount) {
    const auto* source = ml() ? FindOne<IDogRescueViewSource>() : nullptr;
    if (!source) return;
    const std::int32_t shown = source->CurrentRewardIndex();
    // The arguments describe the goal being filled, so they are replaced while rewards are owed: 5
    // of 30 becomes 20 of 20 when the owed goal needs 20.
    if (source->IsRewardRemaining()) {
        goalCount = source->GoalCountAt(shown);
        progress = goalCount;
    }
    SetRewardsUI(source->GoalRewardsAt(shown));
    UI::FillBar* bar = fillBar.get();
    if (!bar) return;
    // A bar that is hidden, itself or through a parent, takes the value without counting.
    if (gameObject()->activeInHierarchy())
        bar->StartFillValue(progressText.get(), progress, static_cast<float>(goalCount), nullptr, kFillSeconds);
    else
        bar->SetFillValue(progressText.get(), static_cast<float>(progress), static_cast<float>(goalCount));
}

void DogRescueEventProgressView::ActiveGoButton(bool on) {
    if (glow) glow->SetActive(on);
    if (goButton) goButton->SetActive(on);
    // Switching the button off leaves the strip's scroll position alone.
    if (!on) return;
    if (auto* strip = gameObject()->GetComponentInParent<CoreGame::GameOrderView>(true))
        strip->SetScrollToReset(transform());
}

void DogRescueEventProgressView::SetTimerText(const std::string& text) {
    if (Engine::Text* label = remainingTimeText.get()) label->SetText(text);
}

void DogRescueEventProgressView::SetRewardsUI(const std::vector<Foundation::RewardData>& rewards) {
    // All are hidden first so that no view keeps a reward of the previous goal: with three views
    // and two rewards the third stays hidden. Rewards beyond the last view are not shown.
    for (const auto& view : rewardViews)
        if (view) view->HideView();
    for (std::size_t i = 0; i < rewards.size() && i < rewardViews.size(); ++i)
        if (UI::RewardItemView* view = rewardViews[i].get()) view->SetRewardData(rewards[i]);
}

void DogRescueEventProgressView::OnProgressBarClick() {
    if (!ml()) return;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    auto showPlay = Engine::BindTo(this, [this] {
        if (auto* play = FindOne<DogRescueEventPlayPopup>())
            play->ShowView();
        else
            Engine::Log::Warning(std::string(kLog) + "no play popup to open");
    });
    auto* source = FindOne<IDogRescueViewSource>();
    // When rewards are owed, the callback goes to the claim, which opens the popup afterwards;
    // otherwise it runs here.
    if (source && source->IsRewardRemaining())
        source->ClaimRemainingReward(std::move(showPlay));
    else
        showPlay();
    // Turned off on either path; the next SetView lights it again if rewards are still owed.
    ActiveGoButton(false);
}

void DogRescueEventProgressView::RelayStrip() {
    if (auto* strip = gameObject()->GetComponentInParent<CoreGame::GameOrderView>(true)) strip->LayOutCards();
}

}  // namespace Orvyn::MetaGame::DogRescue
