// Bubbles on the shipped board: a finger's merge lets one float out when the remote
// configuration makes it certain, the info bar's drawn unlock button buys it, the spawn
// conditions and both ends of the roll, and a bubble that ran out while the game was closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "analytics/events/sent_events.h"
#include "board/bubbles/bubble_ad_controller.h"
#include "board/bubbles/bubble_probability_data_so.h"
#include "board/input/item_frame_handler.h"
#include "board/items/kinds/bubble_item.h"
#include "board/items/kinds/i_bubble_services.h"
#include "content/orders/game_order_handler.h"
#include "contracts/neighbours/content_services.h"
#include "engine/input/input_injector.h"
#include "engine/io/data_path.h"
#include "engine/time/clock.h"
#include "foundation/time/utility.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/quick_adverts.h"
#include "ui/guards/buffering_screen.h"

using namespace BoardWalk;
using Orvyn::CoreGame::BubbleItem;
using SentEvents::SentStartingWith;

namespace {

// The open orders until the order handlers land: they wait for the items named here.
class WaitingOrders : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IGameOrderHandler {
public:
    std::vector<std::string> wanted;
    void Init() override {}
    void OnServableItemUpdate() override {}
    bool IsItemAvailable(const std::string&, std::int32_t) override { return false; }
    std::vector<std::string> GetOrderItemsList() const override { return wanted; }
    std::vector<std::string> GetNotReadyOrderItemsList() const override { return wanted; }
    std::string GetFirstNotReadyItem() const override { return wanted.empty() ? std::string() : wanted.front(); }
    bool IsItemAvailableInOrder(const std::string& itemId) const override {
        return std::find(wanted.begin(), wanted.end(), itemId) != wanted.end();
    }
};

class BubbleWalkTest : public BoardWalkTest {
protected:
    static constexpr const char* kProbabilityAsset = "board/bubbles/bubble_probability";

    void TearDown() override {
        // The walks bend the shared tuning; the next test reads it afresh.
        Engine::DataAssets::Unload(kProbabilityAsset);
        BoardWalkTest::TearDown();
    }

    static nlohmann::json Entry(const std::string& itemId, int type = 1, nlohmann::json extra = {}) {
        nlohmann::json data = extra.is_object() ? extra : nlohmann::json::object();
        data["itemId"] = itemId;
        return {{"itemType", type}, {"data", data.dump()}};
    }
    static void SaveBoard(const nlohmann::json& cells, int level = 3) {
        SaveLevelAndBoard(level, cells);
        SavePurse({.gems = 40});
    }
    // The remote percentage of a merge spawning a bubble, for every level and every player.
    void RemoteSpawnPercentage(int percentage, int advertPercentage = 0) {
        const nlohmann::json row{{"minDays", 0}, {"maxDays", 99999}, {"probabilities", std::vector<int>(10, percentage)}};
        const nlohmann::json adRow{
            {"minDays", 0}, {"maxDays", 99999}, {"probabilities", std::vector<int>(10, advertPercentage)}};
        const nlohmann::json variants = nlohmann::json::array({{{"aBTestType", "CONTROL"},
                                                                {"nonPayerSpawnProbabilityData", {row}},
                                                                {"payerSpawnProbabilityData", {row}},
                                                                {"nonPayerAdProbabilityData", {adRow}},
                                                                {"payerAdProbabilityData", {adRow}}}});
        std::ofstream(Engine::DataPath::Persistent() / "remote_config.json")
            << nlohmann::json{{"BubbleProbabilityConfig", variants}}.dump();
        InstallServices();
    }
    // Scripted orders stand in for the level's own: the board's real handler leaves the
    // library, so the bubble check asks the script.
    WaitingOrders* OrdersWaitingFor(std::vector<std::string> ids) {
        auto* orders = Engine::GameObject::Create("WaitingOrders")->AddComponent<WaitingOrders>();
        const auto real = orders->FindAll<Orvyn::CoreGame::OrderSystem::GameOrderHandler>();
        for (const auto& handler : real)
            if (handler) orders->DeCacheReference(handler.get(), false);
        orders->wanted = std::move(ids);
        orders->CacheReference(orders, false);
        return orders;
    }

