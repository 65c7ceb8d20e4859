#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "features/leaderboard/leaderboard_scene.h"
#include "features/leaderboard/views/leaderboard_feedback.h"
#include "features/leaderboard/views/leaderboard_prefabs.h"
#include "features/leaderboard/views/leaderboard_rank_view.h"
#include "features/leaderboard/views/leaderboard_view.h"
#include "features/leaderboard/views/rank_move_timings.h"

namespace {

using namespace LeaderboardScene;

// The screen and its parts over the manager's scene.
class LeaderboardViewTest : public LeaderboardSceneTest {
protected:
    LeaderBoardView* screen = nullptr;
    LeaderBoardRankView* rankView = nullptr;

    void StartWithViews() {
        Start();
        auto* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* root = LeaderboardPrefabs::BuildUIRoot(canvas->transform());
        screen = root->GetComponentInChildren<LeaderBoardView>(true);
        rankView = root->GetComponentInChildren<LeaderBoardRankView>(true);
        // Made after the scan: registered as a maker placed late registers them.
        Orvyn::Foundation::BehaviourReferenceCache::CacheBehaviours(root, true);
    }
    // Ten players, the user at the zero-based place given, with the score given.
    static LeaderboardStandings TenWithUserAt(std::int32_t place, std::int32_t score) {
        LeaderboardStandings rows;
        for (std::int32_t i = 0, bot = 0; i < 10; ++i) {
            if (i == place) rows.push_back({"user", score});
            else rows.push_back({"b" + std::to_string(bot++), 100 - 10 * i});
        }
        return rows;
    }
    // Twenty players, more than the viewport holds, the user at the zero-based place given.
    static LeaderboardStandings TwentyWithUserAt(std::int32_t place) {
        LeaderboardStandings rows;
        for (std::int32_t i = 0, bot = 0; i < 20; ++i) {
            if (i == place) rows.push_back({"user", 200 - 10 * i});
            else rows.push_back({"b" + std::to_string(bot++), 200 - 10 * i});
        }
        return rows;
    }
    void ScrollTo(float contentY) {
        auto* content = dynamic_cast<Engine::RectTransform*>(screen->container.get());
        content->SetAnchoredPosition({content->anchoredPosition().x, contentY});
        screen->HideFixedRankBar();
    }
    static float X(PlayerBar* bar) { return bar->transform()->localPosition().x; }
    static float Y(PlayerBar* bar) { return dynamic_cast<Engine::RectTransform*>(bar->transform())->anchoredPosition().y; }
};

TEST(RankMoveTimingsTest, FromPlaceFiveToPlaceTwoWithTenBars) {
    const RankMoveTimings t;
    EXPECT_FLOAT_EQ(t.MoveDuration(5, 2, 10), 0.25f);  // max(0.25, 0.5 * 3 / 10)
    EXPECT_FLOAT_EQ(t.StepDuration(10), 0.05f);
    EXPECT_FLOAT_EQ(t.ScoreCountDelay(5, 2), 0.7f);
    EXPECT_FLOAT_EQ(t.RankCountDelay(10), 0.75f);
    EXPECT_FLOAT_EQ(t.ScoreCountDuration(5, 2, 10), 0.15f);
    EXPECT_FLOAT_EQ(t.ShrinkDuration(), 0.4f);
    // No move: the score counts after the start delay, over a second.
    EXPECT_FALSE(t.Moves(-1, 2));
    EXPECT_FLOAT_EQ(t.ScoreCountDelay(2, 2), 0.5f);
    EXPECT_FLOAT_EQ(t.ScoreCountDuration(2, 2, 10), 1.0f);
    EXPECT_FLOAT_EQ(t.MoveDuration(9, 0, 10), 0.45f);
}

TEST_F(LeaderboardViewTest, TheBarMovesFromPlaceFiveToPlaceTwoWhileTheBarsBetweenStepDown) {
    StartWithViews();
    Running(TenWithUserAt(5, 40));
    Running(TenWithUserAt(2, 85));
    screen->ShowView();
    ASSERT_TRUE(screen->LastMove().moves);
    EXPECT_EQ(screen->LastMove().oldPlace, 5);
    EXPECT_EQ(screen->LastMove().newPlace, 2);
    EXPECT_EQ(screen->LastMove().bars, 10);
    PlayerBar* local = screen->LocalBar();
    ASSERT_NE(local, nullptr);
    // Drawn at the old place with the old score and rank.
    EXPECT_FLOAT_EQ(Y(local), LeaderBoardView::SlotY(5));
    EXPECT_EQ(local->_statisticValueText->text(), "40");
    EXPECT_EQ(local->_playerRankText->text(), "6");
    PlayerBar* third = screen->playerBarList[3].get();  // rank 4 now, stood at place 2 before
    EXPECT_FLOAT_EQ(Y(third), LeaderBoardView::SlotY(2));

    Frames(0.65, 0.05);
    EXPECT_EQ(local->_statisticValueText->text(), "40");  // the score count starts at 0.7 s
    EXPECT_EQ(local->_playerRankText->text(), "6");
    // While it moves the player's bar draws over the others: after every bar among the children.
    for (const auto& bar : screen->playerBarList)
        if (bar.get() != local) {
            EXPECT_GT(local->transform()->GetSiblingIndex(), bar->transform()->GetSiblingIndex());
        }
    Frames(3.0, 0.05);
    EXPECT_FALSE(screen->IsAnimating());
    EXPECT_FLOAT_EQ(Y(local), LeaderBoardView::SlotY(2));
    EXPECT_EQ(local->_playerRankText->text(), "3");
    EXPECT_EQ(local->_statisticValueText->text(), "85");
    EXPECT_FLOAT_EQ(Y(third), LeaderBoardView::SlotY(3));
    EXPECT_TRUE(local->GlowEffectGO->activeSelf());
    // Then it stands among the children at its new place again, the spacer last.
    EXPECT_EQ(local->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(third->transform()->GetSiblingIndex(), 3);
    EXPECT_EQ(screen->spaceObject->transform()->GetSiblingIndex(), screen->container->childCount() - 1);
    // The move is recorded: the next opening does not move again.
    EXPECT_FALSE(manager->PendingPlan());
    screen->HideView();
    screen->ShowView();
    EXPECT_FALSE(screen->LastMove().moves);
}

TEST_F(LeaderboardViewTest, TheClaimGrantsOnceAndTheViewHidesThreeSecondsAfterTheTapOfThreeRewards) {
    StartWithViews();
    std::int32_t taps = 0;
    rankView->RegisterTapToClaimAction([&] { ++taps; });
    rankView->ShowView(7, {RewardData("Gem", 5), RewardData("Coin", 10), RewardData("Energy", 3)});
    // Rank 7 shows the last medal.
    EXPECT_TRUE(rankView->_rankList[2]->activeSelf());
    EXPECT_FALSE(rankView->_rankList[0]->activeSelf());
    rankView->OnTapToClaim();
    rankView->OnTapToClaim();
    EXPECT_EQ(taps, 1);
    Frames(2.9, 0.05);
    EXPECT_TRUE(rankView->IsActive());
    Frames(0.3, 0.05);
    EXPECT_FALSE(rankView->IsActive());
    EXPECT_EQ(LeaderBoardRankView::FirstRowCount(5), 3u);
    EXPECT_EQ(LeaderBoardRankView::FirstRowCount(4), 4u);
}

TEST_F(LeaderboardViewTest, TheOrderFeedbackPlaysOnlyWhileALeaderboardRuns) {
    StartWithViews();
    auto* card = Engine::GameObject::CreateWith<Engine::RectTransform>("Card");
    LeaderBoardFeedback* feedback = LeaderboardPrefabs::BuildFeedback(card->transform());
    Orvyn::Foundation::BehaviourReferenceCache::CacheBehaviours(card, true);
    feedback->PlayFeedbackAnimation();
    EXPECT_EQ(feedback->Plays(), 0);
    Running(TenWithUserAt(2, 85));
    feedback->PlayFeedbackAnimation();
    Frames(0.5, 0.05);
    // A second serve restarts it.
    feedback->PlayFeedbackAnimation();
    EXPECT_EQ(feedback->Plays(), 2);
    Frames(2.0, 0.05);
    EXPECT_FALSE(feedback->IsPlaying());
    EXPECT_FALSE(feedback->gameObject()->activeSelf());
}

}  // namespace

// The fixed copies stand for the player's bar while it is scrolled out of sight: the top one
// once it is more than the padding above the viewport, the bottom one once it reaches the bottom.
TEST_F(LeaderboardViewTest, AFixedCopyOfThePlayersBarShowsWhileTheBarIsScrolledOutOfSight) {
    using Fixed = LeaderBoardView::FixedBar;
    StartWithViews();
    struct Case {
        std::int32_t place;
        float contentY;
        Fixed shown;
    } const cases[] = {
        {15, 0.0f, Fixed::Bottom},    // the list at its top, the player far below
        {15, 1000.0f, Fixed::None},   // scrolled down to the player
        {0, 30.0f, Fixed::None},      // the first bar's top 16 above the edge, within the padding
        {0, 300.0f, Fixed::Top},      // the first bar scrolled up past the top edge
    };
    for (const Case& c : cases) {
        Running(TwentyWithUserAt(c.place));
        screen->ShowView();
        Frames(3.0, 0.05);  // a change of place since the last look moves the bar first
        ScrollTo(c.contentY);
        EXPECT_EQ(screen->ShownFixedBar(), c.shown) << "place " << c.place << ", scrolled " << c.contentY;
        EXPECT_EQ(screen->topPlayerBar->gameObject()->activeSelf(), c.shown == Fixed::Top);
        EXPECT_EQ(screen->bottomPlayerBar->gameObject()->activeSelf(), c.shown == Fixed::Bottom);
        EXPECT_EQ(screen->bottomPlayerBar->_playerRankText->text(), std::to_string(c.place + 1)) << "the copy is the player's";
        screen->HideView();
    }
}

// While the bottom copy shows, the spacer under the last bar lets the list scroll one bar
// further, so that the last bars can stand clear of the copy; it stays the last child when an
// opening adds bars after it.
TEST_F(LeaderboardViewTest, TheSpacerUnderTheLastBarShowsWithTheBottomCopy) {
    StartWithViews();
    Running(TenWithUserAt(3, 70));
    screen->ShowView();
    Frames(3.0, 0.05);
    screen->HideView();
    Running(TwentyWithUserAt(15));
    screen->ShowView();
    Frames(3.0, 0.05);
    auto* content = dynamic_cast<Engine::RectTransform*>(screen->container.get());
    Engine::GameObject* space = screen->spaceObject.get();
    EXPECT_EQ(space->transform()->GetSiblingIndex(), screen->container->childCount() - 1);
    const float lastBottom = -LeaderBoardView::SlotY(19) + LeaderBoardView::kBarHeight / 2;

    ScrollTo(0.0f);
    ASSERT_EQ(screen->ShownFixedBar(), LeaderBoardView::FixedBar::Bottom);
    EXPECT_TRUE(space->activeSelf());
    // Scrolled to its end, the last bar's bottom edge stands above the copy's top edge.
    const float range = content->sizeDelta().y - screen->viewPort->rect().height;
    EXPECT_LE(lastBottom - range, screen->viewPort->rect().height - LeaderBoardView::kBarHeight);

    ScrollTo(1000.0f);
    EXPECT_EQ(screen->ShownFixedBar(), LeaderBoardView::FixedBar::None);
    EXPECT_FALSE(space->activeSelf());
    EXPECT_FLOAT_EQ(content->sizeDelta().y, lastBottom + 20.0f);
}

// An opening centres the list on the player's bar and slides the bars in sight in from the left;
// the bars out of sight stay put.
TEST_F(LeaderboardViewTest, TheOpeningCentresOnThePlayerAndSlidesInTheBarsInSight) {
    StartWithViews();
    Running(TwentyWithUserAt(15));
    screen->ShowView();
    EXPECT_EQ(screen->ShownFixedBar(), LeaderBoardView::FixedBar::None) << "the player's bar is in sight";
    PlayerBar* local = screen->LocalBar();
    PlayerBar* first = screen->playerBarList[0].get();
    EXPECT_TRUE(screen->IsBarInViewport(local));
    EXPECT_FALSE(screen->IsBarInViewport(first));
    EXPECT_FLOAT_EQ(X(local), -LeaderBoardView::kBarWidth);
    EXPECT_FLOAT_EQ(X(first), 0.0f);
    Frames(0.6, 0.05);
    EXPECT_FLOAT_EQ(X(local), 0.0f);
}
