// The welcome-back orders of the shipped game under a moved game clock: the day batch of a
// player who was away, the session batch after its cool-down, and what serving one pays.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "content/levels/core_level_manager.h"
#include "content/orders/customers/customer_data_so.h"
#include "content/orders/customers/customer_skeleton_animation.h"
#include "content/orders/welcome_back/welcome_back_day_order_handler.h"
#include "engine/random/random.h"
#include "engine/scene/destroy.h"
#include "engine/time/date_time.h"
#include "features/rave_reviews/views/rave_review_button.h"
#include "features/rave_reviews/views/rave_review_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/welcome_back_walk.h"

using namespace BoardWalk;

namespace {

// Eight pizzas and four honeys: enough that every order the handlers make is ready at once.
const std::vector<std::pair<int, std::string>> kPlentyOfItems = {
    {30, "1_Pizza"}, {31, "1_Pizza"}, {32, "1_Pizza"}, {33, "1_Pizza"}, {34, "1_Pizza"}, {35, "1_Pizza"},
    {40, "1_Pizza"}, {41, "1_Pizza"}, {42, "1_Honey"}, {43, "1_Honey"}, {44, "1_Honey"}, {45, "1_Honey"}};

std::optional<Engine::DateTime> Moment(const nlohmann::json& text) {
    return text.is_string() ? Engine::DateTime::ParseIso(text.get<std::string>()) : std::nullopt;
}

class WelcomeBackWalkTest : public TimedBoardWalkTest {
protected:
    // Rave reviews open from the second day of play: on a later day their intro tutorial takes
    // the board first, and the player taps through it and closes the round popup.
    void MeetTheRaveReviews() {
        using Orvyn::CoreGame::Tutorials::TutorialType;
        auto* tutorials = game->FindOne<Orvyn::CoreGame::TutorialManager>();
        auto* button = game->FindOne<Orvyn::Feature::RaveReviews::RaveReviewButton>();
        auto* popup = game->FindOne<Orvyn::Feature::RaveReviews::RaveReviewView>();
        ASSERT_TRUE(tutorials && button && popup);
        ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::HappyCustomerIntro); }, 5.0))
            << "the rave reviews' intro did not come";
        Seconds(1);
        TapOn(button->SmileyTarget()->gameObject(), kDt);
        ASSERT_TRUE(StepUntil([&] { return popup->gameObject()->activeInHierarchy(); }, 3.0));
        Seconds(0.5);
        Click(popup->_okButton->GetComponent<Engine::Button>(), kDt);
        ASSERT_TRUE(StepUntil([&] { return !popup->gameObject()->activeInHierarchy(); }, 3.0));
    }
};

}  // namespace

// The shipped tuning has day configs with minimum breaks 1, 3 and 7 (2, 3 and 4 orders, the
// last two two at a time). A first start counts no days away; five days later the batch of the
// three-day break runs, two cards at a time; a serve pays one leaf, leaves the level running
// and the next card follows a moment later.
TEST_F(WelcomeBackWalkTest, FiveDaysAwayBringTheBatchOfTheThreeDayBreak) {
    SaveBoard(3, kPlentyOfItems);
    StartAt(Engine::DateTime(2026, 3, 2, 10, 0, 0, Engine::DateTimeKind::Utc), "Mon, 02 Mar 2026 10:00:00 GMT");
    BootOnTheBoard();
    EXPECT_TRUE(Cards("wcd_").empty()) << "no day away on a first start";
    nlohmann::json day = SavedBatch("welcomeBackDayOrderData");
    ASSERT_TRUE(day.is_object()) << "the checked day is saved";
    EXPECT_FALSE(day["isActive"].get<bool>());
    EXPECT_EQ(Moment(day["lastInitTime"]), Engine::DateTime(2026, 3, 2, 10, 0, 0));

    StartAt(Engine::DateTime(2026, 3, 7, 10, 0, 0, Engine::DateTimeKind::Utc), "Sat, 07 Mar 2026 10:00:00 GMT");
    RestartOnTheBoard();
    ASSERT_NO_FATAL_FAILURE(MeetTheRaveReviews());
    EXPECT_EQ(Cards("wcd_"), (std::vector<std::string>{"wcd_0", "wcd_1"}));
    day = SavedBatch("welcomeBackDayOrderData");
    EXPECT_TRUE(day["isActive"].get<bool>());
    EXPECT_EQ(day["totalOrder"], 3);
    EXPECT_EQ(day["activeOrderAtaTime"], 2);
    EXPECT_EQ(day["activeOrders"].size(), 2u);

    auto* levels = game->FindOne<Orvyn::CoreGame::CoreLevelManager>();
    const long leaves = Reward("Leaf");
    Engine::Ref<Orvyn::CoreGame::BaseOrderView> card(ReadyCard("wcd_"));
    ASSERT_TRUE(card) << "no day card is ready";
    Click(card->completeButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !card; }, 8.0)) << "the served card stayed";
    EXPECT_EQ(Reward("Leaf"), leaves + 1);
    EXPECT_FALSE(levels->IsLevelCompleted());
    EXPECT_EQ(levels->GetCurrentLevelNo(), 3);
    EXPECT_EQ(SavedBatch("welcomeBackDayOrderData")["orderServed"], 1);
    ASSERT_TRUE(StepUntil([&] { return Cards("wcd_").size() == 2; }, 3.0)) << "the batch was not refilled";
    const std::vector<std::string> shown = Cards("wcd_");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "wcd_2"), shown.end());

    // A start later the same day brings the running batch back, nothing more.
    RestartOnTheBoard();
    EXPECT_EQ(Cards("wcd_").size(), 2u);
    EXPECT_EQ(SavedBatch("welcomeBackDayOrderData")["totalOrder"], 3);
}

