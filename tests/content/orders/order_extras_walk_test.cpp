// The order cards of the shipped board with live events and a flash sale running beside them:
// each card shows what the events put on its order and follows their start and end, a served
// order's extra flies to its event's counter, and an item the sale offers carries a badge
// while the board does not hold it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/grid/sprite_handler.h"
#include "board/guidance/character_gift_view.h"
#include "content/formats/level_data.h"
#include "content/orders/views/order_item_view.h"
#include "content/orders/views/order_reward_container.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/economy_services.h"
#include "contracts/neighbours/multi_stage_board_services.h"
#include "contracts/neighbours/progression_services.h"
#include "contracts/neighbours/slot_machine_services.h"
#include "contracts/neighbours/weekly_event_services.h"
#include "economy/flash_sale/flash_sale_handler.h"
#include "gameflow/home/leaf_view.h"
#include "support/shipped_game/level_loop.h"

using namespace LevelLoop;
using Orvyn::CoreGame::IOrderExtraSource;
using Orvyn::CoreGame::NormalOrderView;
using Orvyn::CoreGame::OrderRewardItemView;
using Orvyn::Foundation::RewardData;

namespace {

// What both scripted events share: the orders they reward, their listeners, their counter.
struct ScriptedExtras {
    // Switched by Raise; a script that has to start out idle sets it to false, as the fixture does
    // for the dog rescue.
    bool running = true;
    std::map<std::string, RewardData> rewards;
    // Keyed by the address the listener registers with, so registering again under one key
    // replaces the entry. The tests also read the size to see whether cards have signed off.
    std::map<const void*, std::function<void(IOrderExtraSource::Moment)>> listeners;
    Engine::Ref<Engine::Transform> counter;
    // Reward ids in the order their flights ended; a list rather than a counter, so a double
    // landing and a wrong reward both show.
    std::vector<std::string> landed;

