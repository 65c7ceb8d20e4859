/*
 * Turns the leaderboard's status into what the button displays and what a tap opens. ShowButton
 * asks the manager for the status, sets the clock and the rank, and only then activates the
 * button. OnClick asks again, since the status may have changed after the button was drawn. Apart
 * from these, OnEnable and Update run the shine with two timers.
 */
#include "features/leaderboard/views/leaderboard_meta_icon.h"

#include <algorithm>

#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "features/leaderboard/i_leaderboard_scene.h"
#include "features/leaderboard/i_leaderboard_views.h"
#include "features/leaderboard/ts_sdk_lb_manager.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::NewLeaderBoard {

void LeaderBoardMetaIcon::SetActive(bool active) {
    if (active) ShowButton();
    else HideButton();
}

void LeaderBoardMetaIcon::ShowButton() {
    const TsSdkLBManager* manager = FindOne<TsSdkLBManager>();
    // Without a manager there is no status to show, and the button keeps its present state.
    if (!manager) return;
    const LBStatus status = manager->GetLeaderboardStatus();
    CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get();
    // For the statuses with no countdown: what an earlier status left on the clock is reset and
    // stopped before the fixed text is set.
    const auto fixed = [&](const char* text) {
        if (!clock) return;
        clock->ResetTimer();
        clock->StopTimer();
        clock->SetTimerEndText(text);
    };
    switch (status) {
        case LBStatus::Running:
            if (clock) clock->SetEndTime(manager->GetLeaderboardEndTime(), nullptr);
            break;
        case LBStatus::ReadyToStart: fixed("Started"); break;
        case LBStatus::Announced:
            // The board's button exists only from the opening on.
            if (onBoard) {
                // Returns instead of breaking, because the lines after the switch would activate
                // the button again.
                HideButton();
                return;
            }
            if (clock) clock->SetEndTime(manager->GetLeaderboardReadyStartTime(), nullptr);
            break;
        case LBStatus::Ended: fixed("Finished"); break;
        case LBStatus::None:
        case LBStatus::Expired:
            if (onBoard) {
                HideButton();
                return;
            }
            fixed("Finished");
            break;
    }
    if (Engine::Text* rank = _playerRankText.get()) rank->SetText(std::to_string(manager->GetUserRankOrDefault(1)));
    if (Engine::GameObject* b = button.get()) b->SetActive(true);
}

void LeaderBoardMetaIcon::OnEnable() {
    // Each enabling starts the first wait anew, so a sweep cut short by hiding does not resume
    // halfway.
    shineWait_ = kShineFirst;
    shineAt_ = -1.0f;
    if (Engine::RectTransform* shine = shineEffect.get()) shine->gameObject()->SetActive(false);
}

void LeaderBoardMetaIcon::Update() {
    Engine::RectTransform* shine = shineEffect.get();
    if (!shine) return;
    const float dt = Engine::Time::unscaledDeltaTime();
    // A negative shineAt_ means waiting, zero or more means sweeping.
    if (shineAt_ < 0) {
        shineWait_ -= dt;
        if (shineWait_ > 0) return;
        shineAt_ = 0;
        shine->gameObject()->SetActive(true);
    } else {
        shineAt_ += dt;
    }
    // The stripe crosses from beyond the left edge to beyond the right one.
    const auto* holder = dynamic_cast<const Engine::RectTransform*>(shine->parent());
    // Holder and stripe widths together give the path of the stripe's centre. A holder of 150 and
    // a stripe of 44 make 194, so the centre goes from -97 through 0 at half time to 97.
    const float width = (holder ? holder->rect().width : 150.0f) + shine->sizeDelta().x;
    // Capped, so a long frame still ends the sweep exactly at the right end.
    const float progress = std::min(shineAt_ / kShineSweep, 1.0f);
    shine->SetAnchoredPosition({-width / 2 + width * progress, 0.0f});
    if (progress < 1.0f) return;
    shine->gameObject()->SetActive(false);
    shineAt_ = -1.0f;
    // Counted from the end of a sweep, so sweeps start about 3.0 + 0.5 = 3.5 seconds apart.
    shineWait_ = kShineEvery;
}

void LeaderBoardMetaIcon::HideButton() {
    if (Engine::GameObject* b = button.get()) b->SetActive(false);
}

void LeaderBoardMetaIcon::OnClick() {
    TsSdkLBManager* manager = FindOne<TsSdkLBManager>();
    ILeaderBoardViews* views = FindOne<ILeaderBoardViews>();
    if (!manager || !views) return;
    if (auto* scene = FindOne<ILeaderboardScene>()) scene->ReportPopupOpen(false);
    switch (manager->GetLeaderboardStatus()) {
        case LBStatus::Announced:
            if (onBoard) HideButton();
            else if (UI::BaseView* popup = views->AnnouncementPopup()) popup->ShowView();
            break;
        case LBStatus::ReadyToStart:
            if (UI::BaseView* popup = views->JoinPopup()) popup->ShowView();
            break;
        case LBStatus::Ended:
            // With no reward to grant, the end popup takes the place of the screen, and the end
            // flow completes after the popup hides. The action looks the manager up again, since
            // the popup may stay open for long.
            if (!manager->CanGrantReward()) {
                if (UI::BaseView* popup = views->EndPopup()) {
                    popup->RegisterAfterHideFXAction(Engine::BindTo(this, [this] {
                        if (auto* m = FindOne<TsSdkLBManager>()) m->OnLeaderboardEndFlowCompletedInGame(false);
                    }));
                    popup->ShowView();
                }
                break;
            }
            views->ShowScreen();
            break;
        case LBStatus::Running: views->ShowScreen(); break;
        case LBStatus::None:
        case LBStatus::Expired:
            if (onBoard) HideButton();
            break;
    }
}

}  // namespace Orvyn::Feature::NewLeaderBoard
