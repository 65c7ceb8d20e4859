#pragma once

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/leaderboard/i_leaderboard_icon.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/reward_fx/i_flight_receivers.h"

namespace Orvyn::Feature::NewLeaderBoard {

// The leaderboard's button, on the map screen (meta) or on the merge board: by status a
// countdown to the end or to the opening, "Started" or "Finished", and the player's rank; a tap
// opens the popup of the status. The board's button exists from the opening on. The map's
// button draws the eye with a shine that sweeps over it a second after it shows, then every
// three seconds while it shows.
class LeaderBoardMetaIcon : public KestrunFramework::CustomBehaviour, public ILeaderBoardIcon, public UI::ILeaderBoardMetaIcon {
public:
    bool onBoard = false;
    Engine::Ref<Engine::GameObject> button;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::Text> _playerRankText;
    // The shine's stripe, under a mask of the button's shape; none on the board's button.
    Engine::Ref<Engine::RectTransform> shineEffect;
    static constexpr float kShineFirst = 1.0f;
    static constexpr float kShineEvery = 3.0f;
    static constexpr float kShineSweep = 0.5f;

    bool IsMetaIcon() const override { return !onBoard; }
    void SetActive(bool active) override;
    void ShowButton();
    void HideButton();
    void OnClick();
    Engine::Transform* IconTransform() const override { return button ? button->transform() : nullptr; }

    void OnEnable() override;
    // Moves the shine by hand, so that an idle frame makes nothing new.
    void Update() override;

private:
    // Seconds until the next sweep starts; during a sweep, its time so far.
    float shineWait_ = kShineFirst;
    float shineAt_ = -1.0f;
};

}  // namespace Orvyn::Feature::NewLeaderBoard
