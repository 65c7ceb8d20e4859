// The star pass and its daily tasks in the shipped game, by taps on what is drawn: a player at
// the pass's unlock level finds the map's pass button, its window leads to the day's tasks;
// ten merges on the board complete the day's Merge task, each shown by the board's toast; the
// map's button then opens the tasks, whose drawn Claim button pays the task's coins and star
// points; the popup's pass button opens the window, whose fill turns the points into a level;
// the level's free coins are claimed into the top bar; the premium row's prompt sells the
// daily-task premium through the store stand-in. A restart reads all of it back.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "analytics/data/season_pass_data_nsec_event.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "features/ad_pass/views/ad_pass_button.h"
#include "features/bonus_bank/bonus_bank_button.h"
#include "features/daily_tasks/daily_task_chef_pass_offer.h"
#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/daily_tasks/daily_task_icon.h"
#include "features/daily_tasks/daily_task_manager.h"
#include "features/daily_tasks/daily_task_popup.h"
#include "features/daily_tasks/daily_task_prefabs.h"
#include "features/daily_tasks/daily_task_view_prefabs.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "features/star_pass/star_pass_handler.h"
#include "features/star_pass/star_pass_meta_button.h"
#include "features/star_pass/star_pass_purchase_offer_pop_up.h"
#include "features/star_pass/star_pass_view.h"
#include "gameflow/home/top_view.h"
#include "gameflow/home/top_view_counter_element.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"
#include "ui/gift_box/giftbox_animation_manager.h"
#include "ui/toasts/task_feedback_toast_message.h"

using namespace BoardWalk;

namespace {

using namespace Orvyn::Feature::DailyTask;
using Orvyn::Feature::StarPass::StarPassDataHandler;
using Orvyn::Feature::StarPass::StarPassHandler;
using Orvyn::Feature::StarPass::StarPassMetaButton;
using Orvyn::Feature::StarPass::StarPassView;
using Orvyn::Foundation::TaskID;
using Orvyn::Foundation::TaskState;

nlohmann::json Simple(const std::string& itemId) {
    return {{"itemType", static_cast<int>(ItemType::Simple)}, {"data", nlohmann::json{{"itemId", itemId}}.dump()}};
}

// Ten pairs of first pizzas, side by side in rows 1 to 5.
nlohmann::json TenPairs() {
    nlohmann::json cells = nlohmann::json::object();
    for (int row = 1; row <= 5; ++row)
        for (int column = 0; column < 4; ++column) cells[std::to_string(row * 10 + column)] = Simple("1_Pizza");
    return cells;
}

class DailyTaskPopupWalkTest : public BoardWalkTest {
protected:
    // The pass SP1 of the shipped clock met before, its chef pass owned, six points into its
    // first level (of ten), the daily tasks' premium not bought.
    DailyTaskPopupWalkTest() { starPassIntroSeen = false; }
    static void SavePassSixPointsIn() {
        WriteGameData(StarPassDataHandler::kId,
                      R"({"passId":"SP1","playerStartTime":"2026-03-01T00:00:00","currentSlotIndex":0,)"
                      R"("currentProgress":6,"remainingPointToAdd":0,"isPremiumPurchase":true,)"
                      R"("isdailyTaskPremiumPurchased":false,"isPassEnded":false,"isTutorialComplete":true,)"
                      R"("vipPurchasesLifetime":0,"plusPurchasesLifetime":0,"supplementPurchasesLifetime":0,)"
                      R"("claimedLevelForFree":[],"claimedLevelForPremium":[]})");
    }
    static nlohmann::json PassRecord() { return ReadGameData(StarPassDataHandler::kId).value_or(nlohmann::json{}); }

