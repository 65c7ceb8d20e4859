#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/files.h"
#include "platform/store/store_ledger.h"
#include "platform/store/store_test_support.h"

using namespace Platform;
using Lines = std::vector<std::string>;

// A kill while the books are written leaves "ledger.json.tmp" beside them; the folder is not
// under the data folder, so only the store's own start can take it away.
TEST_F(StoreTest, AWriteOfTheBooksCutOffByAKillLeavesNoTemporaryAfterTheNextStart) {
    std::filesystem::path folder;
    {
        EmbeddedStoreOptions options;
        options.products[kGems].outcome = PurchaseOutcome::PendingOnly;
        auto store = MakeStore(options);
        folder = store->Folder();
        StoreEvents events(*store);
        ASSERT_TRUE(ConnectNow(*store));
        store->Purchase(kGems);
        ASSERT_EQ(events.After(), Lines{"pending test.gems"});
    }
    const std::filesystem::path books = folder / StoreLedger::kFileName;
    ASSERT_TRUE(Engine::Files::Exists(books));
    const std::string kept = *Engine::Files::ReadAllText(books);
    // The half-written next version, and a file that is not the store's.
    ASSERT_TRUE(Engine::Files::WriteAllText(folder / "ledger.json.tmp", R"({"format": 1, "pend)"));
    ASSERT_TRUE(Engine::Files::WriteAllText(folder / "notes.tmp", "mine"));

    auto store = MakeStore();
    StoreEvents events(*store);
    ASSERT_TRUE(ConnectNow(*store));
    EXPECT_EQ(events.lines, Lines{"pending test.gems"}) << "the order the books hold is still owed";
    EXPECT_FALSE(Engine::Files::Exists(folder / "ledger.json.tmp"));
    EXPECT_TRUE(Engine::Files::Exists(folder / "notes.tmp"));
    EXPECT_EQ(Engine::Files::ReadAllText(books), kept);
}
