// The food truck's views built by their templates over a scripted race (a goal of 100, the
// player and four bots) and the reward popups' scene (reward store, scripted flights, popup
// queue): the race view's opening drives each truck to its share of the goal and checks the
// race's end once every lane has stopped; the rank view grants only after its flights; the
// end popup, the map button and the board widget show what the race says.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "contracts/neighbours/tutorial_services.h"
#include "engine/scene/game_object.h"
#include "features/food_truck/views/food_truck_end_popup.h"
#include "features/food_truck/views/food_truck_prefabs.h"
#include "features/food_truck/views/food_truck_race_view.h"
#include "features/food_truck/views/food_truck_rank_view.h"
#include "features/food_truck/views/i_food_truck_view_source.h"
#include "ui/reward_popup/reward_popup_scene.h"

namespace {

using namespace Orvyn::Events::FoodTruckEvent;
using Orvyn::CoreGame::Tutorials::TutorialType;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

// Drives the views through their public calls and reads the outcome from their fields, the trucks'
// positions and a journal of text lines. ScriptedRace answers the views' questions from plain
// fields that a test fills in, and turns their commands into journal lines that start with "race."
// or "tutorial.". The fixture connects the two while the scene is built and clears the journal
// last, so a test counts lines from its own actions. Tests step the engine through Seconds or
// Frames, so an expectation placed before the first step sees what the call did at once.
constexpr std::int32_t kGoal = 100;

// The race as the manager would answer it; each call the views hand on goes to the journal.
class ScriptedRace : public CustomBehaviour, public IFoodTruckViewSource, public Orvyn::CoreGame::ITutorialManager {
public:
    // Must be set before a view hands on a command, because calling an empty std::function throws.
    // The fixture sets it right after adding the component.
    std::function<void(const std::string&)> note;
    std::vector<PlayerRaceData> racers;
    // The scores the next UpdatePlayersScore brings (by racer).
    std::map<PlayerID, std::int32_t> next;
    // Places are set by hand and do not follow the scores. A racer without an entry has rank -1.
    std::map<PlayerID, std::int32_t> ranks;
    std::int32_t pending = 0;
    // While false, the opening of the race view asks for the tutorial; a test sets it to true to
    // see that the request stays away.
    bool tutorialDone = false;

    std::int32_t CurrentRaceIndex() const override { return 1; }
    std::int32_t CurrentRaceGoal() const override { return kGoal; }
    // Only the first two places pay. From the third place on the list is empty, so the player's
    // default place of 3 earns nothing.
    std::vector<RewardData> RewardsOfRank(std::int32_t rank) const override {
        if (rank == 1) return {RewardData("Coin", 50), RewardData("Gem", 5)};
        if (rank == 2) return {RewardData("Coin", 20)};
        return {};
    }
    // Reads the score held in racers, so the answer changes once UpdatePlayersScore has run. An
    // unknown racer counts as 0.
    std::int32_t GetScoreAccordingToPlayerName(PlayerID id) const override {
        for (const auto& racer : racers)
            if (racer.playerID == id) return racer.playerScore;
        return 0;
    }
    std::int32_t GetRankAccordingToPlayerName(PlayerID id) const override {
        const auto it = ranks.find(id);
        return it == ranks.end() ? -1 : it->second;
    }
    std::int32_t PendingScore() const override { return pending; }
    bool IsEventEnd() const override { return false; }
    Engine::DateTime EventEndTime() const override { return Engine::DateTime(2025, 3, 11, 18, 0, 0); }
    std::string AvatarOf(const PlayerRaceData&) const override { return {}; }

    // Replaces scores, it does not add to them: a racer at 30 with 40 in next ends at 40. Racers
    // without an entry keep their score, and next is not emptied, so a second call writes the same
    // values again.
    void UpdatePlayersScore() override {
        note("race.update");
        for (auto& racer : racers)
            if (const auto it = next.find(racer.playerID); it != next.end()) racer.playerScore = it->second;
    }
    // The racer is written as its enum number, which is why Bot1 appears as "race.reached 1".
    void OnPlayerReachedGoal(PlayerID id) override { note("race.reached " + std::to_string(static_cast<int>(id))); }
    void CheckForEndRace() override { note("race.checkEnd"); }
    void ClaimRankReward() override { note("race.claim"); }
    void StartRace() override { note("race.start"); }
    void ShowEventPopup() override { note("race.showEventPopup"); }
    void ShowEventEndPopup() override { note("race.showEnd"); }
    void ResetEvent() override { note("race.reset"); }

