// Dog rescue in the shipped game, by taps on what is drawn, on the walks' clock (Monday 2 March
// 2026, 09:30), inside the shipped window (Monday 00:00 for 156 hours), for a player at the
// shipped unlock level (4), whose level asks for a pizza and a honey: the first start in the
// window tells the story (the picture, then the conversation) and the tutorial leads through the
// icon on the map and the play popup to the board, where the bar waits at the front of the
// order strip; a served order pays a token into the gift stack, and tokens tapped on the board
// fly to the bar, whose reached goal shows full with its Go button and is claimed.

#include <gtest/gtest.h>

#include <string>

#include "board/guidance/character_gift_view.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/normal_order_view.h"
#include "features/dog_rescue/dog_rescue_event_handler.h"
#include "features/dog_rescue/views/dog_rescue_event_end_popup.h"
#include "features/dog_rescue/views/dog_rescue_event_icon.h"
#include "features/dog_rescue/views/dog_rescue_event_play_popup.h"
#include "features/dog_rescue/views/dog_rescue_event_progress_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "meta/area_views/picture_view.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/conversation_walk.h"
#include "support/shipped_game/tutorial_walk.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace BoardWalk;
using Orvyn::CoreGame::TutorialManager;
using Orvyn::MetaGame::DogRescue::DogRescueEventEndPopup;
using Orvyn::MetaGame::DogRescue::DogRescueEventHandler;
using Orvyn::MetaGame::DogRescue::DogRescueEventIcon;
using Orvyn::MetaGame::DogRescue::DogRescueEventPlayPopup;
using Orvyn::MetaGame::DogRescue::DogRescueEventProgressView;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

constexpr int kLevel = 4;
// Level 4's two customers ask for a pizza and a honey, both on the board; a token of level 3
// (four tokens) waits on the second row.
constexpr int kTokenCell = 20;

nlohmann::json LevelBoard() {
    nlohmann::json cells = nlohmann::json::object();
    const auto put = [&](int cell, const char* id, Orvyn::Persistence::ItemType type) {
        cells[std::to_string(cell)] = {{"itemType", static_cast<int>(type)},
                                       {"data", nlohmann::json{{"itemId", id}}.dump()}};
    };
    put(10, "1_Pizza", Orvyn::Persistence::ItemType::Simple);
    put(11, "1_Honey", Orvyn::Persistence::ItemType::Simple);
    put(kTokenCell, "3_DogToken", Orvyn::Persistence::ItemType::DogRescueCollectable);
    return cells;
}

class DogRescueViewsWalkTest : public BoardWalkTest {
protected:
    void SetUp() override {
        BoardWalkTest::SetUp();
        dogRescueOn = true;
    }
    DogRescueEventHandler* Handler() const { return View<DogRescueEventHandler>(); }
    DogRescueEventProgressView* Bar() const { return View<DogRescueEventProgressView>(); }
    bool BarShown() const { return Bar() && Bar()->gameObject()->activeInHierarchy(); }
    std::string BarCount() const { return Bar()->progressText->text(); }
    Orvyn::MetaGame::PictureView* ShownPicture() const {
        // Each showing is a plain copy under the popup canvas, outside the library.
        Engine::GameObject* canvas = MainRoot("Canvas");
        if (!canvas) return nullptr;
        for (auto* picture : canvas->GetComponentsInChildren<Orvyn::MetaGame::PictureView>(false))
            if (picture->gameObject()->activeInHierarchy()) return picture;
        return nullptr;
    }
    void ToTheMapAtTheUnlockLevel() {
        ReturningPlayer::SaveLevelAndBoard(kLevel, LevelBoard());
        ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        ASSERT_NE(Handler(), nullptr);
    }
    // The play popup's play button, where it is drawn, and the board behind it.
    void PlayFromThePopup() {
        auto* play = View<DogRescueEventPlayPopup>();
        ASSERT_TRUE(StepUntil([&] { return Shown<DogRescueEventPlayPopup>() && Drawn("PlayButton"); }, 5.0));
        TapOn(play->mergeButton.get(), kDt);
        ASSERT_TRUE(StepUntil([&] { return Board() && Drawn("MapButton"); }, 6.0))
            << "the play button did not open the board";
        Seconds(1);
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    }
    // A second tap on a selected token collects it; its tokens fly to the bar.
    void CollectTokenAt(int row, int column) {
        TapCell(row, column);
        Seconds(0.3);
        TapCell(row, column);
    }
};

}  // namespace