    // Answers with nothing both for an order without a reward and for any order while the event is
    // off. With 5 coins on L1_O1, that order gets them while running, and L1_O2 gets nothing.
    std::optional<RewardData> For(const Orvyn::CoreGame::OrderData& order) const {
        auto it = rewards.find(order.orderId);
        if (!running || it == rewards.end()) return std::nullopt;
        return it->second;
    }
    void Raise(IOrderExtraSource::Moment moment) {
        // Set before the listeners are called, because a card asks For again from inside its
        // listener and must see the new state. Any moment other than Started switches the event
        // off.
        running = moment == IOrderExtraSource::Moment::Started;
        // A listener may register or unregister while it is being called, which would disturb a
        // loop over the map itself.
        auto copy = listeners;
        for (auto& [key, listener] : copy) listener(moment);
    }
};

// Hands the order extras to the shared script and leaves the rest of the interface empty. It also
// has a counter for rewards to fly to and records what lands there.
class ScriptedSlotMachine : public Orvyn::KestrunFramework::CustomBehaviour,
                            public Orvyn::CoreGame::ISlotMachineEventManager {
public:
    ScriptedExtras extras;
    void CheckForEventInit() override {}
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
    std::optional<RewardData> OrderExtraFor(const Orvyn::CoreGame::OrderData& order) const override {
        return extras.For(order);
    }
    void RegisterOnOrderExtraMoment(const void* key, std::function<void(Moment)> onMoment) override {
        extras.listeners[key] = std::move(onMoment);
    }
    void UnRegisterOnOrderExtraMoment(const void* key) override { extras.listeners.erase(key); }
    // Null until the fixture has created the counter object.
    Engine::Transform* OrderExtraTarget() const override { return extras.counter.get(); }
    void OnOrderExtraLanded(const RewardData& reward) override { extras.landed.push_back(reward.rewardId.stringId); }
};

// The second event with extras by order id. It overrides no target or landing call, so the tests
// check just the display of its reward.
class ScriptedMultiStageBoard : public Orvyn::KestrunFramework::CustomBehaviour,
                                public Orvyn::CoreGame::IMSBEventManager {
public:
    ScriptedExtras extras;
    // Reports back immediately, so a caller that waits for the theme bundle can go on.
    void CheckForUpdateAndLoadThemeBundle(Orvyn::CoreGame::NeighbourAction onDone) override { onDone(); }
    void Init() override {}
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
    void OnCoreLevelChange(std::int32_t) override {}
    void PrepareOrderRewardsForLevel(std::int32_t, const std::vector<Orvyn::CoreGame::OrderData>&) override {}
    void GrantOrderRewardsForOrder(const std::string&) override {}
    std::optional<RewardData> OrderExtraFor(const Orvyn::CoreGame::OrderData& order) const override {
        return extras.For(order);
    }
    void RegisterOnOrderExtraMoment(const void* key, std::function<void(Moment)> onMoment) override {
        extras.listeners[key] = std::move(onMoment);
    }
    void UnRegisterOnOrderExtraMoment(const void* key) override { extras.listeners.erase(key); }
};

// Differs from the other two events in that its reward does not depend on the order:
// OrderServeReward returns one token list for all of them, and the rewards map stays unused.
class ScriptedDogRescue : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IDogRescueEventHandler {
public:
    ScriptedExtras extras;
    std::vector<RewardData> token;
    void Init(std::int32_t) override {}
    void OnLevelChange(std::int32_t) override {}
    void OnCoreGamePlayStart() override {}
    bool IsEventStaredButNotEnded() const override { return extras.running; }
    std::vector<RewardData> OrderServeReward() const override { return token; }
    bool IsEventRunning() const override { return extras.running; }
    void IncreaseRemainingProgress(std::int32_t) override {}
    void AddProgressToEventIfNeeded() override {}
    void RegisterOnOrderExtraMoment(const void* key, std::function<void(Moment)> onMoment) override {
        extras.listeners[key] = std::move(onMoment);
    }
    void UnRegisterOnOrderExtraMoment(const void* key) override { extras.listeners.erase(key); }
    // The event pays its token itself, from the level manager's serves, as the handler does.
    void Awake() override {
        // Subscribes with itself as the key. Without a level manager in the scene at this point
        // there is no subscription, and serves pay no token.
        if (auto* levels = FindOne<Orvyn::CoreGame::ICoreLevelManager>())
            levels->onServed.Add(this, [this](const Orvyn::CoreGame::ServeEvent& served) {
                // Looked up again at the time of the serve instead of holding on to the pointer
                // from Awake.
                auto* levels = FindOne<Orvyn::CoreGame::ICoreLevelManager>();
                // The running flag is read per serve, so a token is paid just while the event is
                // on; long orders are left out.
                if (levels && extras.running && served.kind != Orvyn::CoreGame::ServeKind::Long)
                    levels->GrantServeExtra(token, "Dog Rescue");
            });
    }
};

// A sale whose offer a test can swap at any time. Cards ask IsItemAvailableInSale for the content
// and use the listener to learn that it changed.
class ScriptedFlashSale : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IFlashSaleHandler {
public:
    std::set<std::string> onSale;
    std::map<const void*, std::function<void()>> listeners;
    void Init() override {}
    void RegisterOnUpdateData(const void* key, std::function<void()> onUpdate) override {
        listeners[key] = std::move(onUpdate);
    }
    void UnRegisterOnUpdateData(const void* key) override { listeners.erase(key); }
    bool IsItemAvailableInSale(const std::string& itemId) const override { return onSale.contains(itemId); }
    // Replaces the whole offer instead of adding to it: Change({"1_Pizza"}) takes the honey off
    // sale. The new set is in place before the listeners run, since they read it back.
    void Change(std::set<std::string> items) {
        onSale = std::move(items);
        auto copy = listeners;
        for (auto& [key, listener] : copy) listener();
    }
};

// Keeps smiley counts by order id and tells its listeners about new ones; the landing count shows
// how many flights reached the button.
class ScriptedRaveReviews : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IRaveReviewsHandler {
public:
    std::map<std::string, std::int32_t> smileys;
    std::map<const void*, std::function<void(const std::string&, std::int32_t)>> listeners;
    Engine::Ref<Engine::Transform> button;
    int landed = 0;
    void Init() override {}
    void OnCoreGamePlayStart() override {}
    void OnOrderServed(const std::string&) override {}
    void OnLevelChanged(std::int32_t) override {}
    std::int32_t SmileyCountForOrder(const std::string& orderId) const override {
        auto it = smileys.find(orderId);
        // An order without an entry counts as zero smileys, so a card can ask for any order id.
        return it == smileys.end() ? 0 : it->second;
    }
    void RegisterOnSmileyAssignedToOrder(const void* key,
                                         std::function<void(const std::string&, std::int32_t)> onAssigned) override {
        listeners[key] = std::move(onAssigned);
    }
    void UnRegisterOnSmileyAssignedToOrder(const void* key) override { listeners.erase(key); }
    Engine::Transform* SmileyTarget() const override { return button.get(); }
    void OnSmileyLanded() override { ++landed; }
    // Goes to all listeners whatever the order, so a card has to compare the id with its own. The
    // count is stored first, so asking for it from a listener gives the same number.
    void Assign(const std::string& orderId, std::int32_t count) {
        smileys[orderId] = count;
        auto copy = listeners;
        for (auto& [key, listener] : copy) listener(orderId, count);
    }
};

// The scripts are created while the scene is built, so these pointers are null until the boot has
// run the hook from WithNeighbours.
class OrderExtrasWalkTest : public LevelLoopTest {
protected:
    ScriptedSlotMachine* slots = nullptr;
    ScriptedMultiStageBoard* msb = nullptr;
    ScriptedFlashSale* sale = nullptr;
    ScriptedRaveReviews* reviews = nullptr;
    ScriptedDogRescue* dogs = nullptr;