    void Init() override {}
    // One flag answers for every tutorial type.
    bool IsTutorialCompleted(TutorialType) const override { return tutorialDone; }
    void ActiveTutorial(TutorialType type) override { note("tutorial.active " + std::to_string(static_cast<int>(type))); }
};

class FoodTruckViewsTest : public RewardPopupScene::RewardPopupSceneTest {
protected:
    ScriptedRace* race = nullptr;
    FoodTruckRaceView* raceView = nullptr;
    FoodTruckRankView* rankView = nullptr;
    FoodTruckEndPopup* endPopup = nullptr;
    FoodTruckEventButton* button = nullptr;
    FoodTruckEventProgressView* widget = nullptr;

    void SetUp() override {
        RewardPopupSceneTest::SetUp();
        BuildScene([&] {
            AddRewardServices();
            race = Engine::GameObject::Create("Race")->AddComponent<ScriptedRace>();
            race->note = [this](const std::string& line) { journal.push_back(line); };
            Engine::GameObject* root = FoodTruckPrefabs::BuildUIRoot(canvas->transform());
            raceView = root->GetComponentInChildren<FoodTruckRaceView>(true);
            rankView = root->GetComponentInChildren<FoodTruckRankView>(true);
            endPopup = root->GetComponentInChildren<FoodTruckEndPopup>(true);
            button = FoodTruckPrefabs::BuildEventButton(canvas->transform());
            widget = FoodTruckPrefabs::BuildProgressView(canvas->transform());
        });
        StartRewardStore();
        // The order here is the lane order: Lane(0) is the player's and Lane(1) to Lane(4) are the
        // bots'.
        race->racers = {{PlayerID::You, "You", 0, 0},
                        {PlayerID::Bot1, "Ana", 1, 0},
                        {PlayerID::Bot2, "Bo", 2, 0},
                        {PlayerID::Bot3, "Cy", 3, 0},
                        {PlayerID::Bot4, "Di", 4, 0}};
        // Fixed places that stay as they are when scores change: Bot1 is first even in the test
        // where Bot2 has 150 against its 100.
        race->ranks = {{PlayerID::You, 3}, {PlayerID::Bot1, 1}, {PlayerID::Bot2, 2}, {PlayerID::Bot3, 4}, {PlayerID::Bot4, 5}};
        // Cleared after building the scene and starting the store, so that lines noted on the way
        // do not enter the counts.
        journal.clear();
    }

    // Adding 0.5 rounds to the nearest whole number of steps. Without it a quotient such as
    // 29.9999 would be cut to 29 steps and the wait would end one step early.
    static void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / kDt + 0.5); i < n; ++i) Engine::Step(kDt);
    }
    // What the views handed on to the race, in order.
    std::vector<std::string> RaceLines() const {
        std::vector<std::string> lines;
        // A search with rfind from position 0 can match only at the start of the line, so this
        // keeps the lines with the "race." prefix and drops those of the tutorial and the rewards.
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(lines),
                     [](const std::string& line) { return line.rfind("race.", 0) == 0; });
        return lines;
    }
    // Compares whole lines, so the number at the end of a line must match as well.
    std::size_t Count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }
    // The index must lie between 0 and kLanes - 1.
    FoodTruckRacePlayerView* Lane(int i) const { return raceView->_foodTruckRacePlayerViewList[static_cast<std::size_t>(i)].get(); }
    static float TruckX(const FoodTruckRacePlayerView* lane) { return lane->Truck->position().x; }
    // Where the lane's truck stands for a score: start.x + clamp01(score/goal) × (end.x − start.x).
    static float Expected(const FoodTruckRacePlayerView* lane, float share) {
        // Positions are read from the lane's own markers, so the result holds for any layout. A
        // score of 150 against 100 gives a share of 1.5, which is cut to 1 and puts the truck on
        // the end marker.
        const float start = lane->startPosition->position().x;
        return start + std::clamp(share, 0.0f, 1.0f) * (lane->endPosition->position().x - start);
    }
};

}  // namespace

