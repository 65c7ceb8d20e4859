// The discovery record's bits and its save document: the masks are what older saves and the
// cloud copy hold, so their packing (bit 31 included) and their text must not drift.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "board/guidance/discovery_data.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"

using Orvyn::CoreGame::DiscoveryCategoryDataSO;
using Orvyn::CoreGame::DiscoveryCategoryPlayerData;
using Orvyn::CoreGame::DiscoveryDataSO;
using Orvyn::CoreGame::DiscoveryPlayerData;
using Orvyn::CoreGame::ItemState;

namespace {

struct Step {
    std::int32_t index;
    ItemState state;
};
// One run of steps and the two masks it must leave: dI has bit i set once item i is discovered, cI
// once it is collected. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct PackingCase {
    const char* name;
    std::vector<Step> steps;
    std::int32_t dI;
    std::int32_t cI;
};

class DiscoveryPackingTest : public ::testing::TestWithParam<PackingCase> {};

// Checks the packing both ways. The steps must give the expected masks, and a second record filled
// from those masks alone must answer as the first does for each item.
TEST_P(DiscoveryPackingTest, StepsGiveTheMasksAndTheMasksGiveTheSteps) {
    const PackingCase& c = GetParam();
    DiscoveryCategoryPlayerData record;
    for (const Step& step : c.steps) record.SetData(step.index, step.state);
    EXPECT_EQ(record.dI, c.dI);
    EXPECT_EQ(record.cI, c.cI);

    // The masks are assigned directly here, as after reading a save, so the two Convert calls
    // unpack them before the per-item questions are asked.
    DiscoveryCategoryPlayerData loaded;
    loaded.dI = c.dI;
    loaded.cI = c.cI;
    loaded.DiscoverItemConvertToBoolArray();
    loaded.CollectedItemConvertToBoolArray();
    for (std::int32_t i = 0; i < DiscoveryCategoryDataSO::kMaxItems; ++i) {
        EXPECT_EQ(loaded.IsItemDiscover(i), record.IsItemDiscover(i)) << "item " << i;
        EXPECT_EQ(loaded.IsItemCollected(i), record.IsItemCollected(i)) << "item " << i;
    }
}

