// Everything the shipped content can put on a player's board, followed from where it enters
// (the starting board, the level lines' orders and rewards, the gift queue) through what each
// item gives in turn (a generator's drops, a chest's or a package's contents, a box's wrapped
// item, a mystery box's choice, a break's reward, the next item of a merge): each is an item of
// the catalogue, has its page in the discovery book, and is drawn by a colour glyph the glyph
// font holds, not by a lettered tile.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/generators/breakable_source_item_data_so.h"
#include "board/grid/catalogue_fixture.h"
#include "board/guidance/discovery_data.h"
#include "board/items/data/all_sprite_data_so.h"
#include "board/items/data/board_item_data_assets.h"
#include "board/items/data/board_items_data_so.h"
#include "board/items/data/static_source_item_data_so.h"
#include "content/formats/level_data.h"
#include "content/formats/level_data_runtime_validation.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprites.h"
#include "engine/io/files.h"
#include "engine/render/fonts.h"
#include "persistence/gameplay/item_player_data.h"
#include "persistence/gameplay/starting_board_data_so.h"
#include "persistence/rewards/reward_ids_so.h"
#include "support/source_folders.h"

namespace {

using Orvyn::CoreGame::BaseItemDataSO;
using Orvyn::CoreGame::BoardItemDataHandler;
using Orvyn::CoreGame::BoardItemsDataSO;

class ShippedItemsBookTest : public board_test::CatalogueTest {
protected:
    BoardItemDataHandler* catalogue = nullptr;

    void SetUp() override {
        CatalogueTest::SetUp();
        Engine::Assets::SetRoot(TestSourceFolders::Assets());
        Engine::Sprites::Clear();
        Engine::DataAssets::Register<Orvyn::CoreGame::DiscoveryDataSO>();
        Engine::DataAssets::Register<Orvyn::Persistence::StartingBoardDataSO>();
        Engine::DataAssets::Register<Orvyn::Persistence::RewardIdsSO>();
        BuildScene([&] {
            catalogue = Add<BoardItemDataHandler>("BoardItemDataHandler");
            catalogue->boardItemsDataSOs.push_back(Load<BoardItemsDataSO>(Orvyn::CoreGame::kCoreBoardItemsDataAddress));
        });
    }
    void TearDown() override {
        Engine::Sprites::Clear();
        CatalogueTest::TearDown();
    }

    // Where each entering id comes from, for the failure messages.
    std::map<std::string, std::string> Entrances() {
        std::map<std::string, std::string> from;
        auto boards = Engine::DataAssets::Load<Orvyn::Persistence::StartingBoardDataSO>("gameplay/starting_board");
        EXPECT_TRUE(boards);
        if (boards) {
            for (const auto& [key, cell] : boards->liveBuildData) {
                if (!cell) continue;
                const auto record =
                    Orvyn::Persistence::DeserializeItemData<Orvyn::Persistence::BaseItemPlayerData>(cell->data);
                if (record) from.emplace(record->itemId, "the starting board");
            }
        }
        if (auto gifts = Engine::DataAssets::Load<Orvyn::Persistence::RewardIdsSO>("gifts/character_gift_ids"))
            for (const auto& id : gifts->rewardIds) from.emplace(id.stringId, "the gift queue");

        const std::string text =
            Engine::Files::ReadAllText(Engine::Assets::DataFolder() / "content/control_levels.txt").value_or("");
        EXPECT_FALSE(text.empty());
        std::size_t start = 0;
        int levelNo = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            start = end + 1;
            if (line.empty()) continue;
            Orvyn::CoreGame::LevelDataSO level;
            level.levelNo = ++levelNo;
            Orvyn::CoreGame::LevelDataRuntimeValidationResult result;
            std::string error;
            if (!level.TrySetFromCompactLevelString(line, nullptr, result, error)) continue;
            const std::string where = "level line " + std::to_string(levelNo);
            for (const auto& order : level.orderDatas)
                for (const auto& id : order.itemIds) from.emplace(id.stringId, where + "'s orders");
            // Currencies are rewards too; only items enter the board.
            for (const auto& reward : level.rewardDatas)
                if (catalogue->GetBaseItemDataSO(reward.rewardId.stringId))
                    from.emplace(reward.rewardId.stringId, where + "'s rewards");
        }
        EXPECT_GT(levelNo, 0);
        return from;
    }