TEST_F(FoodTruckViewsTest, OpeningTheRaceDrivesEveryTruckToItsShareOfTheGoalAndChecksTheEndOnceAllLanesStopped) {
    // The view first gets the racers with a score of 0; the new scores arrive inside ShowView.
    // That difference is the distance the trucks drive. Bot4 has no entry in next, so its truck
    // stays at the start.
    raceView->SetView(race->racers);
    race->next = {{PlayerID::You, 40}, {PlayerID::Bot1, 100}, {PlayerID::Bot2, 150}, {PlayerID::Bot3, 20}};
    raceView->ShowView();
    // The scores come first; the bots at the goal are reported as their lanes are drawn, in lane
    // order, before any truck has moved.
    EXPECT_EQ(RaceLines(), (std::vector<std::string>{"race.update", "race.reached 1", "race.reached 2"}));
    EXPECT_TRUE(raceView->_tapBlocker->activeSelf()) << "the trucks move behind the blocker";
    raceView->ShowView();
    EXPECT_EQ(Count("race.update"), 1u) << "a second opening while showing does nothing";

    // The pause before the trucks drive.
    Seconds(0.6);
    // Lane 1 has the whole way to go, so if its truck still stands at the start the pause is not
    // over.
    EXPECT_FLOAT_EQ(TruckX(Lane(1)), Expected(Lane(1), 0));
    EXPECT_EQ(Count("race.checkEnd"), 0u);

    // The longest move (a whole lane) lasts its world distance in seconds after the pause.
    const float lane = Lane(1)->endPosition->position().x - Lane(1)->startPosition->position().x;
    // Bot1 goes from 0 to the goal, so its move covers the full lane. Bot2 is cut to the same
    // length and the player covers only 0.4 of it, so no lane stops later than this.
    const double longest = FoodTruckRacePlayerView::kMoveDelaySeconds + FoodTruckRacePlayerView::MoveSeconds(lane);
    // Takes off the 0.6 s already stepped and stops 0.2 s short of the end. The next 0.4 s finish
    // 0.2 s past it, which leaves room for step rounding on both sides.
    Seconds(longest - 0.6 - 0.2);
    EXPECT_EQ(Count("race.checkEnd"), 0u) << "the check waits for the last lane";
    Seconds(0.4);
    EXPECT_EQ(Count("race.checkEnd"), 1u);
    EXPECT_FALSE(raceView->_tapBlocker->activeSelf());
    EXPECT_EQ(Count("tutorial.active 23"), 1u) << "the first race shown brings the tutorial";

    // Each share is the new score divided by the goal, already cut to 1: 40 / 100 = 0.4 and 150 /
    // 100 becomes 1.0. The labels are not cut, so lane 2 shows 150 with its truck at the end.
    const float shares[] = {0.4f, 1.0f, 1.0f, 0.2f, 0.0f};
    const char* labels[] = {"40", "100", "150", "20", "0"};
    for (int i = 0; i < FoodTruckPrefabs::kLanes; ++i) {
        EXPECT_NEAR(TruckX(Lane(i)), Expected(Lane(i), shares[i]), 0.5f) << "lane " << i;
        EXPECT_EQ(Lane(i)->playerScore->text(), labels[i]) << "lane " << i;
    }
    // Badges at their racers' lanes: the gold one at the first bot's, the player's bronze.
    EXPECT_FLOAT_EQ(raceView->rankSpriteList[0]->transform()->position().y, Lane(1)->transform()->position().y);
    EXPECT_FLOAT_EQ(raceView->rankSpriteList[2]->transform()->position().y, Lane(0)->transform()->position().y);
    // The test never calls the button or the widget itself; opening the race view brought both up
    // to date.
    EXPECT_EQ(button->_rankText->text(), "#3") << "the map button takes the player's place";
    EXPECT_TRUE(widget->IsShown());
    EXPECT_EQ(widget->_progressText->text(), "40/100");
}

