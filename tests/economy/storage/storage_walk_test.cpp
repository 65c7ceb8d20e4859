// The storage of the shipped game, walked as a player walks it: items dragged from the board
// onto the storage bar where it is drawn and back, taps on its slots, the storage screen's
// slot purchase, and saves that come back with more items than slots.

#include <gtest/gtest.h>

#include <string>

#include "economy/storage/game_storage_handler.h"
#include "economy/storage/storage_main_view.h"
#include "economy/storage/storage_mini_view.h"
#include "engine/core/log.h"
#include "persistence/gifts/character_data_handler.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services.h"
#include "support/shipped_game/board_walk.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace BoardWalk;
using Orvyn::CoreGame::StorageSystem::GameStorageHandler;
using Orvyn::CoreGame::StorageSystem::MiniStorageSlotView;
using Orvyn::CoreGame::StorageSystem::StorageMainView;
using Orvyn::CoreGame::StorageSystem::StorageMiniView;

namespace {

// The key-value events as the analytics service receives them, each as "name {key=value,...}".
class RecordedEvents final : public Platform::KeyValueAnalyticsService {
public:
    std::vector<std::string> events;
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetSessionTimeoutSeconds(int) override {}
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, const Platform::AnalyticsParameters& parameters) override {
        std::string line = std::string(name) + " {";
        for (const auto& parameter : parameters) {
            const auto* text = std::get_if<std::string>(&parameter.value);
            line += parameter.name + "=" + (text ? *text : std::string("?")) + ",";
        }
        events.push_back(line + "}");
    }
    bool Has(const std::string& line) const { return std::find(events.begin(), events.end(), line) != events.end(); }
};

class StorageWalkTest : public BoardWalkTest {
protected:
    GameStorageHandler* Storage() const { return game ? game->FindOne<GameStorageHandler>() : nullptr; }
    StorageMiniView* Bar() const { return game ? game->FindOne<StorageMiniView>() : nullptr; }

    // A finger's drag between two screen points.
    Engine::Vector2 BarPoint() const {
        const std::optional<Engine::Vector2> centre = DrawnCentreOf(Bar()->gameObject());
        EXPECT_TRUE(centre.has_value()) << "the storage bar is not drawn";
        return centre.value_or(Engine::Vector2{});
    }
    Engine::Vector2 SlotPoint(int index) const {
        MiniStorageSlotView* slot = Bar()->storageSlotViewList.at(static_cast<std::size_t>(index)).get();
        const std::optional<Engine::Vector2> centre = DrawnCentreOf(slot->gameObject());
        EXPECT_TRUE(centre.has_value()) << "bar slot " << index << " is not drawn";
        return centre.value_or(Engine::Vector2{});
    }
    // The stored ids as the saved record holds them.
    static std::vector<std::string> SavedIds() {
        std::vector<std::string> ids;
        const auto record = ReadGameData("CoreGamePlayDataManager");
        if (!record || !(*record)["storageData"].is_object()) return ids;
        for (const auto& entry : (*record)["storageData"]["storageData"]["storageSlotDatas"]) ids.push_back(entry["itemId"]);
        return ids;
    }
    // The first cell of the board holding the id, as row and column.
    std::pair<int, int> CellOf(const std::string& itemId) const {
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (cell->BaseItem() && cell->BaseItem()->ItemId() == itemId) return {cell->rowIndex, cell->columnIndex};
        ADD_FAILURE() << "no " << itemId << " on the board";
        return {0, 0};
    }
    std::pair<int, int> EmptyCell() const {
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (cell->IsEmpty()) return {cell->rowIndex, cell->columnIndex};
        ADD_FAILURE() << "the board is full";
        return {0, 0};
    }
};