    std::vector<BubbleItem*> Bubbles() const {
        std::vector<BubbleItem*> found;
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (auto* bubble = dynamic_cast<BubbleItem*>(cell->BaseItem())) found.push_back(bubble);
        return found;
    }
    static nlohmann::json SavedCell(int cellId) {
        const auto record = ReadGameData("CoreGamePlayDataManager");
        const std::string key = std::to_string(cellId);
        if (!record || !record->contains("boardData") || !(*record)["boardData"].contains(key)) return {};
        return (*record)["boardData"][key];
    }
    static std::string SavedItemId(int cellId) {
        const nlohmann::json cell = SavedCell(cellId);
        if (!cell.is_object()) return {};
        return nlohmann::json::parse(cell["data"].get<std::string>(), nullptr, false).value("itemId", std::string());
    }
    // The game's clock before it has started: the device's.
    static double Now() { return Orvyn::CoreGame::Utility::GetTotalSeconds(Engine::Clocks::Device().UtcNow()); }
};

}  // namespace

// Two pizzas merged by a finger at the level bubbles unlock, with an order waiting for pizzas
// and the remote percentage at 100: a bubble of the merged pizza flies to the nearest free
// cell and is saved there. Tapped where it is drawn, it shows its price on the info bar; the
// bar's drawn unlock button pays it, the copy takes the cell, stays selected and is saved, and
// the bought bubble counts toward the next price step.
TEST_F(BubbleWalkTest, AMergeSpawnsABubbleThatTheInfoBarsUnlockButtonBuys) {
    SaveBoard({{"22", Entry("2_Pizza")}, {"24", Entry("2_Pizza")}});
    RemoteSpawnPercentage(100);
    BootToTheMap();
    OrdersWaitingFor({"4_Pizza"});
    OpenTheBoard();
    ASSERT_TRUE(Bubbles().empty());

    DragCell(2, 2, 2, 4);
    Seconds(1.5);
    ASSERT_EQ(IdAt(2, 4), "3_Pizza");
    const std::vector<BubbleItem*> bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 1u) << "no bubble after a certain merge";
    BubbleItem* bubble = bubbles[0];
    EXPECT_EQ(bubble->ItemId(), "3_Pizza");
    auto* cell = dynamic_cast<Orvyn::CoreGame::Cell*>(bubble->MyCell());
    ASSERT_NE(cell, nullptr);
    EXPECT_LE(std::abs(cell->rowIndex - 2) + std::abs(cell->columnIndex - 4), 2) << "the bubble went far";
    EXPECT_EQ(SavedCell(cell->CellId()).value("itemType", -1), 4);
    EXPECT_EQ(SavedItemId(cell->CellId()), "3_Pizza");
    EXPECT_GT(bubble->RemainingSeconds(), 100.0f);

    TapCell(cell->rowIndex, cell->columnIndex);
    auto* bar = game->FindOne<Orvyn::CoreGame::ItemInfoView>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->SelectedItem(), bubble);
    Engine::Button* unlock = ButtonUnder(bar, "UnlockButton");
    ASSERT_NE(unlock, nullptr);
    ASSERT_TRUE(unlock->gameObject()->activeInHierarchy());
    // The first price step's third entry, for a level-3 pizza.
    EXPECT_EQ(bar->_unlockCostText->text(), "4");
    EXPECT_NE(bar->_descriptionText->text().find("Blast the bubble to obtain "), std::string::npos);
    const long gems = Purse("Gem");

    Click(unlock, kDt);
    Seconds(1);
    EXPECT_EQ(Purse("Gem"), gems - 4);
    EXPECT_TRUE(Bubbles().empty());
    Orvyn::CoreGame::BaseItem* copy = CellAt(cell->rowIndex, cell->columnIndex)->BaseItem();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ItemId(), "3_Pizza");
    EXPECT_EQ(copy->ItemType(), ItemType::Simple);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_EQ(bar->SelectedItem(), copy) << "the bought copy stays selected";
    EXPECT_EQ(SavedCell(cell->CellId()).value("itemType", -1), 1);
    EXPECT_EQ(SavedItemId(cell->CellId()), "3_Pizza");
    EXPECT_EQ(Items()->BubbleBlastCount(), 1);
}