    DailyTaskManager* Manager() const { return View<DailyTaskManager>(); }
    StarPassView* Window() const { return View<StarPassView>(); }
    TaskView* RowOf(std::size_t index) const {
        for (const auto& row : View<DailyTaskPopup>()->TaskViews())
            if (row && row->Index() == index) return row.get();
        return nullptr;
    }
    // The number the top bar shows for a currency.
    std::string CounterText(const std::string& rewardId) const {
        for (auto* counter : View<Orvyn::CoreGame::TopView>()->GetComponentsInChildren<Orvyn::CoreGame::TopViewCounterElement>(true))
            if (counter->ShownRewardId() == rewardId) return counter->_amountText->text();
        return "";
    }
    // What the start opens over the map, closed as a player who wants none of it: the update
    // bonus is claimed, the rotation's offer of the daily tasks' premium closed.
    void DismissWhatTheStartOpens() {
        ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
        if (Shown<DailyTaskChefPassOffer>()) {
            Click(ButtonUnder(View<DailyTaskChefPassOffer>(), "CloseButton"), kDt);
            ASSERT_TRUE(StepUntil([&] { return !Shown<DailyTaskChefPassOffer>(); }, 3.0));
        }
        Seconds(1);
    }
    void TapThePassButton() {
        auto* button = View<StarPassMetaButton>();
        ASSERT_TRUE(button && button->IsShown()) << "no pass button on the map";
        Click(button->_button->GetComponent<Engine::Button>(), kDt);
        Seconds(1);
    }
};

TEST_F(DailyTaskPopupWalkTest, TasksDoneOnTheBoardAreClaimedAndTheirPointsFillThePass) {
    ReturningPlayer::SaveLevelAndBoard(6, TenPairs());
    SavePurse();
    SavePassSixPointsIn();
    // The merges would also fill merge mania's first goal, paid at the next map screen: off here,
    // so that the restart below reads only what this walk saved.
    std::ofstream(Engine::DataPath::Persistent() / "remote_config.json")
        << nlohmann::json{{"MergeManiaConfig", {{"isEnable", false}}}}.dump();
    InstallServices();
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_TRUE(View<StarPassHandler>()->IsAnyPassActive());
    ASSERT_NO_FATAL_FAILURE(DismissWhatTheStartOpens());
    // At this level the left column holds the star pass's, the daily tasks', the advert pass's
    // and the vault's buttons: each takes the taps at its own centre.
    const std::pair<const char*, Engine::Component*> column[] = {
        {"the star pass's", View<StarPassMetaButton>()},
        {"the daily tasks'", View<DailyTaskIcon>()},
        {"the advert pass's", View<Orvyn::Feature::AdPass::AdPassButton>()},
        {"the vault's", View<Orvyn::BonusBankButton>()}};
    for (const auto& [name, button] : column) {
        ASSERT_TRUE(button && button->gameObject()->activeInHierarchy()) << name << " button is not shown at level 6";
        const auto buttons = button->GetComponentsInChildren<Engine::Button>(false);
        ASSERT_FALSE(buttons.empty()) << name << " button takes no taps";
        const std::optional<Engine::Vector2> centre = TapPointOf(buttons.front()->gameObject());
        ASSERT_TRUE(centre.has_value()) << name;
        EXPECT_EQ(HitAt(*centre).clickHandler, buttons.front()->gameObject())
            << name << " button is covered by " << PathOf(HitAt(*centre).top);
    }
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "map_level_6.png"));

    // The map's pass button opens the window; its daily task button the day's tasks.
    ASSERT_NO_FATAL_FAILURE(TapThePassButton());
    ASSERT_TRUE(Shown<StarPassView>()) << "the pass button opened no window";
    EXPECT_EQ(Window()->_starFillText->text(), "6/10");
    Click(ButtonUnder(Window(), "DailyTaskButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<DailyTaskPopup>(); }, 3.0)) << "the daily tasks did not open";
    Seconds(1);
    TaskView* merge = RowOf(0);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->_runningTaskView->_taskTitle->text(), "Merge 10 items");
    EXPECT_EQ(merge->_runningTaskView->_progressBarView->_progressText->text(), "0/10");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_task_popup.png"));
    Click(ButtonUnder(View<DailyTaskPopup>(), "CloseButton"), kDt);
    Seconds(1);

    // Ten merges on the board, each counted by the toast on the board bar.
    OpenTheBoard();
    CloseTheDaysRemoveAdsOffer();
    auto* toast = game->FindOne<Orvyn::TaskFeedbackToastMessage>(Orvyn::KestrunFramework::LookupScope::Id(
        Orvyn::KestrunFramework::ComponentId(DailyTaskPrefabs::kProgressToastId)));
    ASSERT_NE(toast, nullptr);
    int merges = 0;
    for (int row = 1; row <= 5; ++row)
        for (int column : {0, 2}) {
            DragCell(row, column, row, column + 1);
            Seconds(0.3);
            ASSERT_EQ(IdAt(row, column + 1), "2_Pizza") << "no merge at row " << row << ", column " << column;
            ++merges;
            if (merges < 10) {
                EXPECT_TRUE(toast->gameObject()->activeInHierarchy()) << "no toast after merge " << merges;
                EXPECT_EQ(toast->progressText->text(), std::to_string(merges) + "/10");
            }
            CloseTheDaysRemoveAdsOffer();
        }
    EXPECT_EQ(Manager()->GetDailyTaskSet()->virtualSingletask[0].Data().taskState, TaskState::Unclaimed);
    // The tenth merge's toast reads "Complete!", kept for a look by eye.
    EXPECT_TRUE(toast->fullText->gameObject()->activeInHierarchy());
    ASSERT_TRUE(
        Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_task_toast_complete.png"));
    Seconds(2);
    LeaveTheBoard();
    CloseTheDaysRemoveAdsOffer();

    // The tasks' own icon on the map shows the task waiting for its claim, and its tap opens
    // the day's tasks.
    auto* icon = View<DailyTaskIcon>();
    ASSERT_TRUE(icon && icon->IsShown()) << "no daily tasks icon on the map";
    EXPECT_TRUE(icon->IsNotificationShown()) << "the icon shows no dot for the task to claim";
    bool captioned = false;
    for (const Engine::DrawCommand& command : Engine::DrawListBuilder::Build().commands)
        if (command.text == DailyTaskViewPrefabs::kIconText) {
            captioned = true;
            EXPECT_TRUE(TestDrawn::ShownWhole(command));
        }
    EXPECT_TRUE(captioned) << "the icon's caption is not drawn";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_task_icon.png"));
    Click(icon->_button->GetComponent<Engine::Button>(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<DailyTaskPopup>(); }, 3.0)) << "the icon did not open the tasks";
    Seconds(1);
    Click(ButtonUnder(View<DailyTaskPopup>(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<DailyTaskPopup>(); }, 3.0));
    Seconds(1);

    // With a task to claim and no level reward, the pass button opens the day's tasks.
    ASSERT_NO_FATAL_FAILURE(TapThePassButton());
    ASSERT_TRUE(StepUntil([&] { return Shown<DailyTaskPopup>(); }, 3.0)) << "the pass button did not open the tasks";
    Seconds(1);
    merge = RowOf(0);
    ASSERT_TRUE(merge->_unClaimTaskView->gameObject()->activeInHierarchy());
    const long coins = Purse("Coin");
    Click(merge->_unClaimTaskView->_button.get(), kDt);
    EXPECT_EQ(Purse("Coin"), coins + 50);
    EXPECT_EQ(Purse("ChefPassPoint"), 5);
    EXPECT_EQ(Manager()->Record()->dailyTaskOneTaskPlayerData[0].task.taskState, TaskState::Claimed)
        << "the claim was not recorded in the press";
    Seconds(2);
    EXPECT_TRUE(merge->_claimedTaskView->gameObject()->activeInHierarchy());
    EXPECT_FALSE(icon->IsNotificationShown()) << "the icon's dot stayed after the claim";
    EXPECT_EQ(CounterText("Coin"), std::to_string(coins + 50));
    // The season pass's analytics snapshot counts the claimed Merge task (task 9 of 10).
    const std::string snapshot = Orvyn::Analytics::SeasonPassDataNsecEvent::GetCurrentDataString();
    EXPECT_NE(snapshot.find("9@10"), std::string::npos) << snapshot;
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_task_claimed.png"));

    // The popup's pass button opens the window, whose fill alone turns the points into level 1.
    EXPECT_EQ(PassRecord()["currentSlotIndex"], 0);
    Click(ButtonUnder(View<DailyTaskPopup>(), "StarPassButton"), kDt);
    Seconds(1);
    ASSERT_TRUE(Shown<StarPassView>());
    ASSERT_TRUE(StepUntil([&] { return !Window()->IsAnimating(); }, 10.0)) << "the fill never ended";
    EXPECT_EQ(PassRecord()["currentSlotIndex"], 1);
    EXPECT_EQ(Window()->_starFillText->text(), "1/20");

    // Level 0's free coins claimed into the top bar.
    const long beforeLevel = Purse("Coin");
    Click(Window()->Slot(0)->GetFreeCardView()->_claimButton.get(), kDt);
    Seconds(2);
    EXPECT_EQ(Purse("Coin"), beforeLevel + 50);
    EXPECT_EQ(CounterText("Coin"), std::to_string(beforeLevel + 50));
    EXPECT_EQ(PassRecord()["claimedLevelForFree"], nlohmann::json::array({0}));
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "star_pass_filled.png"));

    // Back to the tasks: the premium row's prompt sells the daily-task premium.
    Click(ButtonUnder(Window(), "DailyTaskButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<DailyTaskPopup>(); }, 3.0));
    Seconds(1);
    TapOn(ButtonUnder(RowOf(2), "UnlockButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<DailyTaskChefPassOffer>(); }, 3.0)) << "the premium offer did not open";
    Seconds(1);
    auto* offer = View<DailyTaskChefPassOffer>();
    EXPECT_EQ(offer->_chefPassPurchaseButton->_iapPriceText->text(), "$2.99");
    // The super pass's price, which the daily-task premium is part of, struck through beside it.
    EXPECT_EQ(offer->falsePriceText->text(), "$7.99");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_task_offer.png"));
    TapOn(offer->_chefPassPurchaseButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return PassRecord()["isdailyTaskPremiumPurchased"] == true; }, 5.0))
        << "the purchase did not go through";
    EXPECT_EQ(PassRecord()["supplementPurchasesLifetime"], 1);
    ASSERT_TRUE(StepUntil([&] { return !Shown<DailyTaskChefPassOffer>(); }, 5.0)) << "the offer stayed open";
    EXPECT_FALSE(RowOf(2)->_premiumRuningTask->ActivateButton->activeSelf());

    // What was saved is what a restart reads.
    const long coinsAtEnd = Purse("Coin");
    Restart(Options());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    EXPECT_EQ(Purse("Coin"), coinsAtEnd);
    EXPECT_EQ(PassRecord()["currentSlotIndex"], 1);
    EXPECT_EQ(PassRecord()["claimedLevelForFree"], nlohmann::json::array({0}));
    const auto& saved = Manager()->Record();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->dailyTaskOneTaskPlayerData[0].task.taskState, TaskState::Claimed);
}

}  // namespace