TEST_F(DogRescueViewsWalkTest, TheFirstStartTellsTheStoryAndTheTutorialLeadsThroughTheIconAndPlayToTheBoard) {
    dogRescueTutorialSeen = false;
    ASSERT_NO_FATAL_FAILURE(ToTheMapAtTheUnlockLevel());
    const auto* record = Handler()->EventProgressData();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isEventAnnounced);
    EXPECT_TRUE(record->isEventStart);

    ASSERT_TRUE(StepUntil([&] { return ShownPicture() != nullptr; }, 10.0)) << "the start showed no story picture";
    Seconds(1);
    TutorialWalk::Screenshot("dog_rescue_story_picture");
    // The first tap plays the picture's after-tap animation, the next puts it away.
    for (int tap = 0; tap < 4 && ShownPicture(); ++tap) {
        TapOn(ShownPicture()->gameObject(), kDt);
        Seconds(1);
    }
    ASSERT_EQ(ShownPicture(), nullptr) << "the taps did not put the story picture away";

    ASSERT_TRUE(StepUntil([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 5.0))
        << "the story picture was not followed by the conversation";
    Seconds(1);
    TutorialWalk::Screenshot("dog_rescue_story_conversation");
    EXPECT_EQ(ConversationWalk::ReadThrough(*game, kDt), "dog_rescue_start");

    auto* tutorials = View<TutorialManager>();
    ASSERT_TRUE(StepUntil(
        [&] { return tutorials->IsTutorialRunning(TutorialType::DogRescuePlayButtonClick) && Drawn("HandImage"); },
        6.0))
        << "the conversation did not bring the tutorial";
    auto* icon = View<DogRescueEventIcon>();
    ASSERT_TRUE(icon && icon->IsIconShown()) << "the running event shows no icon on the map";
    Seconds(0.3);
    EXPECT_TRUE(TutorialWalk::ShownOver(icon->gameObject()));
    EXPECT_EQ(icon->remainingTimeText->text(), "6d 2h") << "Monday 09:30 to Sunday 12:00";
    TutorialWalk::Screenshot("dog_rescue_tutorial_icon");

    TutorialWalk::TapTarget(icon->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<DogRescueEventPlayPopup>(); }, 3.0)) << "the icon opened no play popup";
    Seconds(1);
    auto* play = View<DogRescueEventPlayPopup>();
    EXPECT_EQ(play->progressText->text(), "0/5");
    EXPECT_EQ(play->rewardViews[0]->RewardText()->text(), "x40");
    ASSERT_TRUE(StepUntil([&] { return Drawn("HandImage"); }, 3.0)) << "the tutorial does not point at the play button";
    TutorialWalk::Screenshot("dog_rescue_play_popup");

    ASSERT_NO_FATAL_FAILURE(PlayFromThePopup());
    EXPECT_EQ(TutorialWalk::SavedState(TutorialType::DogRescuePlayButtonClick), 2);
    ASSERT_TRUE(StepUntil([&] { return BarShown(); }, 3.0)) << "the board shows no dog rescue bar";
    EXPECT_EQ(BarCount(), "0/5");
    TutorialWalk::Screenshot("dog_rescue_board_bar");
}