    Orvyn::CoreGame::GameSceneOptions WithNeighbours() {
        auto options = Options();
        // Taken out before the field is overwritten, because the new hook has to call the old one;
        // the lambda keeps its own copy.
        auto own = options.extraMainSceneContent;
        options.extraMainSceneContent = [own, this](Orvyn::CoreGame::MainSceneParts& parts) {
            // The base content is added first, and the scripts then go under the services object.
            own(parts);
            Engine::GameObject* events = Engine::GameObject::Create("ScriptedEvents", parts.services->transform());
            // Found before the events the scene places itself (dog rescue's handler).
            events->transform()->SetAsFirstSibling();
            slots = events->AddComponent<ScriptedSlotMachine>();
            slots->extras.counter = Engine::GameObject::Create("SlotMachineCounter", events->transform())->transform();
            msb = events->AddComponent<ScriptedMultiStageBoard>();
            sale = events->AddComponent<ScriptedFlashSale>();
            reviews = events->AddComponent<ScriptedRaveReviews>();
            dogs = events->AddComponent<ScriptedDogRescue>();
            // Off by default, so cards carry no token in the tests about other extras.
            dogs->extras.running = false;
            reviews->button = Engine::GameObject::Create("RaveReviewButton", events->transform())->transform();
        };
        return options;
    }
    // Matches by order id and skips empty views. Null means that no card shows the order, or that
    // its card is not a NormalOrderView.
    NormalOrderView* CardOf(const std::string& orderId) const {
        for (const auto& view : Strip()->GetOrderViews())
            if (view && view->order && view->order->OrderId() == orderId) return dynamic_cast<NormalOrderView*>(view.get());
        return nullptr;
    }
    // The text has to be active as well as the view, so an icon without its amount does not count
    // as shown.
    static bool Shown(const Engine::Ref<OrderRewardItemView>& view) {
        return view && view->gameObject()->activeInHierarchy() && view->_rewardText &&
               view->_rewardText->gameObject()->activeInHierarchy();
    }
    // Finds the first order of the level that asks for the item, which spares a test from naming
    // order ids. An empty string means that no order does.
    std::string OrderAsking(const std::string& itemId) const {
        for (const auto& order : Levels()->GetCurrentLevelDataSO()->orderDatas)
            for (const auto& id : order.itemIds)
                if (id.stringId == itemId) return order.orderId;
        return {};
    }
};

TEST_F(OrderExtrasWalkTest, CardsShowTheEventsExtrasFollowTheirMomentsAndFlyThemWhenServed) {
    SaveBoardAtLevel(1);
    auto options = WithNeighbours();
    auto own = options.extraMainSceneContent;
    // The level's orders are known once the content is; the events pick theirs by id.
    options.extraMainSceneContent = [own, this](Orvyn::CoreGame::MainSceneParts& parts) {
        // Has to run first: it creates the scripts that the next lines fill, and the pointers are
        // null before it.
        own(parts);
        slots->extras.rewards["L1_O1"] = RewardData("Coin", 5);
        msb->extras.rewards["L1_O2"] = RewardData("Gem", 2);
    };
    BootOnTheBoard(options);
    NormalOrderView* first = CardOf("L1_O1");
    NormalOrderView* second = CardOf("L1_O2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    auto* firstRow = first->_orderRewardView.get();
    auto* secondRow = second->_orderRewardView.get();

    EXPECT_TRUE(Shown(firstRow->slotMachineReward));
    EXPECT_EQ(firstRow->slotMachineReward->_rewardText->text(), "x5");
    EXPECT_FALSE(Shown(secondRow->slotMachineReward)) << "the slot machine gives the second order nothing";
    EXPECT_FALSE(Shown(firstRow->_msbRewardView));
    ASSERT_TRUE(Shown(secondRow->_msbRewardView));
    // Guards the back() below, which must not be called on an empty list.
    ASSERT_FALSE(secondRow->activateRewardViews.empty());
    EXPECT_EQ(secondRow->activateRewardViews.back(), secondRow->_msbRewardView) << "the board's reward follows the own";

    // The row is read right after the call, without a frame in between, so the card has to update
    // inside its listener.
    slots->extras.Raise(IOrderExtraSource::Moment::Ended);
    EXPECT_FALSE(Shown(firstRow->slotMachineReward)) << "the event's end takes its extra off";
    slots->extras.Raise(IOrderExtraSource::Moment::Started);
    EXPECT_TRUE(Shown(firstRow->slotMachineReward)) << "its start puts it back";
    // Just the board event ends here. The two scripts keep separate running flags and listeners.
    msb->extras.Raise(IOrderExtraSource::Moment::Ended);
    EXPECT_FALSE(Shown(secondRow->_msbRewardView));

    // The ready card served by a tap on its drawn button: the extra lands on the event's counter.
    Engine::LogCapture log;
    // The order's leaves land on the top bar's leaf counter, which wobbles.
    auto* leaves = game->FindOne<Orvyn::CoreGame::LeafView>();
    ASSERT_NE(leaves, nullptr);
    ASSERT_TRUE(leaves->animator);
    std::vector<std::string> states;
    // Collects the states by name as they are entered, because the wobble may be over by the time
    // the card is gone.
    leaves->animator->stateEntered.Add(leaves, [&](const std::string& state) { states.push_back(state); });
    // The plain pointer would dangle once the card is destroyed; the reference turns empty
    // instead, and the wait below relies on that.
    Engine::Ref<NormalOrderView> served(first);
    ASSERT_TRUE(served->completeButton->gameObject()->activeInHierarchy());
    Click(served->completeButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !served; }, 8.0)) << "the served card stayed";
    // Comparing the whole list also rules out a second landing of the same extra.
    EXPECT_EQ(slots->extras.landed, std::vector<std::string>{"Coin"});
    EXPECT_NE(std::find(states.begin(), states.end(), leaves->wobbleAnimationID), states.end());
    EXPECT_TRUE(slots->extras.listeners.size() == 1) << "the served card's row left the event; the other's stays";