// A saved storage record of `count` pizzas in `slots` slots.
std::string StorageRecord(int count, int slots, int costIndex, bool converted) {
    std::string entries;
    for (int i = 0; i < count; ++i)
        entries += std::string(i ? "," : "") + R"({"itemId":"1_Pizza","data":"{\"itemId\":\"1_Pizza\"}"})";
    entries += count ? "," : "";
    entries += R"({"itemId":"2_Pizza","data":"{\"itemId\":\"2_Pizza\"}"})";
    return R"({"storageData":{"storageSlotDatas":[)" + entries + R"(]},"CurrentSlotCount":)" + std::to_string(slots) +
           R"(,"SingleSlotCostIndex":)" + std::to_string(costIndex) + R"(,"IsOldItemGiven":)" +
           (converted ? "true" : "false") + "}";
}

// 250 coins, with an experience bar far from full (so no level-up popup covers the board).
void SaveCoins() {
    SavePurse();
}

void SaveStorage(const std::string& storage) {
    WriteGameData("CoreGamePlayDataManager",
                  R"({"levelData":{"levelNo":3,"servedOrderIdList":[]},"boardData":null,"storageData":)" + storage +
                      R"(,"welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
}

}  // namespace

// A pizza dragged onto the bar leaves its cell and fills slot 0 (saved at once); a second one
// dropped on that slot goes before it; released over the top of the screen a stored pizza
// goes back to its slot; dragged onto an empty cell it stands there; a tap sends the last one
// to the board.
TEST_F(StorageWalkTest, ItemsMoveBetweenTheBoardAndTheStorageBarByDragsAndTaps) {
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(Storage(), nullptr);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Storage()->Slots().SlotCount(), 5) << "a new storage has the free slots";
    EXPECT_TRUE(Drawn("EmptyStorage"));

    const auto [row, column] = CellOf("1_Pizza");
    Drag(ScreenOf(row, column), BarPoint());
    Seconds(0.5);
    EXPECT_TRUE(CellAt(row, column)->IsEmpty());
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"1_Pizza"}));
    EXPECT_EQ(Bar()->CurrentSelectedSlot(), 1);
    EXPECT_FALSE(Drawn("EmptyStorage"));
    EXPECT_EQ(Items()->GetItemCountByItemId("1_Pizza"), 1) << "a stored item is off the board's registry";

    const auto [fuel, fuelColumn] = CellOf("1_Pizza");
    Drag(ScreenOf(fuel, fuelColumn), SlotPoint(0));
    Seconds(0.5);
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"1_Pizza", "1_Pizza"}));
    EXPECT_EQ(Items()->GetItemCountByItemId("1_Pizza"), 0);

    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "storage_bar.png"));

    // Released over the order strip, nothing takes it: it goes back to the slot it came from.
    Drag(SlotPoint(1), ScreenOf(0, 0) + Engine::Vector2{0, 400});
    Seconds(0.5);
    EXPECT_EQ(Storage()->Slots().OccupiedCount(), 2);
    EXPECT_EQ(Bar()->CurrentSelectedSlot(), 2);

    const auto [emptyRow, emptyColumn] = EmptyCell();
    Drag(SlotPoint(0), ScreenOf(emptyRow, emptyColumn));
    Seconds(0.5);
    EXPECT_EQ(IdAt(emptyRow, emptyColumn), "1_Pizza");
    EXPECT_EQ(SavedIds().size(), 1u);
    EXPECT_EQ(Bar()->CurrentSelectedSlot(), 1);

    Engine::InputInjector::Tap(SlotPoint(0));
    Seconds(1);
    EXPECT_TRUE(SavedIds().empty());
    EXPECT_EQ(Items()->GetItemCountByItemId("1_Pizza"), 2) << "both pizzas are back on the board";
    EXPECT_TRUE(Drawn("EmptyStorage"));
}