TEST_F(DogRescueViewsWalkTest, AServedOrderPaysATokenAndCollectedTokensFillTheBarWhoseGoalIsClaimedWithGo) {
    ASSERT_NO_FATAL_FAILURE(ToTheMapAtTheUnlockLevel());
    // The play popup opens by itself at the window's first start; its play button leads on.
    ASSERT_NO_FATAL_FAILURE(PlayFromThePopup());
    ASSERT_TRUE(StepUntil([&] { return BarShown(); }, 3.0));
    EXPECT_EQ(BarCount(), "0/5");

    // Serving the pizza pays the token into the gift stack beside the board.
    auto* strip = View<Orvyn::CoreGame::GameOrderView>();
    ASSERT_NE(strip, nullptr);
    Orvyn::CoreGame::BaseOrderView* ready = nullptr;
    for (const auto& card : strip->GetOrderViews())
        if (card && card->completeButton && card->completeButton->gameObject()->activeInHierarchy()) ready = card.get();
    ASSERT_NE(ready, nullptr) << "no customer is ready to be served";
    Click(ready->completeButton.get(), kDt);
    Seconds(3);
    auto* gifts = View<Orvyn::CoreGame::CharacterGiftView>();
    ASSERT_TRUE(gifts && gifts->gameObject()->activeInHierarchy()) << "the serve paid nothing into the gift stack";
    TutorialWalk::Screenshot("dog_rescue_token_in_gift_stack");
    Click(ButtonUnder(gifts, "GiftButton"), kDt);
    Seconds(1);
    std::int32_t tokenCell = -1;
    for (std::int32_t cell = 0; cell < 100 && tokenCell < 0; ++cell)
        if (IdAt(cell / 10, cell % 10) == "1_DogToken") tokenCell = cell;
    ASSERT_GE(tokenCell, 0) << "the gift stack put no token on the board";

    // The token of four flies to the bar, which counts 4 of the first goal's 5.
    CollectTokenAt(kTokenCell / 10, kTokenCell % 10);
    Seconds(0.5);
    TutorialWalk::Screenshot("dog_rescue_token_flight");
    Seconds(3);
    EXPECT_EQ(IdAt(kTokenCell / 10, kTokenCell % 10), "") << "the collected token stayed on the board";
    EXPECT_EQ(BarCount(), "4/5");
    EXPECT_FALSE(Bar()->IsGoButtonShown());

    // The served token completes the goal: full, with Go.
    CollectTokenAt(tokenCell / 10, tokenCell % 10);
    Seconds(3.5);
    EXPECT_EQ(BarCount(), "5/5");
    ASSERT_TRUE(Bar()->IsGoButtonShown()) << "the reached goal lit no Go button";
    TutorialWalk::Screenshot("dog_rescue_goal_owed");

    const long coins = Purse("Coin");
    Click(ButtonUnder(Bar(), "GoButton"), kDt);
    auto* popup = View<Orvyn::UI::RewardCollectionPopup>();
    ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::UI::RewardCollectionPopup>(); }, 5.0))
        << "Go brought no reward popup";
    Seconds(1);
    TutorialWalk::Screenshot("dog_rescue_goal_claim");
    TapOn(ButtonUnder(popup, "TapToClaim"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<Orvyn::UI::RewardCollectionPopup>(); }, 5.0));
    Seconds(2);
    EXPECT_EQ(Purse("Coin"), coins + 40);
    EXPECT_EQ(BarCount(), "0/12") << "the bar did not move on to the second goal";
    EXPECT_FALSE(Bar()->IsGoButtonShown());
    const auto saved = BootScene::ReadGameData("DogRescueDataManager");
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["currentRewardIndex"], 1);
    EXPECT_EQ((*saved)["currentLevel"], 1);
    // The play popup follows the claim.
    ASSERT_TRUE(StepUntil([&] { return Shown<DogRescueEventPlayPopup>(); }, 3.0));
    TutorialWalk::Screenshot("dog_rescue_play_after_claim");
}

// Every goal reached and claimed before this start, the end still owed: on the map the end flow
// runs, the first record's end conversation plays, then the end popup shows the outcome, whose OK
// closes it and leaves the ended record in place until the window's end.
TEST_F(DogRescueViewsWalkTest, AFinishedEventEndsOnTheMapWithItsConversationAndTheEndPopup) {
    const nlohmann::json record{{"eventStartTime", "2026-03-02T00:00:00"},
                                {"playerStartTime", "2026-03-02T08:00:00"},
                                {"dataId", "DogRescueGoals1"},
                                {"isEventAnnounced", true},
                                {"isEventStart", true},
                                {"isEventComplete", true},
                                {"isEventEnded", false},
                                {"currentRewardIndex", 5},
                                {"currentLevel", 5},
                                {"actualProgress", 0},
                                {"remainToAddProgress", 0},
                                {"EventRunCount", 1},
                                {"canReplaceEventItem", false}};
    ReturningPlayer::WriteGameData("DogRescueDataManager", record.dump());
    ASSERT_NO_FATAL_FAILURE(ToTheMapAtTheUnlockLevel());
    ASSERT_TRUE(StepUntil([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 10.0))
        << "the owed end played no conversation";
    EXPECT_EQ(ConversationWalk::ReadThrough(*game, kDt), "dog_rescue_end_complete");
    ASSERT_TRUE(StepUntil([&] { return Shown<DogRescueEventEndPopup>(); }, 5.0)) << "no end popup followed";
    Seconds(1);
    auto* end = View<DogRescueEventEndPopup>();
    EXPECT_EQ(end->messageText->term(), DogRescueEventEndPopup::kCompleteTerm);
    EXPECT_EQ(end->progressText->text(), "60/60");
    EXPECT_FALSE(View<DogRescueEventIcon>()->IsIconShown()) << "the ended event still shows its icon";
    TutorialWalk::Screenshot("dog_rescue_end_popup");
    TapOn(ButtonUnder(end, "OkButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<DogRescueEventEndPopup>(); }, 3.0));
    const auto saved = BootScene::ReadGameData("DogRescueDataManager");
    ASSERT_TRUE(saved);
    EXPECT_TRUE((*saved)["isEventEnded"].get<bool>());
    EXPECT_EQ((*saved)["EventRunCount"], 1) << "the record was replaced before the window's end";
}
