// The daily task popup and its rows over the manager: the rows by state with their progress,
// rewards and star points, a claim that pays at once and holds the touches until its row has
// moved (or the popup hides), the grand reward with the gift box once, and the premium pass.

#include <gtest/gtest.h>

#include "engine/core/bind_to.h"
#include "engine/loop/engine.h"
#include "features/daily_tasks/daily_task_view_scene.h"

namespace DailyTaskScene {
namespace {

class DailyTaskPopupTest : public DailyTaskViewTest {};

TEST_F(DailyTaskPopupTest, RowsShowTheirTaskProgressRewardsAndStarPointsByState) {
    StartWithViews();
    ASSERT_EQ(view->TaskViews().size(), 3u);  // the recurring task has its own row
    ASSERT_NE(Row(kRecurring), nullptr);
    EXPECT_TRUE(Row(kRecurring)->gameObject()->activeSelf());
    EXPECT_EQ(view->_progressBarView->_progressText->text(), "0/3");

    TaskView* merge = Row(kMerge);
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(merge->_runningTaskView->gameObject()->activeSelf());
    EXPECT_FALSE(merge->_unClaimTaskView->gameObject()->activeSelf());
    // Without a task engine's texts the task's name and target stand in.
    EXPECT_EQ(merge->_runningTaskView->_taskTitle->text(), "Merge 3");
    EXPECT_EQ(merge->_runningTaskView->_progressBarView->_progressText->text(), "0/3");
    EXPECT_EQ(Amounts(*merge->_runningTaskView), (std::vector<std::string>{"x10", "x2"}));
    EXPECT_EQ(Sprites(*merge->_runningTaskView)[1], DailyTaskViewPrefabs::kStarPointIcon);

    TaskView* premium = Row(kPremium);
    ASSERT_NE(premium, nullptr);
    EXPECT_EQ(premium->_runningTaskView.get(), nullptr);
    EXPECT_TRUE(premium->_premiumRuningTask->ActivateButton->activeSelf());
    EXPECT_TRUE(premium->_premiumRuningTask->lockObject->activeSelf());

    // Hidden, the popup leaves its rows as they are (every merge moves some task); it draws
    // what changed as it shows.
    ASSERT_FALSE(view->gameObject()->activeInHierarchy());
    Publish(TaskID::Merge, 2);
    EXPECT_EQ(merge->_runningTaskView->_progressBarView->_progressText->text(), "0/3");
    Publish(TaskID::Merge, 1);
    EXPECT_TRUE(merge->_runningTaskView->gameObject()->activeSelf());

    // Shown: a task waiting for its claim comes first, and the tasks' dot is on.
    starPass->rewardWaiting = true;
    view->ShowView();
    EXPECT_FALSE(merge->_runningTaskView->gameObject()->activeSelf());
    EXPECT_TRUE(merge->_unClaimTaskView->gameObject()->activeSelf());
    EXPECT_EQ(view->TaskViews()[0].get(), merge);
    EXPECT_TRUE(view->taskNotificationIcon->activeSelf());
    EXPECT_TRUE(view->passNotificationIcon->activeSelf());
    EXPECT_TRUE(view->closeGiftBox->activeSelf());
    EXPECT_FALSE(view->openGiftBox->activeSelf());

    // While it shows, a change is drawn at once.
    TaskView* serve = Row(kServe);
    ASSERT_NE(serve, nullptr);
    Publish(TaskID::ServeOrder, 1);
    EXPECT_EQ(serve->_runningTaskView->_progressBarView->_progressText->text(), "1/2");
}

TEST_F(DailyTaskPopupTest, RewardPanelsLeaveOutARewardNamedNoneAndAZeroStarReward) {
    auto& tasks = family->dailyTaskSetDataList[0].baseTasksList;
    tasks[kMerge]->taskData.rewardData = RewardData(std::string("None"), 0);
    tasks[kServe]->starReward = RewardData(std::string("ChefPassPoint"), 0);
    StartWithViews();
    EXPECT_EQ(Amounts(*Row(kMerge)->_runningTaskView), (std::vector<std::string>{"x2"}));
    EXPECT_EQ(Amounts(*Row(kServe)->_runningTaskView), (std::vector<std::string>{"x1"}));
}

TEST_F(DailyTaskPopupTest, AClaimPaysAndSavesAtOnceHoldsTheTouchesAndMovesTheRowToTheBottom) {
    StartWithViews();
    view->ShowView();
    Complete(kMerge);
    Complete(kServe);
    view->ShowView();
    TaskView* merge = Row(kMerge);
    PressClaim(kMerge);
    // Paid and recorded in the press, before any animation.
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(Balance("ChefPassPoint"), 2);
    EXPECT_EQ(SavedRecord()->dailyTaskOneTaskPlayerData[kMerge].task.taskState, TaskState::Claimed);
    EXPECT_TRUE(TouchesHeld());
    Engine::Button* claim = merge->_unClaimTaskView->_button.get();
    EXPECT_FALSE(claim->IsInteractable());
    // A second press pays nothing.
    claim->Press();
    EXPECT_EQ(Balance("Coin"), 10);

    Engine::StepFrames(30);
    EXPECT_TRUE(TouchesHeld()) << "the touches were freed before the row moved";
    Engine::StepFrames(60);
    EXPECT_FALSE(TouchesHeld());
    EXPECT_TRUE(merge->_claimedTaskView->gameObject()->activeSelf());
    EXPECT_EQ(view->TaskViews().back().get(), merge);
    EXPECT_EQ(merge->transform()->localScale().x, 1.0f);
    EXPECT_EQ(view->_progressBarView->_progressText->text(), "1/3");
    EXPECT_FALSE(claim->IsInteractable());
    Engine::StepFrames(120);
    EXPECT_TRUE(claim->IsInteractable());
}

// The day countdown and the pass end both close the popup; either can fall in the second a
// claim holds the touches.
TEST_F(DailyTaskPopupTest, APopupClosedByTheDayEndWithinTheClaimsSecondFreesTheTouches) {
    StartWithViews();
    view->ShowView();
    Complete(kMerge);
    PressClaim(kMerge);
    ASSERT_TRUE(TouchesHeld());
    Engine::StepFrames(10);
    view->_remainingTimerClock->SetEndTime(Now(), Engine::BindTo(view, [this] { view->HideView(); }));
    Engine::StepFrames(150);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_FALSE(TouchesHeld()) << "the game stays locked after the popup closed";
    // Shown again, the claimed row is at the bottom and the touches stay free.
    view->ShowView();
    EXPECT_EQ(view->TaskViews().back().get(), Row(kMerge));
    EXPECT_FALSE(TouchesHeld());
}

TEST_F(DailyTaskPopupTest, APopupClosedByThePassEndWithinTheClaimsSecondFreesTheTouches) {
    StartWithViews();
    view->ShowView();
    Complete(kMerge);
    PressClaim(kMerge);
    ASSERT_TRUE(TouchesHeld());
    manager->OnStarPassEnd();
    Engine::StepFrames(150);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_FALSE(TouchesHeld()) << "the game stays locked after the popup closed";
}

TEST_F(DailyTaskPopupTest, TheThirdClaimPaysTheGrandRewardOnceAndOpensTheGiftBoxASecondLater) {
    premiumOwned = true;
    StartWithViews();
    view->ShowView();
    for (std::size_t row : {kMerge, kServe}) {
        Complete(row);
        PressClaim(row);
        Engine::StepFrames(90);
    }
    Complete(kPremium);
    PressClaim(kPremium);
    EXPECT_EQ(Balance("Gem"), 1 + 5);
    EXPECT_TRUE(SavedRecord()->isGrandClaimed);
    EXPECT_TRUE(view->closeGiftBox->activeSelf());
    Engine::StepFrames(70);
    EXPECT_TRUE(view->openGiftBox->activeSelf());
    EXPECT_FALSE(view->closeGiftBox->activeSelf());
    // The grand reward's own control goes through the same guard: nothing more is paid.
    view->OnSetRewardClick();
    Engine::StepFrames(90);
    EXPECT_EQ(Balance("Gem"), 6);
}

TEST_F(DailyTaskPopupTest, TheGrandRewardControlPaysNothingBeforeTheClaimsReachItsCount) {
    StartWithViews();
    Complete(kMerge);
    PressClaim(kMerge);
    view->OnSetRewardClick();
    EXPECT_EQ(Balance("Gem"), 0);
    EXPECT_FALSE(SavedRecord()->isGrandClaimed);
}

TEST_F(DailyTaskPopupTest, ASetShownTwiceListsItsGrandRewardsOnceInTheToolTip) {
    StartWithViews();
    view->SetView(Set());
    EXPECT_EQ(view->ToolTipRewardCount(), 1);
    view->ShowView();
    EXPECT_FALSE(view->toolTipObject->activeSelf());
    view->OnGiftBoxClick();
    EXPECT_TRUE(view->toolTipObject->activeSelf());
    view->HideView();
    EXPECT_FALSE(view->toolTipObject->activeSelf());
}

TEST_F(DailyTaskPopupTest, AfterThePremiumPurchaseLocksGoAndStarPanelsShowThePremiumPoints) {
    StartWithViews();
    view->ShowView();
    Complete(kPremium);
    TaskView* premium = Row(kPremium);
    // Without the pass the premium row's claim opens an offer instead of paying.
    PressClaim(kPremium);
    EXPECT_EQ(Balance("Coin"), 0);
    EXPECT_EQ(starPass->passOffers, 1);
    starPass->starPassPurchased = true;
    premium->_unClaimTaskView->_button->Press();
    EXPECT_TRUE(offer->gameObject()->activeSelf()) << "the premium offer did not open";
    offer->HideView();

    offer->OnChefPassSuccess();
    EXPECT_TRUE(pass->premium);
    EXPECT_EQ(starPass->purchases, (std::vector<SeasonPassPurchaseType>{SeasonPassPurchaseType::Supplement}));
    EXPECT_FALSE(premium->_unClaimTaskView->lockObject->activeSelf());
    EXPECT_EQ(Amounts(*premium->_unClaimTaskView), (std::vector<std::string>{"x20", "x10"}));
    EXPECT_EQ(Sprites(*premium->_unClaimTaskView)[1], DailyTaskViewPrefabs::kPremiumStarPointIcon);
    EXPECT_EQ(Amounts(*Row(kMerge)->_runningTaskView), (std::vector<std::string>{"x10", "x4"}));
    PressClaim(kPremium);
    EXPECT_EQ(Balance("Coin"), 20);
    EXPECT_EQ(Balance("ChefPassPoint"), 10);
    // A second purchase of the pass counts no second purchase.
    offer->OnChefPassSuccess();
    EXPECT_EQ(starPass->purchases.size(), 1u);
}

TEST_F(DailyTaskPopupTest, TheStarPassButtonOpensThePassWindowAndClosesThePopup) {
    StartWithViews();
    view->ShowView();
    view->OnStarPassButtonClick();
    EXPECT_EQ(starPass->passViews, 1);
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
}  // namespace DailyTaskScene