namespace {

// A player without the star pass's premium taps a premium row's Unlock in the daily tasks: the
// star pass's offer, with its chef pass, opens in front of the tasks, and its buy buttons take
// the taps at their drawn centres.
TEST_F(DailyTaskPopupWalkTest, TheUnlockOfAFreePlayerOpensThePassOfferInFrontOfTheTasks) {
    ReturningPlayer::SaveLevelAndBoard(6, TenPairs());
    SavePurse();
    WriteGameData(StarPassDataHandler::kId,
                  R"({"passId":"SP1","playerStartTime":"2026-03-01T00:00:00","currentSlotIndex":0,)"
                  R"("currentProgress":6,"remainingPointToAdd":0,"isPremiumPurchase":false,)"
                  R"("isdailyTaskPremiumPurchased":false,"isPassEnded":false,"isTutorialComplete":true,)"
                  R"("vipPurchasesLifetime":0,"plusPurchasesLifetime":0,"supplementPurchasesLifetime":0,)"
                  R"("claimedLevelForFree":[],"claimedLevelForPremium":[]})");
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(DismissWhatTheStartOpens());
    using Orvyn::Feature::StarPass::StarPassPurchaseOfferPopUp;
    if (Shown<StarPassPurchaseOfferPopUp>()) {
        Click(ButtonUnder(View<StarPassPurchaseOfferPopUp>(), "CloseButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<StarPassPurchaseOfferPopUp>(); }, 3.0));
        Seconds(1);
    }
    ASSERT_NO_FATAL_FAILURE(TapThePassButton());
    Click(ButtonUnder(Window(), "DailyTaskButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<DailyTaskPopup>(); }, 3.0));
    Seconds(1);
    ASSERT_NE(RowOf(2), nullptr);
    TapOn(ButtonUnder(RowOf(2), "UnlockButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<StarPassPurchaseOfferPopUp>(); }, 3.0)) << "the Unlock opened no offer";
    Seconds(1);
    auto* offer = View<StarPassPurchaseOfferPopUp>();
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_task_unlock_offer.png"));
    for (Engine::Component* button : {static_cast<Engine::Component*>(offer->_chefPassPurchaseButton.get()),
                                      static_cast<Engine::Component*>(offer->_superPassPurchaseButton.get())}) {
        ASSERT_NE(button, nullptr);
        const auto taps = button->GetComponentsInChildren<Engine::Button>(false);
        ASSERT_FALSE(taps.empty());
        const std::optional<Engine::Vector2> centre = TapPointOf(taps.front()->gameObject());
        ASSERT_TRUE(centre.has_value()) << button->gameObject()->name();
        EXPECT_EQ(HitAt(*centre).clickHandler, taps.front()->gameObject())
            << button->gameObject()->name() << " is covered by " << PathOf(HitAt(*centre).top);
    }
}

}  // namespace

namespace {

// The set's grand reward opens the gift box over the day's tasks: its "Tap to continue" stands
// clear of every task row the popup draws under it.
TEST_F(DailyTaskPopupWalkTest, TheGiftBoxsTapToContinueStandsClearOfTheTaskRows) {
    ReturningPlayer::SaveLevelAndBoard(6, nlohmann::json::object());
    SavePurse();
    SavePassSixPointsIn();
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(DismissWhatTheStartOpens());
    auto* popup = View<DailyTaskPopup>();
    ASSERT_NE(popup, nullptr);
    popup->ShowView();
    Seconds(1);
    auto* boxes = game->FindOne<Orvyn::UI::GiftboxAnimationManager>();
    ASSERT_NE(boxes, nullptr);
    // What the popup does once the set's grand reward is paid.
    boxes->PlayGiftboxAnimation(
        Orvyn::Persistence::GiftBoxType::Small, popup->startTransformForGiftboxAnimation.get(),
        {Orvyn::Foundation::RewardData(std::string("Coin"), 100), Orvyn::Foundation::RewardData(std::string("Gem"), 5)},
        {}, {});
    ASSERT_TRUE(StepUntil([&] { return TestDrawn::Drawn("TapToContinue"); }, 6.0)) << "no \"Tap to continue\"";
    Seconds(0.5);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_task_gift_box.png"));
    const Engine::DrawList list = Engine::DrawListBuilder::Build();
    const int tap = list.IndexOf("TapToContinue");
    ASSERT_GE(tap, 0);
    const Engine::Rect tapRect = list.commands[static_cast<size_t>(tap)].rect;
    int rows = 0;
    for (const Engine::DrawCommand& command : list.commands) {
        // The day's rows, the premium ones and the recurring one under the list.
        if (!command.name.ends_with("TaskRow")) continue;
        ++rows;
        Engine::Rect shown = command.rect;
        if (command.clip) {
            const float left = std::max(shown.xMin(), command.clip->xMin()),
                        top = std::max(shown.yMin(), command.clip->yMin());
            const float right = std::min(shown.xMax(), command.clip->xMax()),
                        bottom = std::min(shown.yMax(), command.clip->yMax());
            if (right <= left || bottom <= top) continue;
            shown = Engine::Rect(left, top, right - left, bottom - top);
        }
        EXPECT_FALSE(TestDrawn::Overlap(tapRect, shown)) << command.name << " lies under \"Tap to continue\"";
    }
    EXPECT_GT(rows, 0) << "no task row is drawn";
}

}  // namespace