// The spawn check on the shipped board, one condition broken at a time, then both ends of the
// roll: at 0 % no merge ever spawns, at 100 % every one does while a cell is free.
TEST_F(BubbleWalkTest, SpawnConditionsAndTheRollAtBothEnds) {
    SaveBoard({{"22", Entry("3_Pizza")}, {"33", Entry("5_Pizza")}});
    RemoteSpawnPercentage(100);
    BootToTheMap();
    WaitingOrders* orders = OrdersWaitingFor({"4_Pizza"});
    OpenTheBoard();
    auto* items = Items();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->minGameplayLevelRequiredToSpawnBubble, 3) << "the shipped spawn configuration";
    ASSERT_GE(items->maxBubbleSpawn, 1);
    Orvyn::CoreGame::Cell* merged = CellAt(2, 2);

    struct Broken {
        const char* what;
        std::function<void()> brk;
        std::function<void()> mend;
        std::string itemId = "3_Pizza";
    };
    const std::int32_t unlock = items->minGameplayLevelRequiredToSpawnBubble;
    const std::vector<Broken> cases = {
        {"below the unlock level", [&] { items->minGameplayLevelRequiredToSpawnBubble = 99; },
         [&] { items->minGameplayLevelRequiredToSpawnBubble = unlock; }},
        {"no order waits for the chain", [&] { orders->wanted = {"2_Honey"}; }, [&] { orders->wanted = {"4_Pizza"}; }},
        {"the chain's last item", [] {}, [] {}, "5_Pizza"},
        {"an item that makes no bubbles", [] {}, [] {}, "1_Pizza"},
        {"no bubble allowed at this level", [&] { items->maxBubbleSpawn = 0; }, [&] { items->OnLevelChange(3); }},
    };
    for (const Broken& c : cases) {
        c.brk();
        items->CheckForBubbleSpawn(c.itemId, merged);
        Seconds(0.5);
        EXPECT_TRUE(Bubbles().empty()) << c.what;
        c.mend();
    }

    items->CheckForBubbleSpawn("3_Pizza", merged);
    Seconds(0.5);
    ASSERT_EQ(Bubbles().size(), 1u) << "every condition holds at 100 %";
    items->maxBubbleSpawn = 5;
    items->CheckForBubbleSpawn("3_Pizza", merged);
    Seconds(0.5);
    EXPECT_EQ(Bubbles().size(), 1u) << "a second bubble of the same item";
    items->CheckForBubbleSpawn("4_Pizza", merged);
    Seconds(0.5);
    EXPECT_EQ(Bubbles().size(), 2u);

    auto table = Engine::DataAssets::Load<Orvyn::CoreGame::BubbleProbabilityDataSO>(kProbabilityAsset);
    ASSERT_TRUE(table);
    ASSERT_EQ(table.get(), items->bubbleProbabilityDataSO.get()) << "the registry reads the configured table";
    for (auto& row : table->nonPayerSpawnProbabilityData) std::fill(row.probabilities.begin(), row.probabilities.end(), 0);
    items->maxBubbleSpawn = 50;
    for (int merge = 0; merge < 40; ++merge) items->CheckForBubbleSpawn("2_Pizza", merged);
    Seconds(0.5);
    EXPECT_EQ(Bubbles().size(), 2u) << "a 0 % roll spawned a bubble";
}

