/*
 * Keeps a row of milestone entries, a fill bar, two counters and a countdown in step with the pass
 * manager. Enabling the object places the entries, fills them in and subscribes to the manager's
 * week timer; disabling it drops that subscription. The counters and the bar's fill are written in
 * UpdateData, not on enable. Both the placing and the filling step first bring the number of
 * entries in line with the manager's weekly data, so either can run first.
 */
#include "features/ad_pass/views/ad_pass_weekly_reward_road_view.h"

#include <string>
#include <utility>

#include "engine/scene/game_object.h"
#include "features/ad_pass/ad_pass_manager.h"
#include "features/ad_pass/views/countdown_text.h"

namespace Orvyn::Feature::AdPass {

// Looked up on every call, so the view holds no pointer to the manager. The result is null without
// ml(), and each caller checks for that.
AdPassManager* AdPassWeeklyRewardRoadView::Manager() const { return ml() ? FindOne<AdPassManager>() : nullptr; }

std::int32_t AdPassWeeklyRewardRoadView::FinalRewardMilestone() const {
    const AdPassManager* manager = Manager();
    return manager ? manager->FinalWeeklyRewardMilestone() : 0;
}

std::int32_t AdPassWeeklyRewardRoadView::TotalAdsWatched() const {
    const AdPassManager* manager = Manager();
    return manager ? manager->TotalAdsWatched() : 0;
}

std::int32_t AdPassWeeklyRewardRoadView::TotalAdsProgress() const {
    const AdPassManager* manager = Manager();
    return manager ? manager->TotalAdsProgress() : 0;
}

void AdPassWeeklyRewardRoadView::Awake() { SetWeeklyRewardUi(); }

void AdPassWeeklyRewardRoadView::OnEnable() {
    SetWeeklyRewardUi();
    SetRewards();
    // The callback captures this, so the registration must not outlive the view. OnDisable removes
    // it with the same key, this plus kWeekTimerTag; the two keys have to stay equal.
    if (AdPassManager* manager = Manager())
        manager->RegisterOnWeekTimer(
            this, [this](double remaining) { OnTick(remaining); }, Engine::SignalKey{this, kWeekTimerTag});
}

void AdPassWeeklyRewardRoadView::OnDisable() {
    if (AdPassManager* manager = Manager()) manager->DeRegisterFromWeekTimer(Engine::SignalKey{this, kWeekTimerTag});
}

void AdPassWeeklyRewardRoadView::OnTick(double remainingTime) { WriteCountdown(_timerText.get(), remainingTime); }

// Grows the list to requiredCount, then shows that many entries and hides the rest. Surplus
// entries are kept for a later, longer list. Copies go under the first entry's parent, so an empty
// list or a null first entry adds nothing. With 3 entries, 5 rewards make two copies, while 2
// rewards hide the third entry.
void AdPassWeeklyRewardRoadView::EnsureWeeklyRewardSlots(std::size_t requiredCount) {
    Engine::Transform* parent = nullptr;
    if (!_weeklyRewardUis.empty() && _weeklyRewardUis.front()) parent = _weeklyRewardUis.front()->transform()->parent();
    while (_weeklyRewardUis.size() < requiredCount && parent && _weeklyRewardTemplate) {
        Engine::GameObject* copy = Engine::Instantiate(_weeklyRewardTemplate, parent, false);
        auto* entry = copy ? copy->GetComponent<AdPassWeeklyRewardView>() : nullptr;
        // Going on without an entry would leave the size unchanged and the loop without an end.
        if (!entry) break;
        _weeklyRewardUis.emplace_back(entry);
    }
    for (std::size_t i = 0; i < _weeklyRewardUis.size(); ++i)
        if (AdPassWeeklyRewardView* entry = _weeklyRewardUis[i].get())
            entry->gameObject()->SetActive(i < requiredCount);
}

void AdPassWeeklyRewardRoadView::SetWeeklyRewardUi() {
    const AdPassManager* manager = Manager();
    const RectFillBar* bar = _progressBar.get();
    const std::int32_t final = FinalRewardMilestone();
    // The last milestone is the divisor below, so anything under 1 stops here.
    if (!manager || !manager->Data() || final < 1 || !bar) return;
    const std::vector<AdPassWeeklyRewardData>& weekly = manager->Data()->weeklyRewardData;
    EnsureWeeklyRewardSlots(weekly.size());
    // An entry sits at its milestone's share of the bar: with a width of 600 and a last milestone
    // of 30, milestone 10 lands at 200. The second bound covers a list that could not be grown to
    // full length.
    for (std::size_t i = 0; i < weekly.size() && i < _weeklyRewardUis.size(); ++i)
        if (AdPassWeeklyRewardView* entry = _weeklyRewardUis[i].get())
            entry->SetPos(bar->Width() * static_cast<float>(weekly[i].milestone) / static_cast<float>(final));
}

void AdPassWeeklyRewardRoadView::SetRewards() {
    const AdPassManager* manager = Manager();
    if (!manager || !manager->Data()) return;
    // A copy, which WeeklyRewards() hands out; it is as recent as the last call that got this far.
    _weeklyRewards = manager->Data()->weeklyRewardData;
    EnsureWeeklyRewardSlots(_weeklyRewards.size());
    const std::int32_t progress = manager->TotalAdsProgress();
    for (std::size_t i = 0; i < _weeklyRewards.size() && i < _weeklyRewardUis.size(); ++i) {
        AdPassWeeklyRewardView* entry = _weeklyRewardUis[i].get();
        if (!entry) continue;
        entry->SetUI(_weeklyRewards[i]);
        // Must follow SetUI, which resets the entry and would take the tick off again. Reaching
        // the milestone exactly counts: progress 10 marks milestone 10.
        if (progress >= _weeklyRewards[i].milestone) entry->SetCollected();
    }
}

// Without a manager the labels read "0" and "0/0", the entries and the bar stay as they were, and
// the action still runs.
void AdPassWeeklyRewardRoadView::UpdateData(std::function<void()> action) {
    if (Engine::Text* watched = _watchedAdCount.get()) watched->SetText(std::to_string(TotalAdsWatched()));
    if (Engine::Text* progress = _progressText.get())
        progress->SetText(std::to_string(TotalAdsProgress()) + "/" + std::to_string(FinalRewardMilestone()));
    SetWeeklyRewardUi();
    SetRewards();
    if (const AdPassManager* manager = Manager())
        if (RectFillBar* bar = _progressBar.get()) bar->Fill(manager->GetFill().second);
    if (action) action();
}

}  // namespace Orvyn::Feature::AdPass