// The storage button opens the screen; its purchase button buys a sixth slot for the first
// price of the table, and the two purchase events carry the slot numbers 6 and 5.
TEST_F(StorageWalkTest, TheStorageScreenSellsOneMoreSlotForCoins) {
    SaveCoins();
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(Storage(), nullptr);
    auto recorded = std::make_shared<RecordedEvents>();
    Platform::Services::SetKeyValueAnalytics(recorded);
    Click(ButtonUnder(Bar(), "StorageButton"), kDt);
    Seconds(1);
    auto* screen = game->FindOne<StorageMainView>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_TRUE(recorded->Has("Storage_Click {Level_No=1,}"));
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "storage_screen.png"));

    Click(ButtonUnder(screen, "SlotPurchaseButton"), kDt);
    Seconds(1);
    EXPECT_EQ(Storage()->Slots().SlotCount(), 6);
    EXPECT_EQ(StoredValue("Coin"), 150);
    const auto record = ReadGameData("CoreGamePlayDataManager");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["storageData"]["CurrentSlotCount"], 6);
    EXPECT_EQ((*record)["storageData"]["SingleSlotCostIndex"], 1);
    EXPECT_TRUE(recorded->Has("StoragePurchase_Attempt {Level_No=1,SlotNo=6,}")) << "no attempt event";
    EXPECT_TRUE(recorded->Has("StoragePurchase_Success {Level_No=1,SlotNo=5,}")) << "no success event";
    EXPECT_EQ(screen->slotViews.size(), 6u);

    // The next price is the table's second; 150 coins do not reach it, so nothing is added.
    Click(ButtonUnder(screen, "SlotPurchaseButton"), kDt);
    Seconds(1);
    EXPECT_EQ(Storage()->Slots().SlotCount(), 6);
    EXPECT_EQ(StoredValue("Coin"), 150);
}

// An old save with 32 items in 33 slots (the normal limit being 30) keeps 30 items in 30
// slots, gives back the two items beyond the limit and the coin price of the three extra
// slots, and converts once.
TEST_F(StorageWalkTest, AnOldSaveBeyondTheNormalSlotsIsConvertedOnce) {
    SaveCoins();
    SaveStorage(StorageRecord(31, 33, 28, false));
    BootToTheMap();
    auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
    ASSERT_NE(home, nullptr);
    Click(ButtonUnder(home, "PlayButton"), kDt);
    auto* popup = game->FindOne<Orvyn::UI::RewardCollectionPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Board() && popup->gameObject()->activeInHierarchy(); }, 5.0))
        << "the given-back rewards are not shown";
    Seconds(2);
    ASSERT_TRUE(Drawn("RewardCollectionPopup")) << "the given-back rewards are not drawn";
    Click(ButtonUnder(popup, "TapToClaim"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !popup->gameObject()->activeInHierarchy() && Drawn("MapButton"); }, 5.0))
        << "the reward popup does not close";
    Seconds(1);
    ASSERT_NE(Storage(), nullptr);
    EXPECT_EQ(Storage()->Slots().SlotCount(), 30);
    EXPECT_EQ(Storage()->Slots().OccupiedCount(), 30);
    EXPECT_EQ(StoredValue("Coin"), 250 + 3 * 500);
    std::vector<std::string> ids = SavedIds();
    EXPECT_EQ(ids.size(), 30u);
    const auto record = ReadGameData("CoreGamePlayDataManager");
    EXPECT_EQ((*record)["storageData"]["CurrentSlotCount"], 30);
    EXPECT_EQ((*record)["storageData"]["SingleSlotCostIndex"], 25);
    EXPECT_EQ((*record)["storageData"]["IsOldItemGiven"], true);
    auto* gifts = game->FindOne<Orvyn::Persistence::CharacterDataHandler>();
    ASSERT_NE(gifts, nullptr);
    const auto given = gifts->GetGiftRewardList();
    EXPECT_EQ(std::count(given.begin(), given.end(), "1_Pizza"), 1);
    EXPECT_EQ(std::count(given.begin(), given.end(), "2_Pizza"), 1);

    LeaveTheBoard();
    OpenTheBoard();
    EXPECT_EQ(Storage()->Slots().SlotCount(), 30);
    EXPECT_EQ(StoredValue("Coin"), 250 + 3 * 500) << "the conversion ran twice";
}

