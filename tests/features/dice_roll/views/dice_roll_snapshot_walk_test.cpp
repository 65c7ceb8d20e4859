// The dice counters of the SDK's snapshot in the shipped game: each moment the event counts
// (a board screen shown, an offer shown by its source, dice earned by their source, dice rolled,
// notes earned and spent, rewards earned) raises its own counter in the saved analytics record,
// "Analytics/CoreGameAnalyticsData.json", and no other.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/random/random.h"
#include "features/dice_roll/dice_roll_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/dice_roll_iap_offer.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "features/dice_roll/views/dice_roll_event_button.h"
#include "features/dice_roll/views/dice_roll_game_play_view.h"
#include "features/dice_roll/views/dice_roll_iap_offer_view.h"
#include "features/dice_roll/views/dice_roll_offer_view.h"
#include "features/dice_roll/views/dice_roll_reward_road_popup.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;
using namespace Orvyn::Feature::DiceRollEvent;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

constexpr int kLevel = 6;

// The counters of the record, as it saves them.
const char* const kCounters[] = {"diceRollScreenViews",    "diceEarnedCore",       "diceEarnedEvent",
                                 "diceEarnedIAP",          "diceEarnedGems",       "dicesRolled",
                                 "notesEarnedBoard",       "notesEarnedVaultBreach", "notesEarnedCashGrab",
                                 "notesEarnedCard",        "notesSpent",           "outOfDiceViews",
                                 "iapOfferViewsOutOfDiceFlow", "iapOfferViewsUserTriggered"};

// A die that always shows one face; every other draw takes the lowest value.
class ScriptedDie : public Engine::RandomSource {
public:
    explicit ScriptedDie(int face) : face_(face) {}
    int Range(int minInclusive, int maxExclusive) override {
        // Integer draws all come through here, not just the die's: with face 4, a range of 1 to 7
        // gives 4 and a range of 0 to 3 gives 2, its highest. The inner max keeps the upper bound
        // from falling below the lower one on an empty range, which std::clamp does not allow.
        return std::clamp(face_, minInclusive, std::max(minInclusive, maxExclusive - 1));
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }

private:
    int face_;
};

class DiceRollSnapshotWalkTest : public BoardWalkTest {
protected:
    // These switches are set before ToTheMap boots the game. With the tutorials completed, the
    // taps below can go straight to the event's buttons.
    void SetUp() override {
        BoardWalkTest::SetUp();
        diceRollOff = false;
        for (const auto tutorial : {TutorialType::DiceRollIntro, TutorialType::DiceRollButton, TutorialType::DiceRollRewardRoad})
            alsoCompleted.push_back(tutorial);
    }
    // Reads the record as saved, not the counters in memory, so a counter that rose without being
    // saved shows no change. A missing record or a missing event block gives an empty object, from
    // which the callers' defaults read 0.
    static nlohmann::json Saved() {
        const auto record = ReadGameData("Analytics/CoreGameAnalyticsData");
        if (!record) return nlohmann::json::object();
        return (*record)["tessaraSDKPlayerData"].value("diceRollDataNsecEvent", nlohmann::json::object());
    }
    DiceRollGamePlayView* Screen() const { return View<DiceRollGamePlayView>(); }
};

}  // namespace

