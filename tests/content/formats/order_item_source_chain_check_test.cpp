/*
 * Checks whether an ordered item's generator is owned or can be merged together from pieces the
 * player holds. Pieces come from the gift queue and the saved board cells, which the fixture fills
 * as JSON and passes on with the catalogue and storage in an Inventory. The tests climb from the
 * value of a single piece, through the sum over a chain, to the decision for an order item with
 * its warning text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content_scene.h"
#include "content/formats/order_item_source_chain_check.h"
#include "engine/json/json_engine_profile.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/gifts/character_data_handler.h"

namespace content_test {
namespace {

using Check = OrderItemSourceChainCheck;
using Orvyn::Persistence::BoardCells;
using Orvyn::Persistence::CellPlayerData;

class SourceChainCheckTest : public ContentSceneTest {
protected:
    Orvyn::Persistence::CharacterDataHandler* gifts = nullptr;
    Orvyn::Persistence::CoreGamePlayDataManager* saved = nullptr;

    void SetUp() override {
        ContentSceneTest::SetUp();
        // The two data components are created inside the scene-building callback, and the fixture
        // keeps only plain pointers to them.
        BuildScene(20, [&](GameContentHandler&) {
            gifts = Engine::GameObject::Create("Gifts")->AddComponent<Orvyn::Persistence::CharacterDataHandler>();
            saved = Engine::GameObject::Create("Saved")->AddComponent<Orvyn::Persistence::CoreGamePlayDataManager>();
        });
    }
    // Builds the saved JSON by hand: two ids give {"giftRewardList":["2_Apiary","1_Apiary"]}. Ids
    // are not escaped, so they must not contain quotes or backslashes.
    void Gifts(const std::vector<std::string>& ids) {
        std::string list;
        for (const auto& id : ids) list += (list.empty() ? "\"" : ",\"") + id + "\"";
        gifts->SetData(R"({"giftRewardList":[)" + list + "]}");
    }
    // Saved board cells, each {item type, item id}.
    void SavedCells(const std::vector<std::pair<ItemType, std::string>>& cells) {
        // Cells are numbered from 0 in list order. Two equal pieces thus stay two cells instead of
        // overwriting each other under one key.
        BoardCells board;
        int cellId = 0;
        for (const auto& [type, id] : cells) board[cellId++] = CellPlayerData{type, R"({"itemId":")" + id + R"("})"};
        saved->SetBoardData(board);
    }
    // The second member stays null in these tests; that is the state in which the saved cells are
    // counted, as the case "before the board loads" names it.
    Check::Inventory Inventory() const { return {catalogue, nullptr, storage, gifts, saved}; }
};

// A piece of level n is worth 2^(n-1) pieces of level 1, since two of one level merge into one of
// the next: level 3 gives 4 and level 62 gives 2^61. Levels of 0 and below are worth nothing, and
// very high ones stop at INT64_MAX instead of overflowing.
TEST_F(SourceChainCheckTest, MergeValuesDoubleAndSaturate) {
    const std::pair<int, std::int64_t> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {3, 4}, {62, std::int64_t{1} << 61},
                                                  {63, INT64_MAX}, {1000, INT64_MAX}};
    for (const auto& [level, value] : cases) EXPECT_EQ(Check::GetMergeValueForLevel(level), value) << level;
}

struct TallyCase {
    const char* name;
    std::vector<std::string> gifts;
    std::vector<std::pair<ItemType, std::string>> savedCells;
    int requiredLevel;
    bool available;
};

// The pieces' values are added and compared with the required level's value. For level 3 that is
// 4: two of level 2 give 2+2=4 and pass, levels 2 and 1 give 2+1=3 and fail, and a single level 4
// brings 8. Wrapped and Bubble cells add nothing even when their id belongs to the chain.
TEST_F(SourceChainCheckTest, PiecesOfTheChainAddUpToTheRequiredGenerator) {
    const TallyCase cases[] = {
        {"two of level 2 make level 3", {"2_Apiary", "2_Apiary"}, {}, 3, true},
        {"level 2 and level 1 fall short of level 3", {"2_Apiary", "1_Apiary"}, {}, 3, false},
        {"one above the required level is enough", {"4_Apiary"}, {}, 3, true},
        {"nothing of the chain", {"1_Honey", "3_Cabinet"}, {}, 1, false},
        {"saved cells count before the board loads", {}, {{ItemType::Source, "2_Apiary"}, {ItemType::Source, "2_Apiary"}}, 3, true},
        {"saved cells and gifts add up", {"1_Apiary"}, {{ItemType::Source, "1_Apiary"}}, 2, true},
        {"another item type of the chain is not counted", {}, {{ItemType::Wrapped, "3_Apiary"}, {ItemType::Bubble, "3_Apiary"}}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gifts(c.gifts);
        SavedCells(c.savedCells);
        // The required item id is composed from the same level number, so id and level can't
        // disagree within a case.
        const Check::Requirement requirement{"Apiary", std::to_string(c.requiredLevel) + "_Apiary", c.requiredLevel};
        EXPECT_EQ(Check::IsSourceChainRequirementAvailable(Inventory(), &requirement), c.available);
    }
    // A requirement with a blank chain, one with level 0 and a null one are answered with false,
    // not with a crash or an accidental "nothing needed, so available".
    const Check::Requirement blank{" ", "1_Apiary", 1};
    const Check::Requirement noLevel{"Apiary", "1_Apiary", 0};
    EXPECT_FALSE(Check::IsSourceChainRequirementAvailable(Inventory(), &blank));
    EXPECT_FALSE(Check::IsSourceChainRequirementAvailable(Inventory(), &noLevel));
    EXPECT_FALSE(Check::IsSourceChainRequirementAvailable(Inventory(), nullptr));
}

TEST_F(SourceChainCheckTest, OrderItemsFromLevel16KeepOnlyWhatCanBeProduced) {
    const std::string context = "Order L16_O1 item token '9.11_1_2'";
    std::vector<std::string> warnings;
    // Starts with no pieces at all, so the refusal at level 16 comes from the empty inventory. The
    // call at level 15 sees the same inventory and still passes.
    Gifts({});
    SavedCells({});

    EXPECT_TRUE(Check::IsSourceChainRequirementAvailableForOrderItem(Inventory(), 15, "2_Honey", warnings, context));
    EXPECT_TRUE(warnings.empty()) << "below level 16 nothing is checked";

    EXPECT_FALSE(Check::IsSourceChainRequirementAvailableForOrderItem(Inventory(), 16, "2_Honey", warnings, context));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], context + " requires source-chain item '1_Apiary' from 'Apiary' but it is not available "
                                     "or merge-buildable, so it was removed.");

    // The required generator is level 1, worth 1, so a single gifted 1_Apiary is enough for the
    // same item at the same level.
    Gifts({"1_Apiary"});
    EXPECT_TRUE(Check::IsSourceChainRequirementAvailableForOrderItem(Inventory(), 16, "2_Honey", warnings, context));

    // From here the three refusals append to one list, which the final comparison checks in call
    // order.
    warnings.clear();
    EXPECT_FALSE(Check::IsSourceChainRequirementAvailableForOrderItem(Inventory(), 16, "9_Unknown", warnings, context));
    EXPECT_FALSE(Check::IsSourceChainRequirementAvailableForOrderItem({nullptr, nullptr, storage, gifts, saved}, 16,
                                                                      "2_Honey", warnings, context));
    // The saved board data is still there, but without storage and gifts the check refuses instead
    // of tallying only part of the inventory.
    EXPECT_FALSE(Check::IsSourceChainRequirementAvailableForOrderItem({catalogue, nullptr, nullptr, nullptr, saved}, 16,
                                                                      "2_Honey", warnings, context));
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            context + " has no source-chain path and was removed.",
                            context + " could not validate source-chain availability because BoardItemDataHandler is "
                                      "unavailable, so it was removed.",
                            context + " could not validate source-chain availability because inventory handlers are "
                                      "unavailable, so it was removed.",
                        }));
}

}  // namespace
}  // namespace content_test