// Saves the game itself never writes. More items than slots: every item is kept, in slots
// grown to hold them, with an error line.
TEST_F(StorageWalkTest, MoreSavedItemsThanSlotsKeepsEveryItem) {
    SaveStorage(StorageRecord(6, 5, 0, true));
    BootToTheMap();
    Engine::LogCapture log;
    OpenTheBoard();
    ASSERT_NE(Storage(), nullptr);
    EXPECT_EQ(Storage()->Slots().SlotCount(), 7);
    EXPECT_EQ(Storage()->Slots().OccupiedCount(), 7);
    EXPECT_EQ(SavedIds().size(), 7u);
    EXPECT_TRUE(log.Contains("the slots grow to hold them all", Engine::LogLevel::Error));
}

// A refund that would take the price index below 0 stops at 0: only the slot bought with
// coins is paid back, with an error line.
TEST_F(StorageWalkTest, ARefundStopsAtTheFirstPrice) {
    SaveCoins();
    SaveStorage(StorageRecord(2, 33, 1, false));
    BootToTheMap();
    Engine::LogCapture log;
    OpenTheBoard();
    ASSERT_NE(Storage(), nullptr);
    EXPECT_EQ(Storage()->Slots().SlotCount(), 30);
    EXPECT_EQ(Storage()->Slots().OccupiedCount(), 3);
    EXPECT_EQ(Storage()->PlayerData().SingleSlotCostIndex, 0);
    EXPECT_EQ(StoredValue("Coin"), 250 + 100);
    EXPECT_TRUE(log.Contains("no currency price to give back", Engine::LogLevel::Error));
}

// At the normal limit the slot button is gone; paid slot packs add their slots and the same
// room, so it stays gone. A pack's store button buys it from the store.
TEST_F(StorageWalkTest, PaidSlotPacksAddRoomOnlyForTheirOwnSlots) {
    SaveStorage(R"({"storageData":{"storageSlotDatas":[]},"CurrentSlotCount":30,"SingleSlotCostIndex":25,"IsOldItemGiven":true})");
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(Storage(), nullptr);
    Click(ButtonUnder(Bar(), "StorageButton"), kDt);
    Seconds(1);
    auto* screen = game->FindOne<StorageMainView>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->_slotPurchaseView->gameObject()->activeSelf());
    EXPECT_FALSE(screen->_storagePackIcon->activeSelf()) << "the storage pack's 5 slots do not fit";

    EXPECT_EQ(screen->_slotOfferViews.at(0).iapBasedPurchaseButton->PackageId(), "mz_storage_slots_5");
    Click(screen->_slotOfferViews.at(0).iapBasedPurchaseButton->_button.get(), kDt);
    Seconds(0.5);
    for (int expected : {35, 45}) {
        if (expected == 45) Storage()->OnSlotIapPurchase();
        EXPECT_EQ(Storage()->Slots().SlotCount(), expected);
        EXPECT_FALSE(Storage()->CanSlotPurchaseAvailable(1)) << expected << " slots fill the room the packs gave";
        EXPECT_FALSE(screen->_slotPurchaseView->gameObject()->activeSelf());
    }
    EXPECT_EQ(screen->slotViews.size(), 45u);
    EXPECT_EQ(ReadGameData("CoreGamePlayDataManager").value()["storageData"]["iapSlotPurchaseCount"], 2);
}

// A full storage opens the storage pack by itself when the screen opens, once a day.
TEST_F(StorageWalkTest, AFullStorageOffersThePackOnceADay) {
    SaveStorage(StorageRecord(4, 5, 0, true));
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(Storage(), nullptr);
    ASSERT_FALSE(Storage()->IsSlotAvailable());
    auto* screen = game->FindOne<StorageMainView>();
    ASSERT_NE(screen, nullptr);
    auto* pack = screen->_storagePackIapOfferView.get();
    ASSERT_NE(pack, nullptr);
    for (bool opens : {true, false}) {
        Click(ButtonUnder(Bar(), "StorageButton"), kDt);
        Seconds(1);
        EXPECT_EQ(pack->gameObject()->activeInHierarchy(), opens);
        if (opens) {
            Click(ButtonUnder(pack, "CloseButton"), kDt);
            Seconds(1);
        }
        Click(ButtonUnder(screen, "CloseButton"), kDt);
        Seconds(1);
        EXPECT_FALSE(screen->gameObject()->activeInHierarchy());
    }
}

