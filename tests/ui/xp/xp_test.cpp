/*
 * Drives the reward updater, the XP bar and the reputation popup through one shared fixture, to
 * which the suite names are aliases. Most tests set a level and its points, change a stored reward
 * or press collect, then read what widgets show and what the recording fakes collected. A store
 * change reaches the bar through the updater, so several cases cover registration, notification
 * and display in one step. The recorded lists persist within a test and are cleared before a step
 * whose output is compared exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "ui/xp/xp_scene.h"

using namespace XpScene;

using UIRewardUpdaterTest = XpSceneTest;

TEST_F(UIRewardUpdaterTest, RaiseWalksTheLiveListWithoutSkippingAfterARemoval) {
    std::vector<std::string> calls;
    Engine::Object listener;
    // The keys share an address and differ in their number, so both parts must count in the
    // comparison. The second key is deliberately used for two registrations, which must remain two
    // entries.
    const Engine::SignalKey first{&calls, 1}, second{&calls, 2};
    updater->RegisterOnRewardChangeAction(
        "Coin", &listener,
        [&](int value) {
            // This callback removes its own entry and then goes on using its captures, so the
            // updater has to keep the callable alive until it returns, even though the entry has
            // left the list.
            calls.push_back("first " + std::to_string(value));
            // Leaves during the raise and adds a newcomer, which this raise still reaches, after
            // those added before it; the ids registered meanwhile move the other entries.
            updater->DeregisterOnRewardChangeAction("Coin", first);
            updater->RegisterOnRewardChangeAction("Coin", &listener, [&](int v) {
                calls.push_back("late " + std::to_string(v));
                updater->RegisterOnRewardChangeAction("Coin", &listener,
                                                      [&](int w) { calls.push_back("later " + std::to_string(w)); });
            });
            // These entries are never raised. They only make the updater's storage grow in the
            // middle of the raise, so a reference or iterator held across the callback would be
            // exposed.
            for (int id = 0; id < 64; ++id)
                updater->RegisterOnRewardChangeAction("Other" + std::to_string(id), &listener, {});
        },
        first);
    updater->RegisterOnRewardChangeAction(
        "Coin", &listener, [&](int value) { calls.push_back("second " + std::to_string(value)); }, second);
    updater->RegisterOnRewardChangeAction(
        "Coin", &listener, [&](int value) { calls.push_back("third " + std::to_string(value)); }, second);

    updater->RaiseOnRewardChangeAction("Coin", 7);
    // The list starts as first, second, third. The first call takes itself out and appends late,
    // and late appends later, which the same raise still reaches, giving five calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second 7", "third 7", "late 7", "later 7"}));

    // The first listener with an equal key goes, its twin stays.
    calls.clear();
    updater->DeregisterOnRewardChangeAction("Coin", second);
    updater->RaiseOnRewardChangeAction("Coin", 8);
    // With first and second gone, the list is third, late, later. Late runs again and appends one
    // more later, so this raise calls later twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"third 8", "late 8", "later 8", "later 8"}));
}

TEST_F(UIRewardUpdaterTest, AListenerWhoseOwnerIsGoneIsNeverCalled) {
    std::vector<std::string> calls;
    Engine::Object keeper;
    auto view = std::make_unique<Engine::Object>();
    updater->RegisterOnRewardChangeAction("Gem", &keeper, [&](int) {
        calls.push_back("keeper");
        view.reset();  // destroyed during the raise, before its turn
    });
    // Registered after the keeper, so its turn comes once the keeper's callback has already
    // destroyed the owner. The raise must check the owner just before the call, not once at its
    // start.
    updater->RegisterOnRewardChangeAction("Gem", view.get(), [&](int) { calls.push_back("view"); });
    updater->RaiseOnRewardChangeAction("Gem", 1);
    EXPECT_EQ(calls, std::vector<std::string>{"keeper"});
    // The dead owner's entry is no longer counted although nobody deregistered it; the one left is
    // the keeper's.
    EXPECT_EQ(updater->ListenerCount("Gem"), 1u);
}

using XpViewTest = XpSceneTest;

TEST_F(XpViewTest, BarStatesFollowThePointsAndTheFullStateResumesOnActivation) {
    struct Case {
        int points;
        float fill;
        const char* state;
        bool running;
    };
    // Level 1 requires 40 points: 30/40 fills 0.75, 40 fills the bar exactly, and 55/40 is capped
    // at 1. The last case shows that a full bar falls back to idle.
    for (const Case& c : {Case{30, 0.75f, "XpBarIdle", false}, Case{40, 1.0f, "XpBarFull", true},
                          Case{55, 1.0f, "XpBarFull", true}, Case{0, 0.0f, "XpBarIdle", false}}) {
        // AddRewardValue adds to the stored amount, so each case starts again from 0; otherwise 30
        // followed by 40 would make 70.
        SetProgress(1, 0);
        // The store tells the screen: the bar hears it through the reward updater.
        store.manager->AddRewardValue("XP Point", c.points, true);
        EXPECT_FLOAT_EQ(bar->_xpFillImage->fillAmount(), c.fill) << c.points;
        EXPECT_EQ(BarState(), c.state) << c.points;
        EXPECT_EQ(bar->isAnimationRunning, c.running) << c.points;
    }

    store.manager->AddRewardValue("XP Point", 45, true);
    bar->gameObject()->SetActive(false);
    // With 45 of 40 points the bar is full before it is switched off. No reward changes while it
    // is off, so the full state after the switch comes from the activation itself.
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(BarState(), "XpBarFull");

    // While inactive it does not listen.
    bar->gameObject()->SetActive(false);
    SetProgress(1, 0);
    store.manager->AddRewardValue("XP Point", 10, true);
    // The fill is still the one left by the 45 points. Had the bar heard the change to 10 points,
    // it would show 0.25.
    EXPECT_FLOAT_EQ(bar->_xpFillImage->fillAmount(), 1.0f);
    EXPECT_EQ(updater->ListenerCount("XP Point"), 0u);
}

TEST_F(XpViewTest, LevelTextFollowsTheStoredLevel) {
    EXPECT_EQ(bar->_xpLevelNumberText->text(), "1");
    // The amount is added to the stored level, so 1 becomes 3, not 2.
    store.manager->AddRewardValue("XP Level", 2, true);
    EXPECT_EQ(bar->_xpLevelNumberText->text(), "3");
}

TEST_F(XpViewTest, TheFirstFullBarStartsTheTutorialOrQueuesItBehindTheRankView) {
    // One point short of the 40 that level 1 requires, so the single point added next is the one
    // that triggers the tutorial.
    store.manager->AddRewardValue("XP Point", 39, false);
    EXPECT_TRUE(tutorial->activated.empty());
    store.manager->AddRewardValue("XP Point", 1, false);
    EXPECT_EQ(tutorial->activated, (std::vector<std::string>{"XP"}));
    EXPECT_EQ(sdk->popupViews, (std::vector<bool>{true}));

    // Behind the leaderboard rank view the tutorial waits for the queued popup's turn.
    tutorial->activated.clear();
    sdk->popupViews.clear();
    // Back to 0 points so that the next 40 fill the bar anew; the completed flag has not been set
    // yet, so the tutorial may start again.
    SetProgress(1, 0);
    rankView->gameObject()->SetActive(true);
    store.manager->AddRewardValue("XP Point", 40, false);
    EXPECT_TRUE(tutorial->activated.empty());
    ASSERT_EQ(queue->queued.size(), 1u);
    EXPECT_EQ(queue->queued[0].first, popup);
    // Runs the queued action by hand, in place of the queue reaching the popup. The entry itself
    // stays in the list, which is why the size is still 1 at the end.
    queue->queued[0].second();
    EXPECT_EQ(tutorial->activated, (std::vector<std::string>{"XP"}));
    EXPECT_EQ(sdk->popupViews, (std::vector<bool>{true}));

    // Once completed, nothing more.
    tutorial->completed = true;
    tutorial->activated.clear();
    // The rank view is still active, so a wrongly started tutorial would land in the queue rather
    // than in the activated list; both are checked.
    store.manager->AddRewardValue("XP Point", 5, false);
    EXPECT_TRUE(tutorial->activated.empty());
    EXPECT_EQ(queue->queued.size(), 1u);
}

// The level counts as completed when the points reach the requirement (40 at level 1, 15 at
// level 2) from below, or fall and still meet it, as after a level-up with points to spare.
TEST_F(XpViewTest, ReachingTheRequirementReportsTheCompletedLevelOnce) {
    struct Case {
        int level, from, add;
        bool reported;
    };
    // From 39, one point reaches 40 and reports; from 40, five more do not, since the requirement
    // was already met. At level 2, 55 - 40 leaves 15 and still reports, while 30 - 20 leaves 10,
    // below 15, and does not.
    for (const Case& c : {Case{1, 0, 39, false}, Case{1, 39, 1, true}, Case{1, 0, 55, true}, Case{1, 40, 5, false},
                          Case{2, 55, -40, true}, Case{2, 30, -20, false}, Case{1, 41, -1, true}}) {
        SetProgress(c.level, c.from);
        // Cleared after the starting progress is set, so that only reports caused by the change
        // under test are compared. The exact comparison also catches a duplicate report.
        analytics->reports.clear();
        if (c.add > 0)
            store.manager->AddRewardValue("XP Point", c.add, false);
        else
            store.manager->SubtractRewardValue("XP Point", -c.add, false);
        const std::vector<std::string> expected =
            c.reported ? std::vector<std::string>{"ChefHat_Reward_Collect 7 " + std::to_string(c.level) + " 3"}
                       : std::vector<std::string>{};
        EXPECT_EQ(analytics->reports, expected) << "level " << c.level << ": " << c.from << " + " << c.add;
    }
}

using ReputationPopupTest = XpSceneTest;

TEST_F(ReputationPopupTest, ShowsTheLevelsValuesCappedAtTheRequirement) {
    struct Case {
        int points;
        bool collect;
        const char* text;
        float fill;
    };
    // The text and the fill both stop at the requirement: 55 points read 40/40, not 55/40.
    // Collecting becomes possible at exactly 40.
    for (const Case& c : {Case{30, false, "30/40", 0.75f}, Case{40, true, "40/40", 1.0f}, Case{55, true, "40/40", 1.0f}}) {
        SetProgress(1, c.points);
        popup->ShowView();
        EXPECT_EQ(popup->_collectButton->interactable(), c.collect) << c.points;
        EXPECT_EQ(popup->_xpPogressText->text(), c.text) << c.points;
        EXPECT_FLOAT_EQ(popup->_xpProgressImage->fill, c.fill) << c.points;
        // The level the collect reaches.
        EXPECT_EQ(popup->_levelNumber->text(), "2");
        EXPECT_EQ(popup->requiredXp, 40);
    }
    EXPECT_EQ(items[0]->shown, "Coinx10");
    EXPECT_EQ(items[1]->shown, "Gemx2");
    EXPECT_TRUE(items[0]->gameObject()->activeSelf());
    // Level 1 gives two rewards, so the third widget is hidden.
    EXPECT_FALSE(items[2]->gameObject()->activeSelf());
}

TEST_F(ReputationPopupTest, CollectingLevelsUpAndShowsTheRemainingPoints) {
    SetProgress(1, 55);
    popup->ShowView();
    popup->OnCollectButtonClick();

    EXPECT_EQ(store.manager->GetRewardValue("XP Level"), 2);
    // Collecting spends only the requirement of the level being left: 55 - 40 = 15. The coins in
    // the next check include the 10 from level 1's reward.
    EXPECT_EQ(store.manager->GetRewardValue("XP Point"), 15);
    EXPECT_EQ(store.manager->GetRewardValue("Coin"), 260);
    // The popup offers level 2's reward, on the way to level 3; 15 meets its requirement, so it
    // can collect again.
    EXPECT_EQ(popup->_levelNumber->text(), "3");
    EXPECT_EQ(popup->_xpPogressText->text(), "15/15");
    EXPECT_TRUE(popup->_collectButton->interactable());
    EXPECT_EQ(items[0]->shown, "Coinx20");
    EXPECT_FALSE(items[1]->gameObject()->activeSelf());
    // The bar follows.
    EXPECT_EQ(bar->_xpLevelNumberText->text(), "2");
    EXPECT_FLOAT_EQ(bar->_xpFillImage->fillAmount(), 1.0f);

    // The second collect spends level 2's 15 points and leaves 0 of the 100 that level 3 requires,
    // so the button locks and the bar returns to idle.
    popup->OnCollectButtonClick();
    EXPECT_EQ(popup->_xpPogressText->text(), "0/100");
    EXPECT_FALSE(popup->_collectButton->interactable());
    EXPECT_EQ(BarState(), "XpBarIdle");
}

// Opening reports the level shown; collecting reports the level being collected before the
// level-up, and the points that then meet level 2's requirement report its completion.
TEST_F(ReputationPopupTest, OpeningAndCollectingReportTheExperienceLevel) {
    SetProgress(1, 55);
    analytics->reports.clear();
    popup->ShowView();
    EXPECT_EQ(analytics->reports, (std::vector<std::string>{"ChefHat_Popup_Open 7 1"}));

    analytics->reports.clear();
    // Changed between opening and collecting: the reports below must carry 8, so the value has to
    // be read when collecting and not kept from the opening.
    levels->level = 8;
    popup->OnCollectButtonClick();
    EXPECT_EQ(analytics->reports,
              (std::vector<std::string>{"ChefHatReward_Collect 8 1 3", "ChefHat_Reward_Collect 8 2 3"}));
}

TEST_F(ReputationPopupTest, ALevelWithMoreRewardsThanWidgetsShowsTheFirstOnes) {
    // Replaces the levels with a single one that has four rewards, one more than the popup has
    // widgets.
    handler->xpLevelSO = Asset<Orvyn::Persistence::XpLevelSO>("levels/big", R"({"xpLevelDataSOs":[
        {"xpPoint":10,"rewardDatas":[{"rewardId":"Coin","quantity":1},{"rewardId":"Gem","quantity":2},
                                     {"rewardId":"Coin","quantity":3},{"rewardId":"Gem","quantity":4}]}]})");
    // Has to exist before the popup opens, because the warning is logged while the view is being
    // shown.
    Engine::LogCapture log;
    popup->ShowView();
    EXPECT_EQ(items[2]->shown, "Coinx3");
    EXPECT_TRUE(log.Contains("the level has 4 rewards but the popup shows 3", Engine::LogLevel::Warning));
}