// A session batch completed at 10:00 with the shipped hour of cool-down: a board start at 10:30
// restarts the cool-down to 11:30 and shows no session card; a start at 11:45 prepares a new
// batch and shows its first card.
TEST_F(WelcomeBackWalkTest, SessionCoolDownRestartsAtTenThirtyAndANewBatchComesAtElevenFortyFive) {
    SaveBoard(5, kPlentyOfItems,
              R"({"activeOrderAtaTime":1,"totalOrder":3,"activeOrders":[],"orderServed":3,"currentOrderId":3,)"
              R"("lastServeType":0,"coolDownEndTime":"2026-03-02T11:00:00","boardEmptySpaceCount":-1})");
    StartAt(Engine::DateTime(2026, 3, 2, 10, 30, 0, Engine::DateTimeKind::Utc), "Mon, 02 Mar 2026 10:30:00 GMT");
    BootOnTheBoard();
    EXPECT_TRUE(Cards("wcs_").empty());
    nlohmann::json session = SavedBatch("welcomeBackSessionOrderData");
    EXPECT_EQ(Moment(session["coolDownEndTime"]), Engine::DateTime(2026, 3, 2, 11, 30, 0));
    EXPECT_EQ(session["orderServed"], 3);

    StartAt(Engine::DateTime(2026, 3, 2, 11, 45, 0, Engine::DateTimeKind::Utc), "Mon, 02 Mar 2026 11:45:00 GMT");
    RestartOnTheBoard();
    EXPECT_EQ(Cards("wcs_"), std::vector<std::string>{"wcs_0"});
    session = SavedBatch("welcomeBackSessionOrderData");
    EXPECT_EQ(session["orderServed"], 0);
    EXPECT_EQ(session["totalOrder"], 3);
    EXPECT_EQ(Moment(session["coolDownEndTime"]), Engine::DateTime::MinValue());
}

// Six cakes of the second level each of pizza and honey: a board-only order asks for those
// alone, while an easy order adds some first-level item to make.
const std::vector<std::pair<int, std::string>> kSecondLevelItems = {
    {30, "2_Pizza"}, {31, "2_Pizza"}, {32, "2_Pizza"}, {33, "2_Pizza"}, {34, "2_Pizza"}, {35, "2_Pizza"},
    {40, "2_Honey"}, {41, "2_Honey"}, {42, "2_Honey"}, {43, "2_Honey"}, {44, "2_Honey"}, {45, "2_Honey"}};

// A day batch begun this morning on a roomy board (easy and board-only orders in turn) with two
// orders made: after a restart the batch has no serve-type cycle, so the rest of its orders ask
// for board items only.
TEST_F(WelcomeBackWalkTest, RestartMidBatchMakesTheRestOfTheBatchBoardOnly) {
    SaveBoard(3, kSecondLevelItems, "null",
              R"({"isActive":true,"lastInitTime":"2026-03-02T09:00:00","nextServeType":0,"currentOrderId":2,)"
              R"("activeOrderAtaTime":1,"totalOrder":4,"orderServed":2,"activeOrders":[],"boardEmptySpaceCount":50})");
    StartAt(Engine::DateTime(2026, 3, 2, 10, 0, 0, Engine::DateTimeKind::Utc), "Mon, 02 Mar 2026 10:00:00 GMT");
    BootOnTheBoard();
    ASSERT_EQ(Cards("wcd_"), std::vector<std::string>{"wcd_2"});
    auto* day = game->FindOne<Orvyn::CoreGame::OrderSystem::WelcomeBackDayOrderHandler>();
    ASSERT_TRUE(day);
    EXPECT_EQ(day->GetOrderServeType(), Orvyn::CoreGame::OrderSystem::OrderServeType::InstantServe);
    EXPECT_EQ(day->GetOrderServeType(), Orvyn::CoreGame::OrderSystem::OrderServeType::InstantServe);
    std::vector<std::string> asked;
    for (const auto& view : Strip()->GetOrderViews())
        if (view && view->order && view->order->OrderId() == "wcd_2")
            for (const auto& slot : view->order->orderItems) asked.push_back(slot.itemId);
    ASSERT_FALSE(asked.empty());
    for (const std::string& id : asked) EXPECT_EQ(id.rfind("2_", 0), 0u) << id << " is not on the board";
    EXPECT_EQ(SavedBatch("welcomeBackDayOrderData")["activeOrders"].size(), 1u);
}