// A bubble saved with its lifetime long past, as when the game stayed closed: at the next start
// it bursts at once into its item's drop item, which the board saves in its cell. A bubble with
// time left stays a bubble.
TEST_F(BubbleWalkTest, ABubbleThatRanOutWhileTheGameWasClosedDropsItsItemAtTheNextStart) {
    SaveBoard({{"22", Entry("3_Pizza", 4, {{"startTime", Now() - 10000}, {"canShowAd", false}})},
               {"26", Entry("2_Pizza", 4, {{"startTime", Now() - 5}, {"canShowAd", false}})},
               // Stamped ahead of the clock: its life is still no longer than its lifetime.
               {"25", Entry("2_Pizza", 4, {{"startTime", Now() + 100000}, {"canShowAd", false}})}});
    BootToTheMap();
    OpenTheBoard();
    Seconds(1.5);
    EXPECT_EQ(IdAt(2, 2), "1_Pizza") << "the drop item of a level-3 pizza's bubble";
    EXPECT_EQ(dynamic_cast<BubbleItem*>(CellAt(2, 2)->BaseItem()), nullptr);
    EXPECT_EQ(SavedCell(22).value("itemType", -1), 1);
    EXPECT_EQ(SavedItemId(22), "1_Pizza");
    auto* waiting = dynamic_cast<BubbleItem*>(CellAt(2, 6)->BaseItem());
    ASSERT_NE(waiting, nullptr) << "a bubble with time left burst";
    EXPECT_GT(waiting->RemainingSeconds(), 100.0f);
    EXPECT_EQ(SavedCell(26).value("itemType", -1), 4);
    auto* ahead = dynamic_cast<BubbleItem*>(CellAt(2, 5)->BaseItem());
    ASSERT_NE(ahead, nullptr);
    EXPECT_LE(ahead->RemainingSeconds(), 120.0f);
}

// With an advert at hand and the advert roll certain, a new bubble offers the advert: the bar's
// drawn advert button plays it, the copy drops, the advert counts toward the window's cap and
// not toward the price steps.
TEST_F(BubbleWalkTest, TheAdvertButtonOpensTheBubbleWithoutRaisingThePrice) {
    SaveBoard({{"22", Entry("2_Pizza")}, {"24", Entry("2_Pizza")}});
    RemoteSpawnPercentage(100, 100);
    // The shipped game's bubble advert, through the SDK's stand-in.
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk = QuickAdverts::Install();
    BootToTheMap();
    OrdersWaitingFor({"4_Pizza"});
    QuickAdverts::Seconds(*sdk, 0.5, kDt);
    ASSERT_TRUE(game->FindOne<Orvyn::CoreGame::IBubbleAdverts>()->IsRewardedAdAvailable());
    OpenTheBoard();
    DragCell(2, 2, 2, 4);
    Seconds(1.5);
    ASSERT_EQ(Bubbles().size(), 1u);
    BubbleItem* bubble = Bubbles()[0];
    ASSERT_TRUE(bubble->PlayerData().canShowAd);
    auto* cell = dynamic_cast<Orvyn::CoreGame::Cell*>(bubble->MyCell());
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(nlohmann::json::parse(SavedCell(cell->CellId())["data"].get<std::string>()).value("canShowAd", false));

    TapCell(cell->rowIndex, cell->columnIndex);
    auto* bar = game->FindOne<Orvyn::CoreGame::ItemInfoView>();
    const long gems = Purse("Gem");
    Click(ButtonUnder(bar, "AdButton"), kDt);
    QuickAdverts::Seconds(*sdk, 1, kDt);
    EXPECT_EQ(SentStartingWith("kv Rewarded_Ad_Completed"),
              std::vector<std::string>{"kv Rewarded_Ad_Completed(Location=UNLOCK_BUBBLE)"});
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_EQ(IdAt(cell->rowIndex, cell->columnIndex), "3_Pizza");
    EXPECT_EQ(SavedItemId(cell->CellId()), "3_Pizza");
    EXPECT_EQ(Purse("Gem"), gems);
    EXPECT_EQ(Items()->BubbleBlastCount(), 0);
    auto* controller = game->FindOne<Orvyn::CoreGame::BubbleAdController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->PlayerData().dailyBubbleAdsWatched, 1);
}

