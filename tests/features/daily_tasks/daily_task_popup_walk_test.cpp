// The daily task popup in the shipped game, with a running pass: until the star pass lands in
// the main scene, a stand-in of it starts the tasks as the pass does when it resumes, and the
// popup is opened as the pass's buttons will open it. The popup shows the day's tasks; a
// completed task claimed by a tap on its drawn Claim button pays its reward and star points,
// which a restart reads back; the premium offer, opened from the premium row's prompt, sells
// the daily-task premium through the store stand-in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/daily_tasks/daily_task_manager.h"
#include "features/daily_tasks/daily_task_popup.h"
#include "features/daily_tasks/daily_task_view_prefabs.h"
#include "foundation/tasks/task_engine.h"
#include "gameflow/game/fan_out.h"
#include "gameflow/game/fan_out_order.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;

namespace {

using namespace Orvyn::Feature::DailyTask;
using Orvyn::Foundation::TaskID;
using Orvyn::Foundation::TaskState;

// What the stand-in pass was told, kept across a restart as the pass's own record would be.
struct PassRecord {
    bool dailyTaskPremium = false;
    std::vector<SeasonPassPurchaseType> purchases;
};

// A pass that started the day before the shipped clock's present and runs a week more, whose
// premium track the player owns; it starts the tasks on the star pass's row of the game's start.
class RunningPass : public Orvyn::KestrunFramework::CustomBehaviour, public IDailyTaskStarPass {
public:
    PassRecord* record = nullptr;

    void Awake() override {
        Orvyn::CoreGame::RegisterFanOutStep(*this, Orvyn::CoreGame::FanOutOrder::kStarPassHandlerInit,
                                            [this](const Orvyn::CoreGame::FanOutContext&) {
                                                if (auto* tasks = FindOne<IStarPassDailyTasks>()) tasks->Init();
                                            });
    }
    bool IsEnable() const override { return true; }
    std::int32_t UnlockLevel() const override { return 1; }
    bool IsAnyPassActive() const override { return true; }
    Engine::DateTime CurruntPassStarTime() const override { return Engine::DateTime(2026, 3, 1, 10, 0, 0); }
    Engine::DateTime CurruntPassEndTime() const override { return Engine::DateTime(2026, 3, 9, 10, 0, 0); }
    bool IsDailyTaskPremiumPurchased() const override { return record->dailyTaskPremium; }
    void PurchaseDailyTaskPremiumPass() override { record->dailyTaskPremium = true; }
    void IncrementPurchaseLifetime(SeasonPassPurchaseType type) override { record->purchases.push_back(type); }
    bool IsAnyRewardRemainClaim() const override { return false; }
    bool IsStarPassPurchased() const override { return true; }
    void ShowStarPassView() override {}
    void ShowStarPassPurchaseOffer() override {}
};

class DailyTaskPopupWalkTest : public BoardWalkTest {
protected:
    PassRecord passRecord;