// Welcome-back customers come from every customer type but the side boards' 11 to 13, each
// as often as the others, and every one of them has its figure and its clips on the card.
TEST_F(WelcomeBackWalkTest, WelcomeBackCustomersAreEveryTypeButTheSideBoardsOnesAndEachHasAFigure) {
    SaveBoard(3, kPlentyOfItems);
    StartAt(Engine::DateTime(2026, 3, 2, 10, 0, 0, Engine::DateTimeKind::Utc), "Mon, 02 Mar 2026 10:00:00 GMT");
    BootOnTheBoard();
    auto* day = game->FindOne<Orvyn::CoreGame::OrderSystem::WelcomeBackDayOrderHandler>();
    ASSERT_TRUE(day);
    Engine::EngineRandom draws(44);
    day->random = &draws;
    std::map<int, int> seen;
    for (int n = 0; n < 1200; ++n)
        for (const auto& order : day->TryGenerateOrders(1)) ++seen[order.customerType];
    day->random = nullptr;
    std::vector<int> types;
    for (const auto& [type, count] : seen) {
        types.push_back(type);
        EXPECT_GT(count, 60) << "customer " << type << " came " << count << " times of 1200";
        EXPECT_LT(count, 140) << "customer " << type << " came " << count << " times of 1200";
    }
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15}));

    auto* figures = game->FindOne<Orvyn::CoreGame::CustomerDataHandler>();
    ASSERT_TRUE(figures && figures->customerDataSO);
    Engine::LogCapture log;
    for (int type : types) {
        const auto* data =
            figures->customerDataSO->GetSkeletonCustomer(static_cast<Orvyn::CoreGame::CustomerType>(type));
        ASSERT_TRUE(data);
        EXPECT_EQ(static_cast<int>(data->customerType), type);
        EXPECT_FALSE(data->figureSprite.empty());
        Engine::GameObject* holder = Engine::GameObject::Create("Holder");
        auto* customer = figures->customerDataSO->Build(*data, holder->transform());
        for (auto expression :
             {Orvyn::CoreGame::CustomerExpression::InAnimation, Orvyn::CoreGame::CustomerExpression::OutAnimation})
            EXPECT_GT(customer->GetAnimationTime(expression), 0.0f) << "customer " << type;
        Engine::Destroy(holder);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

// Yesterday's batch still had an open card when today's first start set up the new day: the
// card goes with the batch's record instead of staying on the strip without one.
TEST_F(WelcomeBackWalkTest, ANewDayDropsTheOpenCardsOfTheLastBatch) {
    SaveBoard(3, kPlentyOfItems, "null",
              R"({"isActive":true,"lastInitTime":"2026-03-01T09:00:00","nextServeType":0,"currentOrderId":2,)"
              R"("activeOrderAtaTime":1,"totalOrder":3,"orderServed":1,"activeOrders":[{"orderId":"wcd_1",)"
              R"("customerType":1,"itemIds":["1_Pizza"],"rewardDatas":[]}],"boardEmptySpaceCount":50})");
    StartAt(Engine::DateTime(2026, 3, 2, 10, 0, 0, Engine::DateTimeKind::Utc), "Mon, 02 Mar 2026 10:00:00 GMT");
    BootOnTheBoard();
    EXPECT_TRUE(Cards("wcd_").empty()) << "the last batch's card stayed without its record";
    const nlohmann::json day = SavedBatch("welcomeBackDayOrderData");
    EXPECT_TRUE(day["activeOrders"].empty());
    EXPECT_EQ(day["orderServed"], 0);
    EXPECT_EQ(Moment(day["lastInitTime"]), Engine::DateTime(2026, 3, 2, 10, 0, 0));
}