// A stored pizza dragged onto a cell holding honey trades places with it: the pizza stands in
// the cell and the honey takes the pizza's slot.
TEST_F(StorageWalkTest, AStoredItemDroppedOnAnotherItemTradesPlacesWithIt) {
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(Storage(), nullptr);
    const auto [row, column] = CellOf("1_Pizza");
    Drag(ScreenOf(row, column), BarPoint());
    Seconds(0.5);
    ASSERT_EQ(SavedIds(), (std::vector<std::string>{"1_Pizza"}));

    const auto [honeyRow, honeyColumn] = CellOf("1_Honey");
    Drag(SlotPoint(0), ScreenOf(honeyRow, honeyColumn));
    Seconds(1);
    EXPECT_EQ(IdAt(honeyRow, honeyColumn), "1_Pizza");
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"1_Honey"}));
    EXPECT_EQ(Bar()->CurrentSelectedSlot(), 1);
    EXPECT_TRUE(Storage()->IsItemInStorage("1_Honey"));
}

namespace {

// A saved storage record holding the ids in order, in `slots` slots.
std::string StorageOf(const std::vector<std::string>& ids, int slots) {
    std::string entries;
    for (const std::string& id : ids)
        entries += std::string(entries.empty() ? "" : ",") + R"({"itemId":")" + id + R"(","data":"{\"itemId\":\")" + id +
                   R"(\"}"})";
    return R"({"storageData":{"storageSlotDatas":[)" + entries + R"(]},"CurrentSlotCount":)" + std::to_string(slots) +
           R"(,"SingleSlotCostIndex":0,"IsOldItemGiven":true})";
}

class StorageScreenWalkTest : public StorageWalkTest {
protected:
    StorageMainView* Screen() const { return game->FindOne<StorageMainView>(); }
    Engine::Vector2 ScreenSlotPoint(int index) const {
        auto* slot = Screen()->slotViews.at(static_cast<std::size_t>(index)).get();
        const std::optional<Engine::Vector2> centre = DrawnCentreOf(slot->gameObject());
        EXPECT_TRUE(centre.has_value()) << "screen slot " << index << " is not drawn";
        return centre.value_or(Engine::Vector2{});
    }
    void OpenTheScreen() {
        Click(ButtonUnder(Bar(), "StorageButton"), kDt);
        Seconds(1);
        ASSERT_TRUE(Screen()->gameObject()->activeInHierarchy());
    }
};

}  // namespace

// On the storage screen a stored item dragged onto another slot moves there and the others
// close up (saved at once); released over no slot it goes back; a tap sends one item, and
// only that one, to the board.
TEST_F(StorageScreenWalkTest, ScreenDragsMoveItemsBetweenSlots) {
    SaveStorage(StorageOf({"1_Pizza", "2_Pizza", "3_Pizza", "1_Honey"}, 5));
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(Storage(), nullptr);
    OpenTheScreen();

    Drag(ScreenSlotPoint(0), ScreenSlotPoint(2));
    Seconds(0.5);
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"2_Pizza", "3_Pizza", "1_Pizza", "1_Honey"}));
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "storage_screen_drag.png"));

    // Above the grid, in the screen's header.
    Drag(ScreenSlotPoint(3), ScreenSlotPoint(0) + Engine::Vector2{0, 300});
    Seconds(0.5);
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"2_Pizza", "3_Pizza", "1_Pizza", "1_Honey"}));
    EXPECT_EQ(Storage()->Slots().OccupiedCount(), 4);

    const int pizzas = Items()->GetItemCountByItemId("2_Pizza");
    Engine::InputInjector::Tap(ScreenSlotPoint(0));
    Seconds(1);
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"3_Pizza", "1_Pizza", "1_Honey"}));
    EXPECT_EQ(Items()->GetItemCountByItemId("2_Pizza"), pizzas + 1);
    EXPECT_EQ(Bar()->CurrentSelectedSlot(), 3);
}

