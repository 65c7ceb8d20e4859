#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "contracts/tutorial/i_leaderboard_tutorial_screen.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "features/leaderboard/views/leaderboard_reward_tool_tip_ui.h"
#include "features/leaderboard/views/player_bar.h"
#include "features/leaderboard/views/rank_move_timings.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::NewLeaderBoard {

class TsSdkLBManager;

// The leaderboard screen: a scrolling list of one bar per competitor in rank order, the player's
// own styled apart and the leader's golden, a countdown to the end, and two fixed copies of the
// player's bar at the viewport's top and bottom edges, one of which shows while the player's own
// bar is scrolled out of sight. The bars in sight slide in at each opening. Each opening shows the player's progress
// since the last look: the bar starts at the old place with the old score, grows, slides to the
// new place while the bars in between step aside, shrinks back with a glow, and score and rank
// count up. Then the end flow takes over when a reward is due, else the info tutorial starts
// once, its hand on the info button. The back button leaves it open.
class LeaderBoardView : public UI::BaseView, public CoreGame::ILeaderboardTutorialScreen {
public:
    // The place of bar i is kFirstBarY - i * kBarStep in the container.
    static constexpr float kFirstBarY = -70.0f;
    static constexpr float kBarStep = 118.0f;
    static constexpr float kBarHeight = 108.0f;
    static constexpr float kBarWidth = 920.0f;
    // The slide-in: each bar in sight from one bar width to the left, the next a little later.
    static constexpr float kSlideInTime = 0.35f;
    static constexpr float kSlideInGap = 0.01f;
    // How often the fixed copies are checked, and how far past the top edge the player's bar
    // goes before the top copy shows.
    static constexpr float kFixedBarCheck = 0.1f;
    float fixedBarTriggerPadding = 20.0f;

    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::RectTransform> viewPort;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<PlayerBar> topPlayerBar;
    Engine::Ref<PlayerBar> bottomPlayerBar;
    // The last child of the list, one bar high, active while the bottom copy shows: the list
    // then scrolls that much further, so that its last bars are not left under the copy.
    Engine::Ref<Engine::GameObject> spaceObject;
    Engine::Ref<CoreGame::RemainingTimerClock> remainingTimerClock;
    Engine::Ref<UI::BaseView> infoView;
    Engine::Ref<Engine::Transform> infoButton;
    Engine::Ref<Engine::GameObject> tapBlocker;
    // What a gift box holds, shown over the list on its tap.
    Engine::Ref<LeaderBoardRewardToolTipUI> rewardToolTip;
    // Makes a bar under the container (the bar template).
    std::function<PlayerBar*(Engine::Transform*)> barTemplate;
    std::vector<Engine::Ref<PlayerBar>> playerBarList;
    RankMoveTimings timings;

    // What the last opening planned (tests and the walks read it).
    struct Move {
        std::int32_t oldPlace = -1;
        std::int32_t newPlace = 0;
        std::int32_t bars = 0;
        std::int32_t oldScore = 0;
        bool moves = false;
    };

    void ShowView() override;
    void HideView() override;
    void Update() override;
    void OnBack() override {}
    void OnInfoButtonClick();
    void OnCloseButtonClick() override;

    // ILeaderboardTutorialScreen
    Engine::Transform* TutorialTarget() const override;
    void OnTutorialTap() override { OnInfoButtonClick(); }

    const Move& LastMove() const { return move_; }
    PlayerBar* LocalBar() const { return localBar_.get(); }
    bool IsAnimating() const { return animating_; }
    static float SlotY(std::int32_t index) { return kFirstBarY - kBarStep * static_cast<float>(index); }
    // Which fixed copy shows: the player's bar above the viewport brings the top one, below it
    // the bottom one; neither while it is in sight or without a player's bar.
    enum class FixedBar { None, Top, Bottom };
    FixedBar ShownFixedBar() const { return fixedShown_; }
    void HideFixedRankBar();
    // Whether the bar's rectangle meets the viewport's (its content scrolled as it is now).
    bool IsBarInViewport(const PlayerBar* bar) const;

private:
    TsSdkLBManager* Manager() const;
    void SetAllPlayers();
    void StartMove();
    void FinishMove();
    void CountScore(float delay, float duration);
    void CountRank(float delay, float duration);
    void OnAfterAnimationComplete();
    void KillAll();
    void SetFixedBars(std::int32_t rank, const LBPlayerData& row, bool local);
    void PlayerBarsInAnimation();
    float ContentY() const;
    void SetContentY(float y);
    // The content's offset that centres the place in the viewport, within the scroll's range.
    float CentredOn(std::int32_t index) const;
    float ViewportHeight() const;
    // The content's height: every bar with a margin under the last, the spacer while it shows,
    // and at least the viewport.
    void FitContent();
    // The bars' order among the list's children as order_ has it, the spacer last.
    void OrderChildren();

    Move move_;
    FixedBar fixedShown_ = FixedBar::None;
    float sinceFixedCheck_ = 0.0f;
    Engine::Ref<PlayerBar> localBar_;
    std::int32_t rows_ = 0;
    std::vector<Engine::Ref<PlayerBar>> order_;
    bool animating_ = false;
    std::vector<Engine::TweenHandle> tweens_;
};

}  // namespace Orvyn::Feature::NewLeaderBoard
