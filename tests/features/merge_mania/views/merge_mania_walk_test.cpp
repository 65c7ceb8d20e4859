// Merge mania in the shipped game, by taps on what is drawn, on the walks' clock (Monday
// 2 March 2026, 09:30), inside the shipped schedule's window (Monday 00:00 for 144 hours): a
// player past the unlock level finds the event's bar at the top of the map with the hand of
// its tutorial on it, whose tap opens the play view, whose merge button opens the board; merges
// on the board wait as points until the map, where they fly into the bar and fill the first
// goal, whose reward is claimed into the top bar.

#include <gtest/gtest.h>

#include <string>

#include "features/merge_mania/merge_mania_event_handler.h"
#include "features/merge_mania/views/merge_mania_event_bar_view.h"
#include "features/merge_mania/views/merge_mania_event_play_view.h"
#include "gameflow/home/top_view.h"
#include "gameflow/home/top_view_counter_element.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/tutorial_walk.h"
#include "ui/reward_fx/fx_item_factory.h"

using namespace BoardWalk;
using Orvyn::CoreGame::TutorialManager;
using Orvyn::MetaGame::MergeMania::MergeManiaEventBarView;
using Orvyn::MetaGame::MergeMania::MergeManiaEventHandler;
using Orvyn::MetaGame::MergeMania::MergeManiaEventPlayView;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

// Past the shipped unlock level (3).
constexpr int kLevel = 4;
// Five pairs of small pizzas side by side on the board's second and third rows: five merges,
// ten points, the shipped first goal (10 points, 50 coins).
constexpr int kPairs = 5;
constexpr int RowOf(int pair) { return 1 + pair / 3; }
constexpr int ColumnOf(int pair) { return pair % 3 * 2; }

nlohmann::json PizzaPairs() {
    nlohmann::json cells = nlohmann::json::object();
    const auto pizza = [&](int cell) {
        cells[std::to_string(cell)] = {{"itemType", static_cast<int>(Orvyn::Persistence::ItemType::Simple)},
                                       {"data", nlohmann::json{{"itemId", "1_Pizza"}}.dump()}};
    };
    for (int pair = 0; pair < kPairs; ++pair) {
        pizza(RowOf(pair) * 10 + ColumnOf(pair));
        pizza(RowOf(pair) * 10 + ColumnOf(pair) + 1);
    }
    return cells;
}

class MergeManiaWalkTest : public BoardWalkTest {
protected:
    MergeManiaEventHandler* Handler() const { return View<MergeManiaEventHandler>(); }
    MergeManiaEventBarView* Bar() const { return View<MergeManiaEventBarView>(); }
    bool BarShown() const { return Bar() && Bar()->gameObject()->activeInHierarchy(); }
    std::string BarCount() const { return Bar()->progressText->text(); }
    Engine::GameObject* BarFace() const { return Bar()->barTransform()->GetChild(0)->gameObject(); }
    std::int32_t Pending() const {
        const auto* record = Handler()->EventProgressData();
        return record ? record->remainToAddProgress : -1;
    }
    // The text of the top bar's coin counter.
    std::string CoinCounter() const {
        auto* top = View<Orvyn::CoreGame::TopView>();
        if (!top) return "";
        for (auto* counter : top->GetComponentsInChildren<Orvyn::CoreGame::TopViewCounterElement>(true))
            if (counter->ShownRewardId() == "Coin") return counter->_amountText->text();
        return "";
    }
    // Some icon flies over the screen (the reward flights' factory has one drawn).
    bool InFlight() const {
        auto* fx = View<Orvyn::UI::FxItemFactory>();
        if (!fx) return false;
        for (Engine::Image* image : fx->GetComponentsInChildren<Engine::Image>(false))
            if (image->IsActive() && image->gameObject()->name() != "TapBlocker") return true;
        return false;
    }
    // The map as it stands once the start's popups have had their turn.
    void ToTheMapWithTheBar() {
        ReturningPlayer::SaveLevelAndBoard(kLevel, PizzaPairs());
        ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        ASSERT_NE(Handler(), nullptr);
        ASSERT_TRUE(StepUntil([&] { return BarShown(); }, 5.0)) << "the running window showed no bar";
    }
};

}  // namespace