// Nine stored items: the bar's window holds six and its arrow pages on, where the ninth is
// dragged out to the board and a board item dropped on the eighth slot takes that place.
TEST_F(StorageScreenWalkTest, TheBarPagesToEverySlot) {
    const std::vector<std::string> stored{"1_Pizza", "2_Pizza", "3_Pizza", "4_Pizza", "5_Pizza",
                                          "1_Honey", "2_Honey", "3_Honey", "4_Honey"};
    SaveStorage(StorageOf(stored, 10));
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(Storage(), nullptr);
    ASSERT_EQ(Bar()->CurrentSelectedSlot(), 9);
    EXPECT_TRUE(DrawnCentreOf(Bar()->storageSlotViewList.at(5)->gameObject()).has_value());
    EXPECT_FALSE(DrawnCentreOf(Bar()->storageSlotViewList.at(6)->gameObject()).has_value()) << "beyond the window";
    EXPECT_FALSE(Drawn("PageLeftButton"));

    // A tap on the first slot sends one item, not the one that closes up behind it as well.
    Engine::InputInjector::Tap(SlotPoint(0));
    Seconds(1);
    EXPECT_EQ(SavedIds().size(), 8u);
    EXPECT_EQ(SavedIds().front(), "2_Pizza");

    Click(ButtonUnder(Bar(), "PageRightButton"), kDt);
    Seconds(0.5);
    EXPECT_EQ(Bar()->FirstVisibleSlot(), 2);
    EXPECT_TRUE(Drawn("PageLeftButton"));
    EXPECT_FALSE(DrawnCentreOf(Bar()->storageSlotViewList.at(1)->gameObject()).has_value());
    const auto [emptyRow, emptyColumn] = EmptyCell();
    Drag(SlotPoint(7), ScreenOf(emptyRow, emptyColumn));
    Seconds(0.5);
    EXPECT_EQ(IdAt(emptyRow, emptyColumn), "4_Honey");
    EXPECT_EQ(SavedIds().size(), 7u);

    // Seven shown now: the window still ends at the last, where the drop lands.
    ASSERT_EQ(Bar()->FirstVisibleSlot(), 1);
    const auto [row, column] = CellOf("1_Pizza");
    Drag(ScreenOf(row, column), SlotPoint(6));
    Seconds(0.5);
    const std::vector<std::string> ids = SavedIds();
    ASSERT_EQ(ids.size(), 8u);
    EXPECT_EQ(ids[6], "1_Pizza");
    EXPECT_EQ(ids[7], "3_Honey");
}

namespace {

// The safe area's band at the foot of the screen, in pixels.
class StorageBarSafeAreaTest : public StorageWalkTest, public ::testing::WithParamInterface<float> {};

}  // namespace

// The bar rests on the home screen's board bar whether the safe area leaves the whole screen
// or keeps a band at its foot (which moves the camera's viewport, and the bar's canvas, up).
TEST_P(StorageBarSafeAreaTest, TheBarRestsOnTheBoardBar) {
    const float inset = GetParam();
    Engine::Screen::SetSize(1080, 1920);
    Engine::Screen::SetSafeArea(Engine::Rect(0, inset, 1080, 1920 - inset));
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(Bar(), nullptr);
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    const Engine::DrawCommand* bar = frame.Find("StorageBar");
    const Engine::DrawCommand* boardBar = frame.Find("GameplayBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(boardBar, nullptr);
    // Rows counted from the top of the picture.
    EXPECT_NEAR(bar->rect.yMax(), boardBar->rect.yMin(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(StorageBar, StorageBarSafeAreaTest, ::testing::Values(0.0f, 132.0f));