// Bit i is worth 2 to the power i: items 0 and 2 give 1 + 4 = 5, and item 3 alone gives 8. Item 31
// lands on the sign bit, so its mask reads as the smallest 32-bit number, and all 32 bits together
// read as -1.
INSTANTIATE_TEST_SUITE_P(
    Masks, DiscoveryPackingTest,
    ::testing::Values(
        PackingCase{"Empty", {}, 0, 0},
        PackingCase{"ZeroAndTwoSeenZeroCollected",
                    {{0, ItemState::Discovered}, {2, ItemState::Discovered}, {0, ItemState::Unlocked}}, 5, 1},
        PackingCase{"OnlyTheLastItem", {{31, ItemState::Discovered}}, std::numeric_limits<std::int32_t>::min(), 0},
        PackingCase{"EveryItemCollected",
                    [] {
                        std::vector<Step> steps;
                        // Unlocked is the only state used, yet both masks are expected full:
                        // collecting an item marks it discovered too.
                        for (std::int32_t i = 0; i < 32; ++i) steps.push_back({i, ItemState::Unlocked});
                        return steps;
                    }(),
                    -1, -1},
        // Locked and None create nothing, and no step ever clears a bit.
        PackingCase{"LockedChangesNothing",
                    {{3, ItemState::Unlocked}, {3, ItemState::Locked}, {3, ItemState::None}, {3, ItemState::Discovered}},
                    8, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Valid indices run from 0 to 31, so 32 and -1 are the nearest ones outside. Each refused write
// logs one error; the total of two also shows that asking about item 32 answers false without
// logging.
TEST(DiscoveryCategoryPlayerData, AnIndexOutsideTheMasksRecordsNothing) {
    Engine::LogCapture capture;
    DiscoveryCategoryPlayerData record;
    record.SetData(32, ItemState::Unlocked);
    record.SetData(-1, ItemState::Discovered);
    EXPECT_EQ(record.dI, 0);
    EXPECT_EQ(record.cI, 0);
    EXPECT_FALSE(record.IsItemDiscover(32));
    EXPECT_FALSE(record.IsAnyItemDiscoverd());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2u);
}

// A reward waits while an item's discovered bit is set and its collected bit is not. Unlocking
// item 4 ends the wait but leaves it discovered, so the last check still holds.
TEST(DiscoveryCategoryPlayerData, AnUnclaimedRewardIsDiscoveredButNotCollected) {
    DiscoveryCategoryPlayerData record;
    EXPECT_FALSE(record.IsAnyRewardUnclaimed());
    record.SetData(4, ItemState::Discovered);
    EXPECT_TRUE(record.IsItemRewardUnclaimed(4));
    EXPECT_TRUE(record.IsAnyRewardUnclaimed());
    record.SetData(4, ItemState::Unlocked);
    EXPECT_FALSE(record.IsItemRewardUnclaimed(4));
    EXPECT_FALSE(record.IsAnyRewardUnclaimed());
    EXPECT_TRUE(record.IsAnyItemDiscoverd());
}

// The document holds one member per category with dI and cI in that order, and nothing else.
TEST(DiscoveryPlayerData, TheSaveDocumentHoldsTheMasksOnly) {
    DiscoveryPlayerData data;
    data.SetData(0, "Pizza", ItemState::Discovered);
    data.SetData(2, "Pizza", ItemState::Discovered);
    data.SetData(0, "Pizza", ItemState::Unlocked);
    data.SetData(31, "Honey", ItemState::Discovered);
    // SaveData comes before the document is written, as LoadData comes after one is read below.
    // The text is compared whole, so order counts too: "Pizza" stands before "Honey" because it
    // was recorded first, not by alphabet.
    data.SaveData();
    EXPECT_EQ(Engine::FullJson::ToJson(data),
              R"({"discoveryCategoryPlayerDatas":{"Pizza":{"dI":5,"cI":1},"Honey":{"dI":-2147483648,"cI":0}}})");

    auto read = Engine::FullJson::FromJson<DiscoveryPlayerData>(
        R"({"discoveryCategoryPlayerDatas":{"Honey":{"dI":-2147483648,"cI":0}}})");
    ASSERT_TRUE(read.has_value());
    read->LoadData();
    EXPECT_TRUE(read->IsItemDiscover(31, "Honey"));
    // Item 30 is the neighbour of the one set bit, so a mask shifted by one or spread by its sign
    // would show here. "Pizza" has no record in this document, and questions about it answer
    // false.
    EXPECT_FALSE(read->IsItemDiscover(30, "Honey"));
    EXPECT_FALSE(read->IsItemDiscover(0, "Pizza"));
    EXPECT_TRUE(read->IsAnyRewardUnclaimedByCategory("Honey"));
    EXPECT_FALSE(read->IsCategoryDiscovered("Pizza"));
}

TEST(DiscoveryDataSO, PagesAreFoundByCategoryAndTheFirstOfARepeatedIdWins) {
    Engine::LogCapture capture;
    DiscoveryDataSO book;
    DiscoveryCategoryDataSO pizza;
    pizza.categoryId = Orvyn::KestrunFramework::ComponentId("Pizza");
    pizza.discoveryItemDataSOs.push_back({Orvyn::KestrunFramework::ComponentId("1_Pizza"), {}});
    pizza.discoveryItemDataSOs.push_back({Orvyn::KestrunFramework::ComponentId("2_Pizza"), {}});
    // The copy keeps the id "Pizza" but loses its items. If the later page won, "2_Pizza" would be
    // at -1 instead of 1.
    DiscoveryCategoryDataSO again = pizza;
    again.discoveryItemDataSOs.clear();
    book.discoveryCategoryDataSOs = {pizza, again};
    book.Init();
    const DiscoveryCategoryDataSO* page = book.GetDiscoveryCategoryDataSO("Pizza");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetIndexOfItem("2_Pizza"), 1);
    EXPECT_EQ(page->GetIndexOfItem("9_Pizza"), -1);
    EXPECT_EQ(book.GetDiscoveryCategoryDataSO("Honey"), nullptr);
    // The one error is for the repeated page. The lookups of "9_Pizza" and "Honey" also fall
    // inside the capture, so a miss answers -1 or null without an error.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
}

}  // namespace
