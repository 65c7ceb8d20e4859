/*
 * Shows and hides the small event popups, with the kind field deciding what each step does: an
 * announcement has its clock set before the base view shows, and a join starts the leaderboard
 * from its button.
 */
#include "features/leaderboard/views/leaderboard_event_popup.h"

#include "engine/scene/game_object.h"
#include "features/leaderboard/ts_sdk_lb_manager.h"

namespace Orvyn::Feature::NewLeaderBoard {

void LeaderBoardEventPopup::ShowView() {
    const TsSdkLBManager* manager = FindOne<TsSdkLBManager>();
    if (kind == Kind::Announcement && manager)
        if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get())
            clock->SetEndTime(manager->GetLeaderboardReadyStartTime(), nullptr);
    // Only the join can be put off: its button stays on the map.
    if (Engine::GameObject* close = _CloseButtonGO.get()) close->SetActive(kind == Kind::Join);
    UI::BaseView::ShowView();
}

void LeaderBoardEventPopup::HideView() {
    // Hiding an inactive popup ends here, before the base hide runs.
    if (!IsActive()) return;
    UI::BaseView::HideView();
}

void LeaderBoardEventPopup::OnButtonClick() {
    HideView();
    if (kind != Kind::Join) return;
    if (auto* manager = FindOne<TsSdkLBManager>()) manager->StartLeaderboard();
}

}  // namespace Orvyn::Feature::NewLeaderBoard
