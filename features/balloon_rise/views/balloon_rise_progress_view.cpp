/*
 * Fills the merge board widget from the view source, which is looked up afresh at each use and not
 * kept. ShowView refreshes the content, starts the countdown and activates the object; UpdateView
 * can also be called alone when points change. Without a source the content stays as it was.
 */
#include "features/balloon_rise/views/balloon_rise_progress_view.h"

#include <string>

#include "engine/core/bind_to.h"
#include "engine/culture/culture.h"
#include "features/balloon_rise/views/balloon_rise_popup.h"
#include "features/balloon_rise/views/i_balloon_rise_view_source.h"

namespace Orvyn::Events::BalloonRise {

void BalloonRiseProgressView::ShowView() {
    UpdateView();
    if (const auto* source = ml() ? FindOne<IBalloonRiseViewSource>() : nullptr)
        SetRemainingTimer(source->EventEndTime(), Engine::BindTo(this, [this] {
                              BalloonRisePopup::QueueEventEndPopup(*this);
                              HideView();
                          }));
    // Activated last, so the widget appears with its content already filled; this happens even
    // when no source was found.
    gameObject()->SetActive(true);
}

void BalloonRiseProgressView::HideView() { gameObject()->SetActive(false); }

void BalloonRiseProgressView::UpdateView() {
    const auto* source = ml() ? FindOne<IBalloonRiseViewSource>() : nullptr;
    if (!source) return;
    const std::vector<RoadMilestone> road = source->Milestones();
    // A last claimed level of 0 gives level 1, and 2 gives level 3. The result points into road,
    // so road must outlive it.
    const RoadMilestone* next = IBalloonRiseViewSource::MilestoneOf(road, source->LastClaimedMilestoneLevel() + 1);
    // Every milestone is paid: the widget keeps what it last showed.
    if (!next) return;
    for (std::size_t i = 0; i < rewardViews.size(); ++i) {
        UI::RewardItemView* view = rewardViews[i].get();
        if (!view) continue;
        if (i < next->rewards.size()) {
            view->gameObject()->SetActive(true);
            view->Init(next->rewards[i]);
        } else {
            view->gameObject()->SetActive(false);
        }
    }
    // With 80 applied and 30 pending, a milestone at 100 reads "110/100" and counts as reached.
    const std::int32_t points = source->ProgressPoint() + source->RemainingPointToAdd();
    if (UI::FillBar* bar = _progressFillBar.get())
        bar->SetFillValue(static_cast<float>(points), static_cast<float>(next->value));
    if (Engine::Text* label = _progressText.get())
        label->SetText(Engine::Culture::FormatInteger(points) + "/" + Engine::Culture::FormatInteger(next->value));
    // The button and glow are switched on once; while the button is showing, further updates leave
    // both alone.
    if (points < next->value) {
        if (_goButton) _goButton->SetActive(false);
        if (_glowImageGO) _glowImageGO->SetActive(false);
    } else if (!IsGoButtonShown()) {
        if (_goButton) _goButton->SetActive(true);
        if (_glowImageGO) _glowImageGO->SetActive(true);
    }
}

void BalloonRiseProgressView::SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action) {
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get()) clock->SetEndTime(endTime, std::move(action));
}

void BalloonRiseProgressView::OnProgressBarClick() { BalloonRisePopup::OpenFrom(*this, true); }

}  // namespace Orvyn::Events::BalloonRise