    // Leaving the board takes the strip and its last card: nothing of them fails on the way.
    LeaveTheBoard();
    // The second order's card was still registered after the serve. Leaving the board destroys it,
    // and it must take its listener along.
    EXPECT_TRUE(slots->extras.listeners.empty());
    EXPECT_FALSE(log.Contains("failed:", Engine::LogLevel::Error));
    EXPECT_FALSE(log.Contains("not present in the dictionary"));
}

TEST_F(OrderExtrasWalkTest, SmileysShowOnTheirOrdersCardAndFlyToTheButtonWhenServed) {
    SaveBoardAtLevel(1);
    auto options = WithNeighbours();
    auto own = options.extraMainSceneContent;
    options.extraMainSceneContent = [own, this](Orvyn::CoreGame::MainSceneParts& parts) {
        own(parts);
        // The count is set before any card exists, so the second card has to fetch it while it is
        // built rather than hear of it through a listener.
        reviews->smileys["L1_O2"] = 2;
    };
    // The scripted reviews stand in for the scene's own: the real handler leaves the library, so
    // the cards ask the script.
    BootOnTheBoard(options, [this] {
        const auto found = game->FindAll<Orvyn::CoreGame::IRaveReviewsHandler>();
        // The search goes by interface and so returns the script as well, which must stay. The
        // cast is needed because the library takes behaviours, not interfaces.
        for (const auto& real : found)
            if (auto* own = dynamic_cast<Orvyn::KestrunFramework::CustomBehaviour*>(real.get()); own && own != reviews)
                game->DeCacheReference(own, false);
    });
    auto* first = CardOf("L1_O1")->_orderRewardView.get();
    auto* second = CardOf("L1_O2")->_orderRewardView.get();
    // The row gives out a smiley transform just while it shows smileys, so null stands for a row
    // without them.
    auto shows = [](Orvyn::CoreGame::OrderRewardContainer* row) { return row->GetSmileyRewardTransform() != nullptr; };
    EXPECT_FALSE(shows(first));
    ASSERT_TRUE(shows(second));
    EXPECT_EQ(second->_smileyReward->RewardText()->text(), "+2");

    // Neither of the two cards has this order, yet both are told about it; they have to ignore it
    // by its id.
    reviews->Assign("L7_O1", 3);
    EXPECT_FALSE(shows(first)) << "another order's smileys leave the row as it is";
    EXPECT_EQ(second->_smileyReward->RewardText()->text(), "+2");
    // This time the card is already on the board, so the smileys must appear through the listener
    // alone.
    reviews->Assign("L1_O1", 1);
    ASSERT_TRUE(shows(first));
    EXPECT_EQ(first->_smileyReward->RewardText()->text(), "+1");

    Engine::Ref<NormalOrderView> served(CardOf("L1_O1"));
    Click(served->completeButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !served; }, 8.0)) << "the served card stayed";
    // One smiley was assigned and one landing is expected; a second call would count as a second
    // arrival.
    EXPECT_EQ(reviews->landed, 1) << "the served order's smileys reached the button once";
}

