#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input_injector.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "features/leaderboard/leaderboard_scene.h"
#include "features/leaderboard/views/leaderboard_feedback.h"
#include "features/leaderboard/views/leaderboard_meta_icon.h"
#include "features/leaderboard/views/leaderboard_prefabs.h"
#include "features/leaderboard/views/leaderboard_rank_view.h"
#include "features/leaderboard/views/leaderboard_reward_tool_tip_ui.h"
#include "features/leaderboard/views/leaderboard_view.h"
#include "features/leaderboard/views/rank_move_timings.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/gift_box/i_top_view.h"

namespace {

using namespace LeaderboardScene;

// The home screen's top bar as the rank reward view raises it: the layer and what it shows.
class FakeTopBar : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::UI::ITopView {
public:
    int layer = 0;
    bool clickable = true;
    bool plus = true;
    void ShowTopBar(std::function<void()>) override {}
    void HideTopBar(std::function<void()>) override {}
    void SetTopBarButtons(bool, bool, bool, bool, bool) override {}
    void SetTopBarPlusButtons(bool energy, bool, bool, bool) override { plus = energy; }
    void SetCanvasLayer(int value, bool isClickable) override {
        layer = value;
        clickable = isClickable;
    }
    void ResetCanvasLayer() override {
        layer = 0;
        clickable = true;
    }
};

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
    auto* barObject = Engine::GameObject::Create("TopBar");
    auto* bar = barObject->AddComponent<FakeTopBar>();
    Orvyn::Foundation::BehaviourReferenceCache::CacheBehaviours(barObject, true);
    std::int32_t taps = 0;
    rankView->RegisterTapToClaimAction([&] { ++taps; });
    rankView->ShowView(7, {RewardData("Gem", 5), RewardData("Coin", 10), RewardData("Energy", 3)});
    // Rank 7 shows the last medal.
    EXPECT_TRUE(rankView->_rankList[2]->activeSelf());
    EXPECT_FALSE(rankView->_rankList[0]->activeSelf());
    EXPECT_EQ(bar->layer, 0);
    rankView->OnTapToClaim();
    rankView->OnTapToClaim();
    EXPECT_EQ(taps, 1);
    // The counters stand over the view while the rewards fly to them, without plus buttons.
    EXPECT_EQ(bar->layer, rankView->_canvas->sortingOrder() + 1);
    EXPECT_FALSE(bar->clickable);
    EXPECT_FALSE(bar->plus);
    Frames(2.9, 0.05);
    EXPECT_TRUE(rankView->IsActive());
    Frames(0.3, 0.05);
    EXPECT_FALSE(rankView->IsActive());
    EXPECT_EQ(bar->layer, 0) << "the bar went back under the popups";
    EXPECT_TRUE(bar->plus);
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

// With gifts on, a rank's gift box shows what the rank pays in the screen's one tooltip, beside
// that box and within the viewport; another box moves it, a second tap on the same box or the
// next touch elsewhere closes it. With gifts off the box opens nothing; a rank without rewards
// has no box.
TEST_F(LeaderboardViewTest, AGiftBoxShowsWhatItsRankPaysBesideItUntilTheNextTouch) {
    asset->defaultGiftSprite = "leaderboard/gift";
    StartWithViews();
    Running(TenWithUserAt(5, 40), false, 7, true);
    screen->ShowView();
    Frames(3.0, 0.05);
    LeaderBoardRewardToolTipUI* tip = screen->rewardToolTip.get();
    ASSERT_NE(tip, nullptr);
    PlayerBar* first = screen->playerBarList[0].get();
    PlayerBar* second = screen->playerBarList[1].get();
    EXPECT_TRUE(first->_rewardGiftBoxImage->gameObject()->activeSelf());
    EXPECT_FALSE(screen->playerBarList[2]->_rewardGiftBoxImage->gameObject()->activeSelf()) << "rank 3 pays nothing";

    auto shown = [&] {
        std::vector<std::string> out;
        for (const auto& view : tip->_rewardItemViews) {
            auto* item = dynamic_cast<Orvyn::UI::RewardItemView*>(view.get());
            if (item && item->gameObject()->activeSelf()) out.push_back(item->_rewardText->text());
        }
        return out;
    };
    // The tooltip's box and the gift box's, in the viewport's space.
    auto box = [&](const Engine::RectTransform* rect) {
        float lo = 1e9f, hi = -1e9f;
        for (const auto& corner : rect->GetWorldCorners()) {
            const float y = screen->viewPort->transform()->InverseTransformPoint(corner).y;
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        return std::pair{lo, hi};
    };
    auto tipRect = [&] { return dynamic_cast<Engine::RectTransform*>(tip->transform()); };
    auto giftRect = [](PlayerBar* bar) { return dynamic_cast<Engine::RectTransform*>(bar->_rewardGiftBoxImage->transform()); };
    const auto port = screen->viewPort->rect();

    first->OnGiftBoxClick();
    Frames(0.1, 0.05);
    ASSERT_TRUE(tip->IsShown());
    EXPECT_EQ(tip->Owner(), first);
    EXPECT_EQ(shown(), (std::vector<std::string>{"x50", "x100"}));
    EXPECT_EQ(tip->Rows(), 1u);
    // The first bar stands at the viewport's top: the tooltip goes under its box, inside the viewport.
    EXPECT_LE(box(tipRect()).second, box(giftRect(first)).first);
    EXPECT_GE(box(tipRect()).first, port.yMin());

    second->OnGiftBoxClick();
    Frames(0.1, 0.05);
    EXPECT_EQ(tip->Owner(), second);
    EXPECT_EQ(shown(), (std::vector<std::string>{"x20"}));
    second->OnGiftBoxClick();
    Frames(0.5, 0.05);
    EXPECT_FALSE(tip->IsShown()) << "a second tap on the same box closes it";

    // Lower down the list it stands over its box; any later touch closes it.
    PlayerBar* low = screen->playerBarList[8].get();
    tip->ToggleFor(low, giftRect(low), {RewardData("Gem", 1)});
    Frames(0.1, 0.05);
    ASSERT_TRUE(tip->IsShown());
    EXPECT_GE(box(tipRect()).first, box(giftRect(low)).second);
    EXPECT_LE(box(tipRect()).second, port.yMax());
    Engine::InputInjector::Tap({20, 20});
    Frames(0.5, 0.05);
    EXPECT_FALSE(tip->IsShown());

    // Five rewards make two rows, three and two; the views of the rows are the rewards in order.
    tip->SetReward({RewardData("Gem", 1), RewardData("Coin", 2), RewardData("Energy", 3), RewardData("Gem", 4),
                    RewardData("Coin", 5)});
    EXPECT_EQ(tip->Rows(), 2u);
    EXPECT_EQ(tip->rowOne->childCount(), 3);
    EXPECT_EQ(tip->rowTwo->childCount(), 2);
    tip->SetReward({RewardData("Gem", 1), RewardData("Coin", 2), RewardData("Energy", 3), RewardData("Gem", 4)});
    EXPECT_EQ(tip->Rows(), 1u);
    EXPECT_EQ(tip->rowOne->childCount(), 4);
    EXPECT_EQ(tip->rowTwo->childCount(), 0);

    // With gifts off the boxes still show and open nothing.
    Running(TenWithUserAt(8, 5));
    screen->HideView();
    screen->ShowView();
    Frames(3.0, 0.05);
    EXPECT_TRUE(screen->playerBarList[0]->_rewardGiftBoxImage->gameObject()->activeSelf());
    screen->playerBarList[0]->OnGiftBoxClick();
    Frames(0.1, 0.05);
    EXPECT_FALSE(tip->IsShown());
}

// The map's button shines a second after it shows and every three seconds after a sweep while
// it shows, again a second after it shows anew; the board's button has no shine.
TEST_F(LeaderboardViewTest, TheMapsButtonShinesASecondAfterItShowsThenEveryThreeSeconds) {
    StartWithViews();
    auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    LeaderBoardMetaIcon* map = LeaderboardPrefabs::BuildButton(canvas->transform(), false);
    LeaderBoardMetaIcon* board = LeaderboardPrefabs::BuildButton(canvas->transform(), true);
    EXPECT_FALSE(board->shineEffect);
    ASSERT_TRUE(map->shineEffect);
    Engine::GameObject* stripe = map->shineEffect->gameObject();
    map->button->SetActive(true);
    struct Step {
        double after;
        bool shining;
    } const steps[] = {{0.9, false}, {0.3, true}, {0.4, false}, {2.7, false}, {0.4, true}, {0.6, false}};
    double at = 0;
    for (const Step& s : steps) {
        Frames(s.after, 0.05);
        at += s.after;
        EXPECT_EQ(stripe->activeSelf(), s.shining) << "at " << at << " s";
        if (s.shining) {
            EXPECT_GT(map->shineEffect->anchoredPosition().x, -100.0f) << "the stripe is on its way across";
        }
    }
    // Hidden and shown again, the first sweep waits its second again.
    map->button->SetActive(false);
    map->button->SetActive(true);
    Frames(0.5, 0.05);
    EXPECT_FALSE(stripe->activeSelf());
    Frames(0.7, 0.05);
    EXPECT_TRUE(stripe->activeSelf());
}