    // What an item gives the board in its turn.
    static std::vector<std::string> Gives(const BaseItemDataSO& item) {
        std::vector<std::string> given;
        if (auto spawned = item.SpawnItemList()) given = *spawned;
        if (item.nextItemId.stringId != "None" && !item.nextItemId.stringId.empty())
            given.push_back(item.nextItemId.stringId);
        if (const auto* bag = dynamic_cast<const Orvyn::CoreGame::StaticSourceItemDataSO*>(&item))
            for (const auto& id : bag->rewardItemsAtBreakSource) given.push_back(id.stringId);
        if (const auto* breakable = dynamic_cast<const Orvyn::CoreGame::BreakableSourceItemDataSO*>(&item))
            for (const auto& reward : breakable->breakableSourceRewardDatas) given.push_back(reward.itemId.stringId);
        if (item.bubbleData.canBubbleGenerate && item.bubbleData.dropItemId.stringId != "None" &&
            !item.bubbleData.dropItemId.stringId.empty())
            given.push_back(item.bubbleData.dropItemId.stringId);
        return given;
    }
};

// The first code point of a glyph's UTF-8.
Uint32 FirstCodePoint(const std::string& utf8) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    if (utf8.empty()) return 0;
    if (bytes[0] < 0x80) return bytes[0];
    const int length = bytes[0] >= 0xF0 ? 4 : bytes[0] >= 0xE0 ? 3 : 2;
    if (static_cast<int>(utf8.size()) < length) return 0;
    Uint32 code = bytes[0] & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) code = (code << 6) | (bytes[i] & 0x3F);
    return code;
}

TEST_F(ShippedItemsBookTest, EveryItemTheContentCanMakeIsInTheBookAndDrawnByAGlyph) {
    std::map<std::string, std::string> from = Entrances();
    std::deque<std::string> open;
    for (const auto& [id, where] : from) open.push_back(id);
    while (!open.empty()) {
        const std::string id = open.front();
        open.pop_front();
        const Engine::Ref<BaseItemDataSO> item = catalogue->GetBaseItemDataSO(id);
        ASSERT_TRUE(item) << id << " (from " << from[id] << ") is no item of the catalogue";
        for (const std::string& given : Gives(*item))
            if (from.emplace(given, id).second) open.push_back(given);
    }

    auto book =
        Engine::DataAssets::Load<Orvyn::CoreGame::DiscoveryDataSO>(Orvyn::CoreGame::DiscoveryDataSO::kMainBookAddress);
    ASSERT_TRUE(book);
    book->Init();
    Orvyn::CoreGame::SpriteDictionary sprites;
    auto atlas = Load<Orvyn::CoreGame::AllSpriteDataSO>(Orvyn::CoreGame::kCoreSpriteDataAddress);
    ASSERT_TRUE(atlas);
    atlas->Init(sprites);
    TTF_Font* glyphs = Engine::Fonts::GlyphFont();
    ASSERT_NE(glyphs, nullptr) << "no colour glyph font: every item would be a lettered tile";

    // Items once met without a page (the desserts, the cabinet, the chest, the supply box, the
    // honey pack, the mystery box) and the generators that break, wrap and drop by themselves.
    for (const char* id : {"1_Dessert", "3_Dessert", "1_Cabinet", "1_Timer Spiffy Chest", "1_FruitSupplyBox",
                           "1_HoneyPack", "1_Mystery Box_Blue", "1_Fridge", "1_Cold Storage", "1_Bee"})
        EXPECT_TRUE(from.contains(id)) << id << " is no longer made by the content";
    for (const auto& [id, where] : from) {
        SCOPED_TRACE(id + " (from " + where + ")");
        const Engine::Ref<BaseItemDataSO> item = catalogue->GetBaseItemDataSO(id);
        ASSERT_TRUE(item);
        const auto* page = book->GetDiscoveryCategoryDataSO(item->categoryId.stringId);
        ASSERT_NE(page, nullptr) << "the book has no page for " << item->categoryId.stringId;
        EXPECT_GE(page->GetIndexOfItem(id), 0) << "its page does not list it";

        const auto named = sprites.find(id);
        ASSERT_NE(named, sprites.end()) << "the sprite catalogue names no sprite for it";
        const Engine::Ref<Engine::Sprite> sprite = Engine::Sprites::Get(named->second);
        ASSERT_TRUE(sprite) << named->second;
        ASSERT_FALSE(sprite->glyph().empty()) << named->second << " names no glyph";
        EXPECT_TRUE(TTF_GlyphIsProvided32(glyphs, FirstCodePoint(sprite->glyph())))
            << named->second << "'s glyph is not in the glyph font";
    }
}

}  // namespace
