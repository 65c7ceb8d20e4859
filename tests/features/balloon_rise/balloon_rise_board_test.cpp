// Balloon rise's week on the shipped game's board, on the walks' clock (Monday 2 March 2026,
// 09:30) inside the shipped window (Monday 00:00 for 156 hours), with the shipped balloon task
// (10 energy a balloon): a joined player's generator tap that completes the ten spawns a balloon
// in a free cell beside the generator, saved with the board and still there after a new start;
// on a board the tap's own item filled, the balloon goes to the reward stack; and the balloons
// of an ended window are converted into their coins once, at the next board start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/items/reward_items_walk.h"
#include "contracts/tutorial/tutorial_type.h"
#include "engine/render/render_system.h"
#include "features/balloon_rise/balloon_rise_handler.h"
#include "features/balloon_rise/views/balloon_rise_popup.h"
#include "support/screenshot_folder.h"

using namespace RewardItemsWalk;
using Orvyn::Events::BalloonRise::BalloonRiseHandler;

namespace {

constexpr int kLevel = 5;
constexpr int kGeneratorRow = 4;
constexpr int kGeneratorColumn = 3;

class BalloonRiseBoardTest : public RewardItemsWalkTest {
protected:
    void SetUp() override {
        RewardItemsWalkTest::SetUp();
        balloonRiseOff = false;
        // Met already: its hand over the start popup's go button would hold the map.
        alsoCompleted.push_back(Orvyn::CoreGame::Tutorials::TutorialType::BalloonRiseEvent);
        // The energy the walk spends would bring pool party's announcement over the board.
        PlayWithoutPoolParty();
        // The player has met the event's tutorial, whose hand would hold the popup open on its go
        // button (the views' walk meets it).
        alsoCompleted.push_back(Orvyn::CoreGame::Tutorials::TutorialType::BalloonRiseEvent);
    }
    BalloonRiseHandler* Handler() const { return View<BalloonRiseHandler>(); }

    // The record of this window's event, joined, with the energy toward the next balloon.
    static void SaveJoinedRecord(int taskPoint) {
        WriteGameData("BalloonRiseDataManager",
                      R"({"eventStartTime":"2026-03-02T00:00:00","eventDataId":"BalloonRiseMilestones1",)"
                      R"("progressPoint":0,"remainingPointToAdd":0,"lastClaimedMilestoneLevel":0,"TaskPoint":)" +
                          std::to_string(taskPoint) +
                          R"(,"canReplaceEventItem":false,"isEventEnd":false,"isPlayerParticipated":true})");
    }
    // The food truck generator in the middle of the board, and the rest of the cells as given.
    static void SaveBoard(nlohmann::json cells, const std::vector<std::string>& gifts = {}) {
        cells[std::to_string(kGeneratorRow * 10 + kGeneratorColumn)] = {{"itemType", 2}, {"data", SavedFoodTruck(12)}};
        SaveLevelAndBoard(kLevel, cells);
        nlohmann::json store = nlohmann::json::parse(
            R"({"sync":{"Currency":{"Coin":500,"Gem":20,"Leaf":0},"EnergySystemEnergy":{"Energy":100},)"
            R"("Experience":{"XP Level":1,"XP Point":0}}})");
        store["sync"]["CharacterGift"] = {{"giftRewardList", gifts}};
        WriteGameData("RewardDataManager", store.dump());
    }
    static nlohmann::json Plain(const std::string& itemId) {
        return {{"itemType", 1}, {"data", R"({"itemId":")" + itemId + "\"}"}};
    }
    // The event's own popup, opened by itself at the start, is closed as a player bound for the
    // board would.
    void PutThePopupAway() {
        for (int guard = 0; guard < 10; ++guard) {
            Seconds(0.5);
            auto* popup = View<Orvyn::Events::BalloonRise::BalloonRisePopup>();
            if (!popup || !popup->IsShowing()) return;
            Seconds(2);
            TapOn(ButtonUnder(popup, "CloseButton"), kDt);
        }
    }
    void ToTheBoard() {
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        ASSERT_NO_FATAL_FAILURE(PutThePopupAway());
        ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    }
    // The first tap selects the generator, the second spends its energy for a drop.
    void TapTheGenerator() {
        BoardWalkTest::TapCell(kGeneratorRow, kGeneratorColumn);
        BoardWalkTest::TapCell(kGeneratorRow, kGeneratorColumn);
        Seconds(1);
    }
    // The board as the player sees it, left in screenshots/balloon_rise/ for a look by eye.
    static void Screenshot(const std::string& name) {
        EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("balloon_rise") / (name + ".png")));
    }
    // The board's balloons: where each is, as row × 10 + column.
    std::vector<int> Balloons() const {
        std::vector<int> at;
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 7; ++column)
                if (IdAt(row, column) == "1_Balloon") at.push_back(row * 10 + column);
        return at;
    }
};

}  // namespace

