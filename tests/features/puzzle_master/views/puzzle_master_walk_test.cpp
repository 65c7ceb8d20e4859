// Puzzle master in the shipped game, by taps on what is drawn: the SDK stand-in starts the day
// (its shipped goals: 5, 10, 15 and 25 merges, the first worth 50 coins and 10 energy) at the
// first start; the map shows the event's button, the board its twin; merges on the board fill
// the first goal, whose button badge opens the goals popup (the first time with the explanation
// tutorial's hand on its info button, whose tap opens the explanation, once), where the goal's
// card is claimed into the purse and the claim reaches the SDK at once.

#include <gtest/gtest.h>

#include <string>

#include "engine/localisation/localisation.h"
#include "features/puzzle_master/puzzle_master_manager.h"
#include "features/puzzle_master/views/puzzle_master_button.h"
#include "features/puzzle_master/views/puzzle_master_main_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/sdk_wait.h"
#include "support/shipped_game/tutorial_walk.h"

using namespace BoardWalk;
using Orvyn::Feature::PuzzleMaster::PuzzleMasterButton;
using Orvyn::Feature::PuzzleMaster::PuzzleMasterGoalView;
using Orvyn::Feature::PuzzleMaster::PuzzleMasterMainView;
using Orvyn::Feature::PuzzleMaster::PuzzleMasterManager;
using Orvyn::Feature::PuzzleMaster::PuzzleMasterRewardView;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

constexpr int kLevel = 4;
// Five pairs of small pizzas: five merges, the shipped first goal.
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

bool Up(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
bool Up(const Engine::Component* component) { return component && Up(component->gameObject()); }
template <class T>
bool Up(const Engine::Ref<T>& ref) {
    return Up(ref.get());
}

class PuzzleMasterWalkTest : public BoardWalkTest {
protected:
    void SetUp() override {
        BoardWalkTest::SetUp();
        puzzleMasterOff = false;
    }
    PuzzleMasterManager* Manager() const { return View<PuzzleMasterManager>(); }
    PuzzleMasterButton* ButtonOf(bool onBoard) const {
        for (auto* button : MainRoot("HomeCanvas")->GetComponentsInChildren<PuzzleMasterButton>(true))
            if (button->onBoard == onBoard) return button;
        return nullptr;
    }
    static std::shared_ptr<Platform::Sdk::EmbeddedSdk> Sdk() {
        return std::dynamic_pointer_cast<Platform::Sdk::EmbeddedSdk>(Platform::Services::Sdk());
    }
};

}  // namespace