// While the dog rescue runs every card carries its token, which a serve pays into the gift stack
// and flies there.
TEST_F(OrderExtrasWalkTest, TheDogRescueTokenShowsOnEveryCardAndFliesToTheGiftStack) {
    SaveBoardAtLevel(1);
    auto options = WithNeighbours();
    auto own = options.extraMainSceneContent;
    options.extraMainSceneContent = [own, this](Orvyn::CoreGame::MainSceneParts& parts) {
        own(parts);
        // Switched on before the cards are built, so they show the token from the start and not
        // through a Started moment.
        dogs->extras.running = true;
        dogs->token = {RewardData("2_Gem", 1)};
    };
    BootOnTheBoard(options);
    auto* first = CardOf("L1_O1")->_orderRewardView.get();
    auto* second = CardOf("L1_O2")->_orderRewardView.get();
    // Both cards show it without an entry by order id, because the token list is the same for all
    // orders.
    EXPECT_TRUE(Shown(first->_dogRescueReward));
    ASSERT_TRUE(Shown(second->_dogRescueReward));
    EXPECT_EQ(second->_dogRescueReward->_rewardText->text(), "x1");

    auto* gifts = game->FindOne<Orvyn::CoreGame::CharacterGiftView>();
    auto* sprites = game->FindOne<Orvyn::CoreGame::SpriteHandler>();
    ASSERT_NE(gifts, nullptr);
    ASSERT_NE(sprites, nullptr);
    Engine::Ref<NormalOrderView> served(CardOf("L1_O1"));
    // The serve sets off two things: the script's onServed handler grants the token, and the card
    // flies its picture to the gift stack.
    Click(served->completeButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !served; }, 8.0)) << "the served card stayed";
    EXPECT_EQ(gifts->_giftImage->sprite(), sprites->GetItemSprite("2_Gem")) << "the token landed on the gift stack";
    EXPECT_TRUE(gifts->_giftButton->interactable()) << "the stack takes taps again after the flight";

    // The first card is gone by now, so the second, still waiting, is the one that has to drop its
    // token.
    dogs->extras.Raise(IOrderExtraSource::Moment::Ended);
    EXPECT_FALSE(Shown(second->_dogRescueReward)) << "the event's end takes the token off";
}