TEST_F(MergeManiaWalkTest, TheEntryPointsTheTutorialAtTheBarWhoseTapOpensThePlayViewAndItsMergeButtonTheBoard) {
    mergeManiaTutorialSeen = false;
    ASSERT_NO_FATAL_FAILURE(ToTheMapWithTheBar());
    auto* tutorials = View<TutorialManager>();
    ASSERT_TRUE(StepUntil(
        [&] { return tutorials->IsTutorialRunning(TutorialType::MergeManiaEvent) && Drawn("HandImage"); }, 6.0))
        << "the entry did not bring the tutorial";
    EXPECT_TRUE(Handler()->EventProgressData()->isEventStart);
    EXPECT_EQ(BarCount(), "0/10");
    EXPECT_EQ(Bar()->rewardCountText->text(), "x50");
    Seconds(0.3);
    EXPECT_TRUE(TutorialWalk::ShownOver(BarFace()));
    TutorialWalk::Screenshot("merge_mania_bar");

    TutorialWalk::TapTarget(BarFace(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<MergeManiaEventPlayView>() && !Drawn("HandImage"); }, 3.0))
        << "the tap on the bar did not open the play view";
    EXPECT_EQ(TutorialWalk::SavedState(TutorialType::MergeManiaEvent), 2);
    Seconds(1);
    auto* play = View<MergeManiaEventPlayView>();
    EXPECT_EQ(play->progressText->text(), "0/10");
    EXPECT_EQ(play->currentRewardCountText->text(), "x50");
    EXPECT_EQ(play->finalRewardText->text(), "25") << "the last goal's 25 gems";
    ASSERT_TRUE(Drawn("MergeButton"));
    TutorialWalk::Screenshot("merge_mania_play_view");

    TapOn(ButtonUnder(play, "MergeButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Board() && Drawn("MapButton"); }, 6.0))
        << "the merge button did not open the board";
    EXPECT_FALSE(Shown<MergeManiaEventPlayView>());
}

TEST_F(MergeManiaWalkTest, MergesOnTheBoardFillTheBarOnTheMapAndTheReachedGoalIsClaimedIntoTheTopBar) {
    ASSERT_NO_FATAL_FAILURE(ToTheMapWithTheBar());
    ASSERT_TRUE(Drawn("BarButton"));
    EXPECT_EQ(BarCount(), "0/10");

    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    for (int pair = 0; pair < kPairs; ++pair) {
        DragCell(RowOf(pair), ColumnOf(pair), RowOf(pair), ColumnOf(pair) + 1);
        Seconds(1);
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    }
    EXPECT_EQ(Pending(), 2 * kPairs) << "each merge earns two points, which wait for the map";
    EXPECT_EQ(BarCount(), "0/10") << "the bar moved before the map";
    const long coins = Purse("Coin");
    ASSERT_NO_FATAL_FAILURE(LeaveTheBoard());

    // On the map the points fly into the bar, which counts up to the full goal; its claim comes.
    bool flew = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            flew = flew || InFlight();
            return Shown<Orvyn::UI::RewardCollectionPopup>();
        },
        10.0))
        << "the full goal brought no reward popup";
    EXPECT_TRUE(flew) << "no points flew into the bar";
    EXPECT_EQ(Pending(), 0);
    Seconds(1);
    TutorialWalk::Screenshot("merge_mania_goal_claim");
    TapOn(ButtonUnder(View<Orvyn::UI::RewardCollectionPopup>(), "TapToClaim"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<Orvyn::UI::RewardCollectionPopup>(); }, 5.0))
        << "the claim did not close the reward popup";
    ASSERT_TRUE(StepUntil([&] { return !InFlight(); }, 5.0));
    Seconds(1.5);
    EXPECT_EQ(Purse("Coin"), coins + 50);
    EXPECT_EQ(CoinCounter(), std::to_string(coins + 50)) << "the top bar does not show the claimed coins";
    // The bar has moved on to the second goal (30 points, 20 energy).
    EXPECT_EQ(BarCount(), "0/30");
    EXPECT_EQ(Bar()->rewardCountText->text(), "x20");
    const auto saved = BootScene::ReadGameData("MergeManiaDataManager");
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["currentRewardIndex"], 1);
    EXPECT_EQ((*saved)["lastClaimRewardIndex"], 1);
    TutorialWalk::Screenshot("merge_mania_next_goal");
}