TEST_F(PuzzleMasterWalkTest, MergesFillTheFirstGoalWhoseCardIsClaimedFromThePopupIntoThePurse) {
    ReturningPlayer::SaveLevelAndBoard(kLevel, PizzaPairs());
    ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NE(Manager(), nullptr);
    PuzzleMasterButton* map = ButtonOf(false);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(ShippedGame::StepUntilTheSdkHasAnswered([&] { return Up(map); }, 5.0, kDt))
        << "the SDK's day showed no button on the map";
    EXPECT_EQ(map->ProgressText(), "0/5");
    Seconds(0.5);
    TutorialWalk::Screenshot("puzzle_master_map_button");

    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    PuzzleMasterButton* board = ButtonOf(true);
    ASSERT_TRUE(StepUntil([&] { return Up(board); }, 3.0)) << "no button on the board";
    for (int pair = 0; pair < kPairs; ++pair) {
        DragCell(RowOf(pair), ColumnOf(pair), RowOf(pair), ColumnOf(pair) + 1);
        Seconds(1);
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    }
    EXPECT_EQ(Manager()->GetCurrentGoalId(), 1) << "five merges reach the first goal";
    EXPECT_EQ(board->ProgressText(), "0/10");
    ASSERT_TRUE(Up(board->_claimButton)) << "the reached goal shows no claim badge";
    TutorialWalk::Screenshot("puzzle_master_board_button");

    TapOn(board->_claimButton.get(), kDt);
    auto* popup = View<PuzzleMasterMainView>();
    ASSERT_TRUE(StepUntil([&] { return Up(popup); }, 3.0)) << "the badge did not open the goals popup";
    // The first showing's tutorial puts its hand on the info button; its tap brings the explanation.
    auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::PuzzleMasterInfo) && Drawn("HandImage"); },
                          3.0))
        << "the first showing started no explanation tutorial";
    Seconds(0.5);
    TutorialWalk::Screenshot("puzzle_master_info_tutorial");
    Orvyn::UI::BaseView* info = popup->_infoView.get();
    EXPECT_FALSE(Up(info)) << "the explanation waits for the hand's tap";
    ASSERT_NE(popup->TutorialTarget(), nullptr);
    TutorialWalk::TapTarget(popup->TutorialTarget()->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Up(info); }, 3.0)) << "the tutorial's tap did not open the explanation";
    EXPECT_EQ(TutorialWalk::SavedState(TutorialType::PuzzleMasterInfo), 2) << "the explanation tutorial was not saved as done";
    Seconds(1);
    TutorialWalk::Screenshot("puzzle_master_info");
    TapOn(ButtonUnder(info, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Up(info); }, 3.0));
    PuzzleMasterGoalView* first = popup->_goalViewList[0].get();
    ASSERT_EQ(first->CurrentLook(), PuzzleMasterGoalView::Look::Claimable);
    EXPECT_EQ(popup->_goalViewList[1]->CurrentLook(), PuzzleMasterGoalView::Look::Active);
    EXPECT_EQ(popup->DescriptionText(), "Your rewards are ready! Collect them now.");
    TutorialWalk::Screenshot("puzzle_master_popup_ready");

    const long coins = Purse("Coin");
    Sdk()->ClearCalls();
    TapOn(first->_claimButton.get(), kDt);
    EXPECT_EQ(Purse("Coin"), coins + 50);
    // Each reward of the card rises from its slot as a copy of its own, then fades.
    ASSERT_TRUE(StepUntil([&] { return first->FlyingRewardCount() == 2 && Drawn("FlyingReward"); }, 1.0))
        << "the claim flew no copy of each reward";
    TutorialWalk::Screenshot("puzzle_master_reward_flight");
    bool saved = false;
    for (const auto& call : Sdk()->Calls()) saved = saved || call == "PuzzleMaster.saveDataFromKivra(5, 0, 1, 2&0&0&0)";
    EXPECT_TRUE(saved) << "the claim did not reach the SDK at once";
    ASSERT_TRUE(StepUntil([&] { return first->CurrentLook() == PuzzleMasterGoalView::Look::Claimed && !first->IsClaimAnimating(); }, 4.0));
    EXPECT_EQ(popup->DescriptionText(), "Just 10 more merges to your next reward!");
    EXPECT_EQ(first->FlyingRewardCount(), 0u) << "the flying copies outlived their flight";
    Seconds(0.5);
    TutorialWalk::Screenshot("puzzle_master_popup_claimed");

    TapOn(ButtonUnder(popup, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Up(popup); }, 3.0));
    EXPECT_FALSE(Up(board->_claimButton));

    // A later showing brings neither the hand nor the explanation.
    TapOn(board, kDt);
    ASSERT_TRUE(StepUntil([&] { return Up(popup); }, 3.0)) << "the board's button did not open the goals popup";
    Seconds(1.5);
    EXPECT_FALSE(tutorials->IsAnyTutorialActive());
    EXPECT_FALSE(Up(info));

    // The popup's line and the slots' dates are the player's language, the count put in.
    Engine::Localisation& terms = Engine::Localisation::Main();
    ASSERT_TRUE(terms.SetCurrentLanguage("Arabic"));
    popup->UpdateDescriptionText();
    const std::string line = popup->DescriptionText(), till = PuzzleMasterRewardView::DurationText(-1);
    ASSERT_TRUE(terms.SetCurrentLanguage("English"));
    EXPECT_EQ(line.find("merges"), std::string::npos) << line;
    EXPECT_NE(line.find("10"), std::string::npos) << line;
    EXPECT_EQ(till.find("Till"), std::string::npos) << till;
    EXPECT_EQ(PuzzleMasterRewardView::DurationText(-1).rfind("Till ", 0), 0u);
}