TEST_F(OrderExtrasWalkTest, AnItemOnFlashSaleIsBadgedWhileTheBoardLacksIt) {
    // Two pizzas and no honey: the pizza order is ready, the honey order waits.
    WriteGameData("CoreGamePlayDataManager",
                  R"({"levelData":{"levelNo":1,"servedOrderIdList":[]},"boardData":{)"
                  R"("30":{"itemType":1,"data":"{\"itemId\":\"1_Pizza\"}"},)"
                  R"("31":{"itemType":1,"data":"{\"itemId\":\"1_Pizza\"}"}},)"
                  R"("storageData":null,"welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
    auto options = WithNeighbours();
    auto own = options.extraMainSceneContent;
    options.extraMainSceneContent = [own, this](Orvyn::CoreGame::MainSceneParts& parts) {
        own(parts);
        // Both items are on sale from the start, so what the board holds is the one difference
        // between the two cards.
        sale->onSale = {"1_Pizza", "1_Honey"};
    };
    // The scripted sale stands in for the scene's own: the real handler leaves the library, so
    // the cards ask the script.
    BootOnTheBoard(options, [this] {
        for (const auto& real : game->FindAll<Orvyn::CoreGame::DailyDeals::FlashSaleHandler>())
            if (real) game->DeCacheReference(real.get(), false);
        // Put into the library after the real handlers have left it, so a lookup of the sale finds
        // the script.
        game->CacheReference(sale, false);
    });
    NormalOrderView* honey = CardOf(OrderAsking("1_Honey"));
    NormalOrderView* pizza = CardOf(OrderAsking("1_Pizza"));
    ASSERT_NE(honey, nullptr);
    ASSERT_NE(pizza, nullptr);
    // Looks at the first item of the card; a card without a badge object counts as not badged.
    auto badge = [](NormalOrderView* card) {
        Engine::GameObject* shown = card->GetOrderItemsViews().front()->_flashSellGO.get();
        return shown && shown->activeInHierarchy();
    };
    EXPECT_TRUE(badge(honey));
    EXPECT_FALSE(badge(pizza)) << "the board holds the pizza: nothing to buy";

    // The sale's listener has to take the badge off at once, as no frame is stepped before the
    // check.
    sale->Change({"1_Pizza"});
    EXPECT_FALSE(badge(honey)) << "the honey left the sale";
    sale->Change({"1_Pizza", "1_Honey"});
    EXPECT_TRUE(badge(honey));

    // A merge takes both pizzas away: the pizza order waits again, and the sale offers it.
    DragCell(3, 0, 3, 1);
    // Gives the drag and the merge time to finish before the cell is read.
    Seconds(1);
    // Makes sure the merge took place. Otherwise a 1_Pizza would still lie on the board and the
    // missing badge would be correct.
    ASSERT_EQ(IdAt(3, 1), "2_Pizza");
    // The sale has not changed since the last check, so the badge has to follow the board's
    // contents as well as the sale's own updates.
    EXPECT_TRUE(badge(pizza));
}

}  // namespace