// An advert closed before its end opens nothing: the bubble stays with its advert button, the
// buffering screen is gone, and a second tap plays the next advert.
TEST_F(BubbleWalkTest, AnAdvertClosedEarlyLeavesTheBubbleAndItsAdvertButton) {
    SaveBoard({{"22", Entry("2_Pizza")}, {"24", Entry("2_Pizza")}});
    RemoteSpawnPercentage(100, 100);
    Platform::Sdk::EmbeddedSdkOptions options;
    options.ads.close = Platform::Sdk::AdClose::ClosedEarly;
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk = QuickAdverts::Install(options);
    BootToTheMap();
    OrdersWaitingFor({"4_Pizza"});
    QuickAdverts::Seconds(*sdk, 0.5, kDt);
    ASSERT_TRUE(game->FindOne<Orvyn::CoreGame::IBubbleAdverts>()->IsRewardedAdAvailable());
    OpenTheBoard();
    DragCell(2, 2, 2, 4);
    Seconds(1.5);
    ASSERT_EQ(Bubbles().size(), 1u);
    auto* cell = dynamic_cast<Orvyn::CoreGame::Cell*>(Bubbles()[0]->MyCell());
    ASSERT_NE(cell, nullptr);
    TapCell(cell->rowIndex, cell->columnIndex);
    auto* bar = game->FindOne<Orvyn::CoreGame::ItemInfoView>();
    for (int tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE(tap);
        Click(ButtonUnder(bar, "AdButton"), kDt);
        QuickAdverts::Seconds(*sdk, 1, kDt);
        EXPECT_EQ(SentStartingWith("kv Rewarded_Ad_Displayed").size(), static_cast<std::size_t>(tap));
        EXPECT_TRUE(SentStartingWith("kv Rewarded_Ad_Completed").empty());
        ASSERT_EQ(Bubbles().size(), 1u) << "an advert closed early opened the bubble";
        EXPECT_FALSE(Shown<Orvyn::UI::BufferingScreen>()) << "the buffering screen waits for the closed advert";
        ASSERT_TRUE(ButtonUnder(bar, "AdButton") && ButtonUnder(bar, "AdButton")->gameObject()->activeInHierarchy());
    }
    EXPECT_EQ(game->FindOne<Orvyn::CoreGame::BubbleAdController>()->PlayerData().dailyBubbleAdsWatched, 0);
}

// A selected bubble whose time is up waits while it stays selected, and bursts into its drop
// item once the player selects another item.
TEST_F(BubbleWalkTest, ASelectedBubbleWaitsUntilThePlayerLooksElsewhere) {
    SaveBoard({{"22", Entry("2_Pizza", 4, {{"startTime", Now() - 118}, {"canShowAd", false}})},
               {"55", Entry("1_Honey")}});
    BootToTheMap();
    OpenTheBoard();
    TapCell(2, 2);
    auto* bar = game->FindOne<Orvyn::CoreGame::ItemInfoView>();
    ASSERT_NE(dynamic_cast<BubbleItem*>(bar->SelectedItem()), nullptr);
    Seconds(4);
    EXPECT_NE(dynamic_cast<BubbleItem*>(CellAt(2, 2)->BaseItem()), nullptr) << "burst while selected";
    TapCell(5, 5);
    ASSERT_EQ(bar->SelectedItem(), CellAt(5, 5)->BaseItem());
    Seconds(1);
    EXPECT_EQ(IdAt(2, 2), "1_Pizza");
    EXPECT_EQ(bar->SelectedItem(), CellAt(5, 5)->BaseItem()) << "the honey keeps the bar";
    EXPECT_EQ(SavedItemId(22), "1_Pizza");
}
