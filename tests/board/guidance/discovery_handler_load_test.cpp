// The discovery record as the persistence layer and the cloud copy hand it in: a category
// new in the book gets an empty record beside the saved bits, an unreadable file starts the
// book empty with an error line, and an unreadable cloud copy leaves the local record alone.

#include <gtest/gtest.h>

#include "board/guidance/discovery_data.h"
#include "board/guidance/discovery_handler.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::CoreGame::DiscoveryDataSO;
using Orvyn::CoreGame::DiscoveryHandler;

// Tests the handler against the shipped book rather than a made-up one, so the category names and
// their order below are those of the game's own data.
class DiscoveryHandlerLoadTest : public EngineTest {
protected:
    DiscoveryHandler* handler = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The type is registered before the load below asks for an asset of it.
        Engine::DataAssets::Register<DiscoveryDataSO>();
        Engine::ConstructionScope scope;
        handler = Engine::GameObject::Create("DiscoveryHandler")->AddComponent<DiscoveryHandler>();
        auto book = Engine::DataAssets::Load<DiscoveryDataSO>(DiscoveryDataSO::kMainBookAddress);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // handler that has no book.
        ASSERT_TRUE(book) << "the shipped book did not load";
        book->Init();
        // The book must be in the list before a test calls SetSaveData, because its pages decide
        // which categories get an empty record.
        handler->discoveryDataSOs.push_back(book);
    }
    // Gives dI and cI as a pair, with -1 and -1 for a category that has no record. That keeps a
    // missing record apart from an empty one, which gives 0 and 0.
    std::pair<int, int> Masks(const std::string& categoryId) const {
        const auto* record = handler->FindCategoryPlayerData(categoryId);
        return record ? std::make_pair(record->dI, record->cI) : std::make_pair(-1, -1);
    }
};

TEST_F(DiscoveryHandlerLoadTest, SavedBitsStayAndNewCategoriesGetEmptyRecords) {
    ASSERT_TRUE(handler->SetSaveData(
        R"({"discoveryCategoryPlayerDatas":{"Pizza":{"dI":5,"cI":1},"Honey":{"dI":-2147483648,"cI":0}}})"));
    EXPECT_EQ(Masks("Pizza"), std::make_pair(5, 1));
    EXPECT_EQ(Masks("Food Truck"), std::make_pair(0, 0)) << "a page without a record got none";
    // 5 is bits 0 and 2, so item 2 is discovered and item 1 is not.
    EXPECT_TRUE(handler->PlayerData().IsItemDiscover(2, "Pizza"));
    EXPECT_FALSE(handler->PlayerData().IsItemDiscover(1, "Pizza"));
    EXPECT_TRUE(handler->PlayerData().IsItemDiscover(31, "Honey"));
    EXPECT_TRUE(handler->IsCategoryDiscovered("Pizza"));
    // "Apiary" has a record by now, but an empty one: a category counts as discovered by its bits,
    // not by having a record.
    EXPECT_FALSE(handler->IsCategoryDiscovered("Apiary"));
    // What is written back is what was read, pages in the book's order after the saved ones.
    EXPECT_EQ(handler->GetSaveData(),
              R"({"discoveryCategoryPlayerDatas":{"Pizza":{"dI":5,"cI":1},"Honey":{"dI":-2147483648,"cI":0},)"
              R"("Food Truck":{"dI":0,"cI":0},"Apiary":{"dI":0,"cI":0},"Gem":{"dI":0,"cI":0},)"
              R"("XP Point":{"dI":0,"cI":0},"Cabinet":{"dI":0,"cI":0},"Dessert":{"dI":0,"cI":0},)"
              R"("Spiffy Chest":{"dI":0,"cI":0},"Fruit Supply Box":{"dI":0,"cI":0},"Honey Pack":{"dI":0,"cI":0},)"
              R"("Mystery Box":{"dI":0,"cI":0},"Fridge":{"dI":0,"cI":0},"Cold Storage":{"dI":0,"cI":0},)"
              R"("Bee":{"dI":0,"cI":0},"DogToken":{"dI":0,"cI":0},"Balloon":{"dI":0,"cI":0}}})");
}

TEST_F(DiscoveryHandlerLoadTest, AnUnreadableFileStartsTheBookEmpty) {
    Engine::LogCapture log;
    // The text is valid JSON, but dI is a word where a number belongs, and that makes the load
    // fail. The pages still get their records: "Pizza" reads 0 and 0 afterwards, not -1 and -1.
    EXPECT_FALSE(handler->SetSaveData(R"({"discoveryCategoryPlayerDatas":{"Pizza":{"dI":"five"}}})"));
    EXPECT_TRUE(log.Contains("DiscoveryHandler", Engine::LogLevel::Error));
    EXPECT_EQ(Masks("Pizza"), std::make_pair(0, 0));
    EXPECT_EQ(Masks("XP Point"), std::make_pair(0, 0));
}

// Unlike a bad local file, a bad cloud copy must not empty the book: 5 and 1 survive the failed
// call. The readable copy then brings 7 and 3, which is items 0 to 2 discovered and items 0 and 1
// collected.
TEST_F(DiscoveryHandlerLoadTest, AnUnreadableCloudCopyKeepsTheLocalRecord) {
    ASSERT_TRUE(handler->SetSaveData(R"({"discoveryCategoryPlayerDatas":{"Pizza":{"dI":5,"cI":1}}})"));
    Engine::LogCapture log;
    EXPECT_FALSE(handler->SetCloudSyncData("{not json"));
    EXPECT_TRUE(log.Contains("DiscoveryHandler", Engine::LogLevel::Error));
    EXPECT_EQ(Masks("Pizza"), std::make_pair(5, 1));
    EXPECT_TRUE(handler->SetCloudSyncData(R"({"discoveryCategoryPlayerDatas":{"Pizza":{"dI":7,"cI":3}}})"));
    EXPECT_EQ(Masks("Pizza"), std::make_pair(7, 3));
}

}  // namespace
