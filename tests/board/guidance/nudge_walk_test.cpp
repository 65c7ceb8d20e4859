// The idle nudge on the shipped merge board: a player who stops touching the screen sees the
// hand after the idle time, pointing where the chosen target is drawn; a touch hides it, and
// an open popup or the tutorial's hand keeps it away. The orders, the order strip and the gift
// view are stood in for by scripted components in the scene library, as their subsystems
// would register themselves.

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "board/generators/simple_source_item.h"
#include "board/guidance/nudge_hand.h"
#include "board/guidance/nudge_handler.h"
#include "board/guidance/nudge_stand_ins.h"
#include "content/orders/game_order_handler.h"
#include "engine/input/input_injector.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "foundation/time/utility.h"
#include "gameflow/settings/quit_game_popup.h"
#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "gameflow/tutorial_visuals/tutorial_hand_animation.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;
using Orvyn::CoreGame::NudgeHand;
using Orvyn::CoreGame::NudgeHandler;
using Rule = Orvyn::CoreGame::NudgeHandler::Rule;

namespace {

// The open orders: what they still wait for.
class ScriptedOrders : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IGameOrderHandler {
public:
    std::vector<std::string> waiting;
    void Init() override {}
    void OnServableItemUpdate() override {}
    bool IsItemAvailable(const std::string&, std::int32_t) override { return false; }
    std::vector<std::string> GetOrderItemsList() const override { return waiting; }
    std::vector<std::string> GetNotReadyOrderItemsList() const override { return waiting; }
    std::string GetFirstNotReadyItem() const override { return waiting.empty() ? std::string() : waiting.front(); }
    bool IsItemAvailableInOrder(const std::string& itemId) const override {
        return std::find(waiting.begin(), waiting.end(), itemId) != waiting.end();
    }
};

class NudgeWalkTest : public BoardWalkTest {
protected:
    // The truck at (4, 3), and a bubble holding a pizza at (2, 2) when asked.
    static void SaveBoard(int level, bool bubble) {
        const std::string truck = SavedFoodTruck();
        nlohmann::json cells = nlohmann::json::object();
        cells["43"] = {{"itemType", 2}, {"data", truck}};
        // Blown just now (by the device's clock, as the game's has not started): it lives
        // through the whole walk.
        const double now = Orvyn::CoreGame::Utility::GetTotalSeconds(Engine::Clocks::Device().UtcNow());
        if (bubble)
            cells["22"] = {{"itemType", 4},
                           {"data", nlohmann::json{{"itemId", "2_Pizza"}, {"startTime", now}, {"canShowAd", false}}.dump()}};
        SaveLevelAndBoard(level, cells);
        SavePurse();
    }

    NudgeHandler* Nudge() const { return game->FindOne<NudgeHandler>(); }
    Orvyn::CoreGame::BaseItem* ItemAt(int row, int column) const {
        return Board()->GetSellByRowAndColumn(row, column)->BaseItem();
    }

    // A drawn picture on the home canvas.
    Engine::GameObject* DrawnPicture(const std::string& name, Engine::Vector2 at) {
        Engine::GameObject* object =
            Engine::GameObject::CreateWith<Engine::RectTransform>(name, MainRoot("HomeCanvas")->transform());
        auto* rect = static_cast<Engine::RectTransform*>(object->transform());
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({90, 90});
        rect->SetAnchoredPosition(at);
        object->AddComponent<Engine::Image>();
        return object;
    }
    // Scripted orders stand in for the board's own: the real handler leaves the library, so
    // the nudge asks the script.
    ScriptedOrders* Orders(std::vector<std::string> waiting) {
        const auto real = game->FindAll<Orvyn::CoreGame::OrderSystem::GameOrderHandler>();
        for (const auto& handler : real)
            if (handler) game->DeCacheReference(handler.get(), false);
        auto* orders = MainRoot("HomeCanvas")->AddComponent<ScriptedOrders>();
        orders->waiting = std::move(waiting);
        game->CacheReference(orders, false);
        return orders;
    }
    void CompletedFirstOrder() { NudgeStandIns::CompletedFirstOrder(*game, DrawnPicture("ScriptedServeButton", {-200, 500})); }
    void GiftWaiting() {
        NudgeStandIns::GiftBox(*game, DrawnPicture("ScriptedGiftBox", {250, -300}));
        game->FindOne<Orvyn::Persistence::CharacterDataHandler>()->AddRewardById("1_Pizza", 1);
    }
    // The truck selected with its last charge spent: the recharge panel with its skip shows.
    void ExhaustedTruckSelected() {
        TapCell(4, 3);
        for (int i = 0; i < 12; ++i) TapCell(4, 3);
        Seconds(1);
        auto* truck = dynamic_cast<Orvyn::CoreGame::SimpleSourceItem*>(ItemAt(4, 3));
        ASSERT_NE(truck, nullptr);
        ASSERT_FALSE(truck->GetCanSpawn());
    }