// Each row performs one moment and compares the saved counters before and after it. The rows share
// one running game and build on each other: the notes go from 40 to 110 with the roll, then to 100
// and 80 with the two road purchases, so reordering rows can leave a later one without its screen
// or its notes.
TEST_F(DiceRollSnapshotWalkTest, EachCountedMomentRaisesItsOwnSavedCounter) {
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    auto reward = [](int id, const char* item, int quantity, int cost) {
        return nlohmann::json{{"id", id}, {"reward", {{"rewardId", item}, {"quantity", quantity}, {"duration", 0}}},
                              {"cost", cost}, {"claimed", 0}};
    };
    // On tile 3 with 5 dice: a roll of 4 passes the vault 6 (50 notes) and lands on 7 (20 notes).
    const nlohmann::json record{
        {"id", 1},           {"dice", 5},          {"notes", 40},        {"announced", true},
        {"intorduced", true}, {"completed", false}, {"over", false},      {"playerTile", 3},
        {"currentMultiplier", 1}, {"currentRunningMiniGame", 0},
        {"stages", {{{"stage", 1}, {"canUpgrade", 0},
                     {"rewards", {reward(1, "DiceRoll_Dice", 3, 10), reward(2, "Coin", 50, 20), reward(3, "Gem", 5, 500)}}}}}};
    // The record has to be on disk before ToTheMap, since the event takes its tile, dice, notes
    // and road from it at the start.
    WriteGameData(DiceRollDataManager::kDataId, record.dump());
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    auto* manager = View<DiceRollEventManager>();
    ASSERT_TRUE(manager && manager->IsEventRunningRightNow());
    ScriptedDie die(4);
    manager->random = &die;
    // Pays for the row that buys dice for gems; the shipped price must fit in this sum, or that
    // row would grant nothing.
    View<Orvyn::Persistence::RewardDataManager>()->AddRewardValue("Gem", 100, true);
    int orderTier = 0;
    int orderDice = 0;
    // Takes the lowest tier total from 1 to 40 that pays dice. The expected amounts here and below
    // are read from the shipped configuration, so they follow a change of its numbers.
    for (int tier = 1; tier <= 40 && orderDice == 0; ++tier)
        if (const auto dice = manager->TryGetActiveOrderReward(tier)) {
            orderTier = tier;
            orderDice = dice->quantity;
        }
    ASSERT_GT(orderDice, 0) << "no order pays dice";
    // Takes the small pack's first reward to be its dice.
    const int packDice = View<DiceRollIAPOffer>()->Rewards(DiceRollIAPOffer::Pack::Small).front().quantity;
    // Read before any gem purchase: the price step depends on the day's purchases, so after the
    // buy this could return another amount.
    const int gemDice = manager->GetCurrentDiceGemPriceConfig().diceCount;

    // Closes whichever of the two offers is open; the active check keeps it from tapping a button
    // of a hidden view.
    auto closeAll = [&] {
        for (Orvyn::UI::BaseView* view : std::vector<Orvyn::UI::BaseView*>{Screen()->gemOffer.get(), Screen()->iapOffer.get()})
            if (view->IsActive()) TapOn(ButtonUnder(view, "CloseButton"), kDt);
        Seconds(1);
    };
    struct Row {
        const char* moment;
        std::function<void()> act;
        // Names just the counters that rise; the loop below expects a rise of 0 for the others in
        // kCounters.
        std::map<std::string, int> raised;
    };
    const std::vector<Row> rows{
        {"the board opened by the map's button",
         [&] {
             TapOn(ButtonUnder(View<DiceRollEventButton>(), "DiceRollIcon"), kDt);
             ASSERT_TRUE(StepUntil([&] { return Screen()->IsActive() && !Screen()->IsAnimationPlaying(); }, 5.0));
         },
         {{"diceRollScreenViews", 1}}},
        {"a roll past a vault onto notes",
         [&] {
             TapOn(ButtonUnder(Screen(), "RollButton"), kDt);
             // The hop count is waited for as well, because "no animation" alone could already
             // hold before the roll has begun.
             ASSERT_TRUE(StepUntil([&] { return Screen()->HopsOfLastRoll() >= 4 && !Screen()->IsAnimationPlaying(); }, 10.0));
         },
         {{"dicesRolled", 1}, {"notesEarnedBoard", 50 + 20}}},
        {"a road reward of dice bought with notes",
         [&] {
             TapOn(ButtonUnder(Screen(), "RewardRoadButton"), kDt);
             auto* road = View<DiceRollRewardRoadPopUp>();
             ASSERT_TRUE(StepUntil([&] { return road->IsActive(); }, 3.0));
             Seconds(1);
             // The path follows the saved record: stage 1, reward 1, which costs 10 notes and
             // gives 3 dice. The popup stays open for the next row, which closes it.
             TapOn(road->rowsParent->Find("Stage1/Reward1/BuyButton")->gameObject(), kDt);
             ASSERT_TRUE(StepUntil([&] { return !road->IsAnimationPlaying(); }, 3.0));
         },
         {{"notesSpent", 10}, {"diceEarnedEvent", 3}}},
        {"a road reward of coins bought with notes",
         [&] {
             auto* road = View<DiceRollRewardRoadPopUp>();
             TapOn(road->rowsParent->Find("Stage1/Reward2/BuyButton")->gameObject(), kDt);
             ASSERT_TRUE(StepUntil([&] { return !road->IsAnimationPlaying(); }, 3.0));
             TapOn(ButtonUnder(road, "CloseButton"), kDt);
             ASSERT_TRUE(StepUntil([&] { return !road->IsActive(); }, 3.0));
         },
         {{"notesSpent", 20}}},
        {"the packs opened by the board's offer button",
         [&] {
             TapOn(ButtonUnder(Screen(), "OfferButton"), kDt);
             ASSERT_TRUE(StepUntil([&] { return Screen()->iapOffer->IsActive(); }, 3.0));
             Seconds(0.5);
             closeAll();
         },
         {{"iapOfferViewsUserTriggered", 1}}},
        {"the packs after a roll without dice, then the gems on their close",
         [&] {
             // Asks for the packs as a roll without dice would, so the dice need not be used up
             // first. Closing them without a purchase opens the gem offer, which is why this one
             // row raises two view counters.
             View<IDiceRollOffers>()->ShowDicePurchaseOffer(true);
             Seconds(0.5);
             TapOn(ButtonUnder(Screen()->iapOffer.get(), "CloseButton"), kDt);
             ASSERT_TRUE(StepUntil([&] { return Screen()->gemOffer->IsActive(); }, 3.0));
             Seconds(0.5);
             closeAll();
         },
         {{"iapOfferViewsOutOfDiceFlow", 1}, {"outOfDiceViews", 1}}},
        {"dice bought for gems",
         [&] {
             // Showing the gem offer counts as an out-of-dice view even when it is opened
             // directly, so the row expects that counter beside the dice bought.
             View<IDiceRollOffers>()->ShowDiceGemOffer();
             Seconds(0.5);
             TapOn(ButtonUnder(Screen()->gemOffer.get(), "BuyButton"), kDt);
             ASSERT_TRUE(StepUntil([&] { return !Screen()->gemOffer->IsActive(); }, 4.0));
         },
         {{"outOfDiceViews", 1}, {"diceEarnedGems", gemDice}}},
        {"a small pack granted by the store",
         [&] { View<DiceRollIAPOffer>()->GrantPack(DiceRollIAPOffer::Pack::Small); },
         {{"diceEarnedIAP", packDice}}},
        {"an order served on the merge board",
         [&] { manager->OnOrderServe(orderTier); },
         {{"diceEarnedCore", orderDice}}},
    };
    const long coinsEarned = Saved().value("rewardsEarned", nlohmann::json::object()).value("Coin", 0);
    for (const Row& row : rows) {
        const nlohmann::json before = Saved();
        // An ASSERT inside a row's lambda leaves the lambda alone; this wrapper ends the test
        // there, before later rows run from a wrong state.
        ASSERT_NO_FATAL_FAILURE(row.act()) << row.moment;
        Seconds(0.5);
        const nlohmann::json after = Saved();
        for (const char* counter : kCounters) {
            const auto raised = row.raised.find(counter);
            // Compares differences, as earlier rows have already raised some counters: notesSpent
            // stands 10 higher when the coins row starts, and that row must add 20. A counter not
            // yet saved reads as 0.
            EXPECT_EQ(after.value(counter, 0) - before.value(counter, 0), raised == row.raised.end() ? 0 : raised->second)
                << row.moment << ": " << counter;
        }
    }
    // Coins are checked over the whole run because they are not among kCounters. Just the second
    // road reward is expected to pay them, so the total rise is its 50.
    EXPECT_EQ(Saved().value("rewardsEarned", nlohmann::json::object()).value("Coin", 0) - coinsEarned, 50)
        << "the road's coins are among the rewards earned";
    // The die lives on this function's stack while the manager outlasts the function body, so the
    // pointer is dropped before the die is gone.
    manager->random = nullptr;
}