TEST_F(BalloonRiseBoardTest, TheTapThatCompletesTheTenSpawnsABalloonBesideTheGeneratorThatANewStartKeeps) {
    SaveBoard(nlohmann::json::object());
    SaveJoinedRecord(9);
    ASSERT_NO_FATAL_FAILURE(ToTheBoard());
    ASSERT_NE(Handler(), nullptr);
    ASSERT_TRUE(Handler()->IsEventRunning());
    ASSERT_TRUE(Handler()->IsUserParticipant());
    EXPECT_TRUE(Balloons().empty());
    ASSERT_NO_FATAL_FAILURE(TapTheGenerator());
    const std::vector<int> balloons = Balloons();
    Screenshot("board_balloon_spawned");
    ASSERT_EQ(balloons.size(), 1u) << SavedCells();
    // Beside the generator: the generator's own drop took the nearest free cell, the balloon
    // one of the next.
    EXPECT_LE(std::abs(balloons[0] / 10 - kGeneratorRow), 1);
    EXPECT_LE(std::abs(balloons[0] % 10 - kGeneratorColumn), 1);
    EXPECT_EQ(Handler()->TaskPoint(), 0) << "the energy over the threshold is dropped";
    EXPECT_NE(SavedCells().find("1_Balloon"), std::string::npos) << "the balloon was not saved with the board";
    const auto record = ReadGameData("BalloonRiseDataManager");
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["TaskPoint"], 0);

    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_NO_FATAL_FAILURE(PutThePopupAway());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    EXPECT_EQ(Balloons(), balloons);
    EXPECT_EQ(Handler()->TaskPoint(), 0);
}

TEST_F(BalloonRiseBoardTest, OnABoardTheTapsOwnItemFilledTheBalloonGoesToTheRewardStack) {
    // Every cell taken but the one beside the generator, which the generator's drop fills.
    nlohmann::json cells = nlohmann::json::object();
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 7; ++column)
            if (!(row == kGeneratorRow && (column == kGeneratorColumn || column == kGeneratorColumn + 1)))
                cells[std::to_string(row * 10 + column)] = Plain(column % 2 ? "1_Pizza" : "1_Honey");
    SaveBoard(cells);
    SaveJoinedRecord(9);
    ASSERT_NO_FATAL_FAILURE(ToTheBoard());
    ASSERT_NO_FATAL_FAILURE(TapTheGenerator());
    Seconds(1);
    Screenshot("full_board_balloon_to_the_stack");
    ASSERT_FALSE(Board()->IsEmptyCellAvailable()) << "the generator's drop did not fill the last cell";
    EXPECT_TRUE(Balloons().empty());
    EXPECT_EQ(Handler()->GetTotalEventItemCount("1_Balloon"), 1) << "the balloon was lost";
    const std::vector<std::string> gifts = SavedGifts();
    EXPECT_NE(std::find(gifts.begin(), gifts.end(), "1_Balloon"), gifts.end());
}

TEST_F(BalloonRiseBoardTest, TheBalloonsOfAnEndedWindowAreConvertedIntoCoinsOnceAtTheNextBoardStart) {
    // Two on the board and one in the stack, from last week's ended window.
    SaveBoard({{"13", Plain("1_Balloon")}, {"14", Plain("2_Balloon")}}, {"1_Balloon"});
    WriteGameData("BalloonRiseDataManager",
                  R"({"eventStartTime":"2026-02-23T00:00:00","eventDataId":"BalloonRiseMilestones1",)"
                  R"("progressPoint":30,"remainingPointToAdd":0,"lastClaimedMilestoneLevel":3,"TaskPoint":0,)"
                  R"("canReplaceEventItem":true,"isEventEnd":true,"isPlayerParticipated":true})");
    ASSERT_NO_FATAL_FAILURE(ToTheBoard());
    // Its one reward popup, claimed.
    Seconds(1);
    ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
    // 1_Balloon pays 3 coins each, 2_Balloon 6.
    EXPECT_EQ(Handler()->GetTotalEventItemCount("1_Balloon"), 0);
    EXPECT_EQ(Handler()->GetTotalEventItemCount("2_Balloon"), 0);
    EXPECT_EQ(StoredValue("Coin"), 512);
    const auto record = ReadGameData("BalloonRiseDataManager");
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["eventStartTime"].get<std::string>().substr(0, 19), "2026-03-02T00:00:00")
        << "the record of the new window";
    EXPECT_EQ((*record)["canReplaceEventItem"], false);

    // Once: the next board start converts nothing again.
    ASSERT_NO_FATAL_FAILURE(LeaveTheBoard());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    EXPECT_EQ(StoredValue("Coin"), 512);
}