    bool HandShown() const { return Nudge()->IsHandShown(); }
    // The hand's fingertip on the screen.
    Engine::Vector2 Fingertip() const {
        const auto point = NudgeHand::ScreenPointOf(Nudge()->nudgeHand->handTransform.get());
        return point ? Engine::Vector2{point->x, point->y} : Engine::Vector2{-1, -1};
    }
    void WaitIdle(double seconds) { Seconds(seconds); }
    // A touch on the top edge of the screen, where nothing takes it: the idle count starts
    // again from here.
    void TouchNothing() {
        Engine::InputInjector::Tap({4.0f, static_cast<float>(Engine::Screen::height()) - 4.0f});
        Engine::Step(kDt);
    }
};

struct BoardState {
    std::string name;
    // The caps as set on the handler (the board is at level 2): orders, gift and generators;
    // bubbles.
    int maxLevel;
    int maxLevelForBubble;
    bool bubble;
    std::vector<std::string> waiting;  // the open orders' items
    bool completedOrder;
    bool gift;
    bool exhaustedTruck;
    // Where the hand should point: a drawn object's name, "cell RC", or "" for no hand.
    std::string target;
    bool doubleTap;
};

class NudgeChoiceTest : public NudgeWalkTest, public ::testing::WithParamInterface<BoardState> {};

}  // namespace

// Each board state, idle for the first check: which target the hand points at, where it is
// drawn, and how it taps. Pizzas come from the food truck; the bubble holds a pizza.
TEST_P(NudgeChoiceTest, PointsAtTheRulesFirstTargetAfterTheIdleTime) {
    const BoardState& state = GetParam();
    SaveBoard(2, state.bubble);
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(Nudge(), nullptr) << "the shipped board has no nudge";
    Nudge()->maxLevel = state.maxLevel;
    Nudge()->maxLevelForBubble = state.maxLevelForBubble;
    Orders(state.waiting);
    if (state.completedOrder) CompletedFirstOrder();
    if (state.gift) GiftWaiting();
    if (state.exhaustedTruck) ExhaustedTruckSelected();
    if (state.bubble) {
        ASSERT_NE(ItemAt(2, 2), nullptr) << "the saved bubble did not load";
    }

    // Just before the first check nothing shows; just after, the choice does.
    TouchNothing();
    WaitIdle(NudgeHandler::kFirstWait + Nudge()->_wait - 0.3);
    EXPECT_FALSE(HandShown());
    WaitIdle(1.0);
    if (state.target.empty()) {
        EXPECT_FALSE(HandShown());
        WaitIdle(Nudge()->_wait * 2);
        EXPECT_FALSE(HandShown()) << "later checks found a target";
        return;
    }
    ASSERT_TRUE(HandShown());
    WaitIdle(1.5);  // slid in and tapping
    Engine::Vector2 expected;
    if (state.target.rfind("cell ", 0) == 0) {
        expected = ScreenOf(state.target[5] - '0', state.target[6] - '0');
    } else {
        Engine::GameObject* drawn = nullptr;
        for (Engine::GameObject* root : {MainRoot("HomeCanvas"), Nudge()->transform()->parent()->gameObject()})
            for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true)) {
                if (t->gameObject()->name() == state.target && t->gameObject()->activeInHierarchy())
                    drawn = t->gameObject();
            }
        ASSERT_NE(drawn, nullptr) << state.target;
        const auto centre = DrawnCentreOf(drawn);
        ASSERT_TRUE(centre.has_value()) << state.target << " is not drawn";
        expected = *centre;
    }
    const Engine::Vector2 tip = Fingertip();
    EXPECT_NEAR(tip.x, expected.x, 3.0f) << "the hand points elsewhere";
    EXPECT_NEAR(tip.y, expected.y, 3.0f) << "the hand points elsewhere";
    EXPECT_TRUE(Drawn("NudgeHandImage")) << "the hand is not drawn";
    EXPECT_EQ(TestDrawn::LetteredTiles(), std::vector<std::string>{}) << "the board around the hand";
    const auto choice = Nudge()->ChooseTarget();
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->doubleTap, state.doubleTap);
}