TEST_F(FoodTruckViewsTest, ARaceWithNoNewScoreChecksItsEndRightAfterShowing) {
    // Set before SetView, so 30 is the score the view starts from. As next is empty, the update
    // changes nothing and no truck has a distance to drive.
    race->racers[0].playerScore = 30;
    raceView->SetView(race->racers);
    race->tutorialDone = true;
    raceView->ShowView();
    // No engine step lies between ShowView and this line, so the check has to run within the call
    // itself.
    EXPECT_EQ(Count("race.checkEnd"), 1u) << "no truck moved, so no lane paused";
    EXPECT_EQ(Count("tutorial.active 23"), 0u);
    EXPECT_FALSE(raceView->_tapBlocker->activeSelf());
    EXPECT_NEAR(TruckX(Lane(0)), Expected(Lane(0), 0.3f), 0.5f) << "the truck stands at the score drawn last time";
}

TEST_F(FoodTruckViewsTest, TheClaimFliesTheRewardsAndRunsTheClaimOnceOnlyAfterTheFlights) {
    // The manager's claim grants; the view itself pays nothing.
    const long coins = rewards->GetRewardValue("Coin");
    int claims = 0;
    rankView->RegisterTapToClaimAction([&] { ++claims; });
    rankView->ShowView(1, {RewardData("Coin", 50), RewardData("Wood_1", 1)});
    Frames(2);
    EXPECT_TRUE(rankView->_rankList[0]->activeSelf());
    rankView->OnTapToClaim();
    // Follows the first tap with no step in between, when the claim has not run yet.
    rankView->OnTapToClaim();
    EXPECT_TRUE(Journaled("fly currency Coin x5 spread 0"));
    EXPECT_FALSE(Journaled("fly to play button Wood_1")) << "the item flies half a second later";
    Seconds(0.6);
    EXPECT_TRUE(Journaled("fly to play button Wood_1")) << "an item of the reward stack flies to it";
    EXPECT_EQ(claims, 0) << "the claim waits for the flights";
    // This makes 2.2 s since the tap, and the next wait makes 2.6 s, so the claim has to fall
    // between those two moments.
    Seconds(1.6);
    EXPECT_EQ(claims, 0) << "the claim follows the last flight by 1.5 s";
    Seconds(0.4);
    EXPECT_EQ(claims, 1) << "the second tap was ignored";
    EXPECT_EQ(rewards->GetRewardValue("Coin"), coins);
    // Time for the view to close after the claim; its banner is switched off too, ready for
    // another place.
    Seconds(1);
    EXPECT_FALSE(rankView->IsActive());
    EXPECT_FALSE(rankView->IsAnimationRunning());
    EXPECT_FALSE(rankView->_rankList[0]->activeSelf());
}

TEST_F(FoodTruckViewsTest, TheEndPopupSaysWhetherARaceWasClosedAndItsCloseAsksForTheReset) {
    // The same popup is opened twice, so the second pass also shows that it can open again after a
    // close and that its text is set anew.
    for (const bool fail : {true, false}) {
        endPopup->ShowPopup(fail);
        Frames(2);
        EXPECT_EQ(endPopup->descriptionText->term(), fail ? FoodTruckEndPopup::kFailTerm : FoodTruckEndPopup::kBackAgainTerm);
        endPopup->OnCloseButtonClick();
        Seconds(1);
        EXPECT_FALSE(endPopup->IsActive());
    }
    // One reset for each of the two closes.
    EXPECT_EQ(Count("race.reset"), 2u);
}

TEST_F(FoodTruckViewsTest, TheBoardWidgetShowsTheScoreAgainstTheGoalAndOnlyThePlayersBadge) {
    widget->ShowView();
    // The last argument is the place, counted from 1, so place 2 lights the badge at index 1 and
    // no other.
    widget->SetProgress(35, kGoal, 2);
    EXPECT_EQ(widget->_progressText->text(), "35/100");
    for (int i = 0; i < FoodTruckPrefabs::kLanes; ++i) EXPECT_EQ(widget->rankSpriteList[i]->activeSelf(), i == 1) << i;
    widget->SetProgress(100, kGoal, 1);
    EXPECT_TRUE(widget->rankSpriteList[0]->activeSelf());
    EXPECT_FALSE(widget->rankSpriteList[1]->activeSelf()) << "the badges are switched off first";
    bool opened = false;
    widget->RegisterProgressViewClickAction([&] { opened = true; });
    // Calls the click handler directly and expects the registered action to have run by the time
    // it returns.
    widget->OnProgressViewClick();
    EXPECT_TRUE(opened);
}
