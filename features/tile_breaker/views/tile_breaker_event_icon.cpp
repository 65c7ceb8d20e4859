/*
 * Runs the map screen's event button: its countdown, its hammer badge and what a tap opens.
 * SetIcon aims the clock at the event's end while it runs and at its start otherwise; when the
 * start is reached it calls itself again to switch over. The hammer count follows the manager's
 * signal between OnEnable and OnDisable.
 */
#include "features/tile_breaker/views/tile_breaker_event_icon.h"

#include <string>

#include "engine/core/bind_to.h"
#include "features/tile_breaker/i_tile_breaker_views.h"
#include "features/tile_breaker/tile_breaker_manager.h"
#include "features/tile_breaker/views/tile_breaker_views.h"

namespace Orvyn::Feature::TileBreaker {

void TileBreakerEventIcon::OnEnable() {
    auto* manager = FindOne<TileBreakerManager>();
    if (!manager) return;
    if (!listening_)
        listening_ = manager->onHammerTokenCountChange.Add(gameObject(), [this](std::int32_t count) { SetHammerText(count); });
    // Changes made while the icon was disabled were not heard, so the count is read once here.
    SetHammerText(manager->GetHammerCount());
}

void TileBreakerEventIcon::OnDisable() {
    if (auto* manager = FindOne<TileBreakerManager>(); manager && listening_) manager->onHammerTokenCountChange.Remove(listening_);
    listening_ = 0;
}

void TileBreakerEventIcon::ShowButton() {
    gameObject()->SetActive(true);
    SetIcon();
}

void TileBreakerEventIcon::HideButton() { gameObject()->SetActive(false); }

void TileBreakerEventIcon::SetIcon() {
    auto* manager = FindOne<TileBreakerManager>();
    if (!manager || !_remainingTimerClock || !manager->tileBreakerEventDataSO) return;
    if (manager->IsEventRunning()) {
        _remainingTimerClock->SetEndTime(manager->GetCurrentEventEndDate(), nullptr);
    } else {
        // At the start date Init runs before SetIcon, so the manager can take up the event first
        // and SetIcon then finds it running and sets the end date.
        _remainingTimerClock->SetEndTime(manager->tileBreakerEventDataSO->eventStartDate, Engine::BindTo(this, [this] {
                                             if (auto* again = FindOne<TileBreakerManager>()) again->Init();
                                             SetIcon();
                                         }));
    }
    _remainingTimerClock->StartTimer();
    SetHammerText(manager->GetHammerCount());
}

void TileBreakerEventIcon::SetHammerText(std::int32_t count) {
    const auto* manager = FindOne<TileBreakerManager>();
    if (_hammerCountText) _hammerCountText->SetText(std::to_string(count));
    // The text is set in any case, but the badge stays off before the start even when hammers are
    // held.
    if (_hammerBadge) _hammerBadge->SetActive(count > 0 && manager && manager->IsEventRunning());
}

void TileBreakerEventIcon::OnButtonClick() {
    auto* manager = FindOne<TileBreakerManager>();
    auto* views = FindOne<TileBreakerViews>();
    if (!manager || !views) return;
    // The announcement is tested first; with neither an announcement due nor a record to play, the
    // tap does nothing.
    if (manager->CanAnnouncement())
        views->ShowAnnouncementView();
    else if (manager->Record())
        views->ShowGamePlayView(nullptr);
}

}  // namespace Orvyn::Feature::TileBreaker