INSTANTIATE_TEST_SUITE_P(
    BoardStates, NudgeChoiceTest,
    ::testing::Values(
        BoardState{"NothingToDo", 15, 30, false, {}, false, false, false, "", false},
        BoardState{"GeneratorOfTheFirstOrderItem", 15, 30, false, {"3_Pizza"}, false, false, false, "cell 43", true},
        BoardState{"ACompletedOrderWinsOverAll", 15, 30, true, {"3_Pizza"}, true, true, false, "ScriptedServeButton", false},
        BoardState{"ABubbleAnOrderNeeds", 15, 30, true, {"3_Pizza"}, false, true, false, "cell 22", false},
        BoardState{"ABubbleNoOrderNeedsIsPassedOver", 15, 30, true, {}, false, true, false, "ScriptedGiftBox", false},
        BoardState{"TheGiftBoxBeforeTheGenerator", 15, 30, false, {"3_Pizza"}, false, true, false, "ScriptedGiftBox", false},
        BoardState{"TheSkipOfTheSelectedExhaustedGenerator", 15, 30, false, {"3_Pizza"}, false, false, true, "SkipButton", false},
        BoardState{"AboveTheLevelCapOnlyTheBubble", 1, 30, true, {"3_Pizza"}, true, true, false, "cell 22", false},
        BoardState{"AboveBothCapsNothing", 1, 1, true, {"3_Pizza"}, true, true, false, "", false}),
    [](const ::testing::TestParamInfo<BoardState>& info) { return info.param.name; });

// A touch hides the hand at once and the count starts again from the beginning.
TEST_F(NudgeWalkTest, ATouchHidesTheHandAndRestartsTheCount) {
    SaveBoard(2, false);
    BootToTheMap();
    OpenTheBoard();
    Orders({"3_Pizza"});
    WaitIdle(NudgeHandler::kFirstWait + Nudge()->_wait + 0.5);
    ASSERT_TRUE(HandShown());
    Engine::InputInjector::Tap(ScreenOf(0, 0));
    Engine::Step(kDt);
    EXPECT_FALSE(HandShown());
    WaitIdle(NudgeHandler::kFirstWait + Nudge()->_wait - 0.5);
    EXPECT_FALSE(HandShown()) << "the count did not restart on the touch";
    WaitIdle(1.0);
    EXPECT_TRUE(HandShown());
    // A finger held down keeps it away however long it rests.
    Engine::InputInjector::PointerDown(ScreenOf(0, 0));
    WaitIdle(NudgeHandler::kFirstWait + Nudge()->_wait * 3);
    EXPECT_FALSE(HandShown());
    Engine::InputInjector::PointerUp(ScreenOf(0, 0));
    Engine::Step(kDt);
}

// An open popup hides the hand and keeps it away however long the player idles; once the
// popup has closed the count starts again from its beginning.
TEST_F(NudgeWalkTest, APopupKeepsTheHandAway) {
    SaveBoard(2, false);
    BootToTheMap();
    OpenTheBoard();
    Orders({"3_Pizza"});
    WaitIdle(NudgeHandler::kFirstWait + Nudge()->_wait + 0.5);
    ASSERT_TRUE(HandShown());
    auto* popup = game->FindOne<Orvyn::CoreGame::QuitGamePopup>();
    ASSERT_NE(popup, nullptr);
    popup->ShowView();
    Engine::Step(kDt);
    EXPECT_FALSE(HandShown());
    WaitIdle(30);
    EXPECT_FALSE(HandShown()) << "the hand showed over an open popup";
    popup->HideView();
    WaitIdle(1.0);
    ASSERT_FALSE(popup->gameObject()->activeInHierarchy());
    WaitIdle(NudgeHandler::kFirstWait + Nudge()->_wait - 1.5);
    EXPECT_FALSE(HandShown());
    WaitIdle(1.5);
    EXPECT_TRUE(HandShown());
}

// While the tutorial's hand shows, the nudge's never starts.
TEST_F(NudgeWalkTest, TheTutorialHandKeepsTheNudgeAway) {
    SaveBoard(2, false);
    BootToTheMap();
    OpenTheBoard();
    Orders({"3_Pizza"});
    auto* tutorial = game->FindOne<Orvyn::CoreGame::TutorialElementHandler>();
    ASSERT_NE(tutorial, nullptr);
    Engine::Transform* cell = Board()->GetSellByRowAndColumn(0, 0)->transform();
    tutorial->SetActiveTapHand(true, cell);
    WaitIdle(NudgeHandler::kFirstWait + Nudge()->_wait * 3);
    EXPECT_FALSE(HandShown());
    tutorial->SetActiveTapHand(false, nullptr);
    WaitIdle(Nudge()->_wait + 0.5);
    EXPECT_TRUE(HandShown());
}
