// The row of storage slots: where an insert lands, how a removal closes up, and what a full
// or empty slot does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/storage/storage_handler.h"
#include "economy/storage/storage_player_data.h"
#include "economy/storage/storage_purchase_data_so.h"
#include "engine/json/json_full_profile.h"

using namespace Orvyn::CoreGame::StorageSystem;

namespace {

class Stored final : public IStorageItem {
public:
    explicit Stored(std::string id) : id_(std::move(id)) {}
    std::string ItemId() const override { return id_; }
    std::string GetData() const override { return "{}"; }
    void OnEnterStorage() override { ++entered; }
    void OnExitStorage() override { ++left; }
    int entered = 0;
    int left = 0;

private:
    std::string id_;
};

// A row of `slots` slots holding the named items in order.
struct Row {
    StorageHandler handler;
    std::vector<std::unique_ptr<Stored>> items;

    Row(int slots, const std::vector<std::string>& ids) {
        for (int i = 0; i < slots; ++i) handler.AddSlot();
        for (const auto& id : ids) handler.AddItemByIndex(static_cast<int>(items.size()), Make(id));
    }
    Stored* Make(const std::string& id) {
        items.push_back(std::make_unique<Stored>(id));
        return items.back().get();
    }
    // The row as text: the ids in slot order, "-" for an empty slot.
    std::string Text() const {
        std::string text;
        for (const auto& slot : handler.SlotDataList()) {
            if (!text.empty()) text += ",";
            text += slot->IsEmpty ? "-" : slot->StorageItem->ItemId();
        }
        return text;
    }
};

}  // namespace

TEST(StorageHandlerTest, AnInsertPushesLaterItemsOnAndADropPastTheItemsLandsAfterThem) {
    struct Case {
        int target;
        int placed;
        std::string row;
    };
    for (const Case& c : {Case{1, 1, "A,N,B,C,-"}, Case{0, 0, "N,A,B,C,-"}, Case{3, 3, "A,B,C,N,-"},
                          Case{4, 3, "A,B,C,N,-"}, Case{-1, 3, "A,B,C,N,-"}}) {
        Row row(5, {"A", "B", "C"});
        Stored* added = row.Make("N");
        EXPECT_EQ(row.handler.AddItemByIndex(c.target, added), c.placed) << "drop at " << c.target;
        EXPECT_EQ(row.Text(), c.row) << "drop at " << c.target;
        EXPECT_EQ(added->entered, 1);
    }
}

TEST(StorageHandlerTest, ARemovalPullsLaterItemsBackAndClearsTheLastOccupiedSlot) {
    struct Case {
        int index;
        std::string removed;
        std::string row;
    };
    for (const Case& c : {Case{0, "A", "B,C,-,-,-"}, Case{1, "B", "A,C,-,-,-"}, Case{2, "C", "A,B,-,-,-"}}) {
        Row row(5, {"A", "B", "C"});
        IStorageItem* item = row.handler.RemoveItem(c.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemId(), c.removed);
        EXPECT_EQ(static_cast<Stored*>(item)->left, 1);
        EXPECT_EQ(row.Text(), c.row);
    }
}

TEST(StorageHandlerTest, AFullRowRefusesAnInsertAndAnEmptySlotGivesNothing) {
    Row full(3, {"A", "B", "C"});
    Stored* extra = full.Make("N");
    EXPECT_FALSE(full.handler.IsSlotAvailable());
    EXPECT_EQ(full.handler.AddItemByIndex(1, extra), -1);
    EXPECT_EQ(full.Text(), "A,B,C");
    EXPECT_EQ(extra->entered, 0);

    Row row(3, {"A"});
    EXPECT_EQ(row.handler.RemoveItem(1), nullptr);
    EXPECT_EQ(row.handler.RemoveItem(7), nullptr);
    EXPECT_EQ(row.Text(), "A,-,-");
}

// A drag inside the storage screen is a removal then an insert: the item of slot 0 dropped on
// slot 2 of A, B, C, D lands between C and D.
TEST(StorageHandlerTest, MovingAnItemIsARemovalThenAnInsertAtTheDropSlot) {
    Row row(5, {"A", "B", "C", "D"});
    IStorageItem* lifted = row.handler.RemoveItem(0);
    row.handler.AddItemByIndex(2, lifted);
    EXPECT_EQ(row.Text(), "B,C,A,D,-");
}

TEST(SingleSlotCostTest, TheLastPriceRepeatsPastTheTable) {
    SingleSlotCostDataSO table;
    for (int price : {100, 250, 500}) table.singleSlotCostDatas.emplace_back("Coin", price);
    std::vector<int> charged;
    for (int slot = 0; slot < 5; ++slot) charged.push_back(table.GetCost(slot));
    EXPECT_EQ(charged, (std::vector<int>{100, 250, 500, 500, 500}));
    EXPECT_FALSE(SingleSlotCostDataSO{}.GetSingleSlotData(0).has_value());
}

// The record's keys are its field names in order, the date in ISO form; older saves lacking
// later keys read with the defaults.
TEST(StoragePlayerDataTest, TheRecordKeepsItsKeysAndCountsItsEmptySlots) {
    StoragePlayerData record;
    record.CurrentSlotCount = 7;
    record.storageData.storageSlotDatas = {{"1_Pizza", R"({"itemId":"1_Pizza"})"}, {"2_Pizza", "{}"}};
    EXPECT_EQ(record.GetEmptyStorageSlotCount(), 5);
    const std::string text = Engine::FullJson::ToJson(record);
    EXPECT_EQ(text.find("\"storageData\""), 1u) << text;
    EXPECT_LT(text.find("\"CurrentSlotCount\""), text.find("\"lastAutoOpenIAPPackDate\""));
    EXPECT_NE(text.find("0001-01-01T00:00:00"), std::string::npos) << text;

    const auto old = Engine::FullJson::FromJson<StoragePlayerData>(
        R"({"storageData":{"storageSlotDatas":[{"itemId":"1_Pizza","data":"{}"}]},"CurrentSlotCount":6,"IsSlotIapPurchased":true})");
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->CurrentSlotCount, 6);
    EXPECT_TRUE(old->IsSlotIapPurchased);
    EXPECT_EQ(old->iapSlotPurchaseCount, 0);
    EXPECT_EQ(old->GetEmptyStorageSlotCount(), 5);
}