    Orvyn::CoreGame::GameScenes::Options WithRunningPass() {
        Orvyn::CoreGame::GameScenes::Options options = Options();
        options.extraMainSceneContent = [this,
                                         base = options.extraMainSceneContent](Orvyn::CoreGame::MainSceneParts& parts) {
            base(parts);
            Engine::GameObject::Create("StarPass", parts.services->transform())->AddComponent<RunningPass>()->record =
                &passRecord;
        };
        return options;
    }
    DailyTaskManager* Manager() const { return game ? game->FindOne<DailyTaskManager>() : nullptr; }
    std::int32_t Balance(const std::string& id) const {
        return game->FindOne<Orvyn::Persistence::RewardDataManager>()->GetRewardValue(id);
    }
    TaskView* RowOf(std::size_t index) const {
        for (const auto& row : View<DailyTaskPopup>()->TaskViews())
            if (row && row->Index() == index) return row.get();
        return nullptr;
    }
    void OpenThePopup() {
        // The star pass's map button (still to come) opens it this way.
        Manager()->ShowDailyTaskPopup();
        ASSERT_TRUE(StepUntil([&] { return Shown<DailyTaskPopup>(); }, 3.0)) << "the daily task popup did not open";
        Seconds(1);
    }
};

TEST_F(DailyTaskPopupWalkTest, ADayTaskIsClaimedByATapAndThePremiumOfferSellsThroughTheStore) {
    Boot(WithRunningPass());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NE(Manager(), nullptr);
    ASSERT_NE(Manager()->GetDailyTaskSet(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenThePopup());
    auto* popup = View<DailyTaskPopup>();
    ASSERT_EQ(popup->TaskViews().size(), 3u);
    TaskView* merge = RowOf(0);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->_runningTaskView->_taskTitle->text(), "Merge 10 items");
    EXPECT_EQ(merge->_runningTaskView->_progressBarView->_progressText->text(), "0/10");
    for (const char* part : {"TaskTitle", "TaskIcon", "RewardAmount", "TaskProgress", "DayCountdown", "SetProgress",
                             "ClosedGiftBox", "UnlockButton"})
        EXPECT_TRUE(Drawn(part)) << part << " is not drawn";

    // The day's Merge task counted to its end on the task bus, as ten merges would.
    const std::int32_t coins = Balance("Coin");
    const std::int32_t points = Balance("ChefPassPoint");
    game->FindOne<Orvyn::Foundation::TaskEngine>()->InvokeAction(TaskID::Merge, 10);
    Seconds(0.5);
    ASSERT_TRUE(merge->_unClaimTaskView->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Drawn("ClaimButton"));
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_task_popup.png"));
    TapOn(merge->_unClaimTaskView->_button.get(), kDt);
    EXPECT_EQ(Balance("Coin"), coins + 50);
    EXPECT_EQ(Balance("ChefPassPoint"), points + 5);
    Seconds(2);
    EXPECT_TRUE(merge->_claimedTaskView->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->TaskViews().back().get(), merge);
    EXPECT_EQ(popup->_progressBarView->_progressText->text(), "1/3");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_task_claimed.png"));

    // The premium row's prompt opens the offer (the premium track is owned): bought with a tap
    // on its drawn price.
    TapOn(ButtonUnder(RowOf(2), "UnlockButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<DailyTaskChefPassOffer>(); }, 3.0)) << "the premium offer did not open";
    Seconds(1);
    auto* offer = View<DailyTaskChefPassOffer>();
    EXPECT_EQ(offer->_chefPassPurchaseButton->_iapPriceText->text(), "$2.99");
    // The super pass's price, which the daily-task premium is part of, struck through beside it.
    EXPECT_EQ(offer->falsePriceText->text(), "$7.99");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_task_offer.png"));
    TapOn(offer->_chefPassPurchaseButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return passRecord.dailyTaskPremium; }, 5.0)) << "the purchase did not go through";
    EXPECT_EQ(passRecord.purchases, (std::vector<SeasonPassPurchaseType>{SeasonPassPurchaseType::Supplement}));
    ASSERT_TRUE(StepUntil([&] { return !Shown<DailyTaskChefPassOffer>(); }, 5.0)) << "the offer stayed open";
    EXPECT_FALSE(RowOf(2)->_premiumRuningTask->ActivateButton->activeSelf());

    // What was saved is what a restart reads.
    Restart(WithRunningPass());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(1);
    EXPECT_EQ(Balance("Coin"), coins + 50);
    EXPECT_EQ(Balance("ChefPassPoint"), points + 5);
    const auto& saved = DailyTaskDataManager::GetData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->dailyTaskOneTaskPlayerData[0].task.taskState, TaskState::Claimed);
    ASSERT_NO_FATAL_FAILURE(OpenThePopup());
    EXPECT_EQ(View<DailyTaskPopup>()->TaskViews().back()->Index(), 0u);
}

}  // namespace
