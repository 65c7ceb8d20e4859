// Every currency and reward kind the shipped content knows is drawn as a picture a player can
// read: a PNG or a colour glyph the glyph font has, never a lettered tile.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/grid/catalogue_fixture.h"
#include "board/grid/sprite_handler.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite_captions.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/render/glyph_art.h"
#include "support/source_folders.h"

namespace {

using Orvyn::CoreGame::AllSpriteDataSO;
using Orvyn::CoreGame::SpriteHandler;

nlohmann::json ReadData(const std::string& address) {
    std::ifstream in(TestSourceFolders::Assets().string() + "/data/" + address + ".json");
    return nlohmann::json::parse(in, nullptr, false);
}

// Why the sprite would show as a lettered tile; empty when it shows a picture.
std::string TileReason(const Engine::Sprite* sprite) {
    if (!sprite) return "no sprite";
    if (sprite->imageFile()) return {};
    if (sprite->glyph().empty()) return sprite->name() + " names no glyph and has no PNG";
    if (!Engine::GlyphArt::Drawable(sprite->glyph())) return sprite->name() + "'s glyph is not in the glyph font";
    return {};
}

class RewardPicturesTest : public board_test::CatalogueTest {
protected:
    SpriteHandler* sprites = nullptr;

    void SetUp() override {
        CatalogueTest::SetUp();
        Engine::Assets::SetRoot(TestSourceFolders::Assets());
        Engine::Sprites::Clear();
        BuildScene([&] {
            sprites = Add<SpriteHandler>("SpriteHandler");
            sprites->_allItemSpriteDataSO.push_back(Load<AllSpriteDataSO>("board/all_sprite_data"));
        });
        sprites->Init();
    }
    void TearDown() override {
        Engine::Sprites::Clear();
        CatalogueTest::TearDown();
    }

    // The currencies and reward kinds of every reward handler but the gift queue's, whose
    // ids are board items.
    static std::vector<std::string> RewardIds() {
        std::vector<std::string> ids;
        const auto handlers = ReadData("rewards/reward_handlers");
        for (const auto& handler : handlers["handlers"]) {
            if (handler["handlerKey"] == "CharacterGift") continue;
            const auto table = ReadData(handler["rewardIds"].get<std::string>());
            for (const auto& id : table["rewardIds"]) ids.push_back(id);
        }
        return ids;
    }
};

// What the top bar, the reward widgets, the price buttons and the flights show for a reward
// id is the board's sprite table's picture of it: one for every id, none a tile.
TEST_F(RewardPicturesTest, EveryCurrencyAndRewardKindHasAPictureInTheSpriteTable) {
    const std::vector<std::string> ids = RewardIds();
    ASSERT_GE(ids.size(), 14u) << "the reward id lists were not read";
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        Engine::LogCapture log;
        const Engine::Sprite* sprite = sprites->GetItemSprite(id);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << "the sprite table has no entry for " << id;
        EXPECT_EQ(TileReason(sprite), "");
    }
    // The flights' own pseudo-currency, the ad token, too.
    EXPECT_EQ(TileReason(sprites->GetItemSprite("Ad")), "");
}

// The currency flights and the home screen's counters name their own sprites.
TEST_F(RewardPicturesTest, TheFlightIconsAndTheTopBarIconsArePictures) {
    std::set<std::string> named;
    const auto flights = ReadData("reward_fx/CurrencyAnimationSets");
    for (const auto& set : flights["sets"]) named.insert(set["iconSprite"]);
    const auto counters = ReadData("home/HomeIconSets");
    for (const auto& set : counters["iconSets"])
        for (const char* field : {"icon", "plusIcon", "smallIcon"})
            if (!set[field].get<std::string>().empty()) named.insert(set[field]);
    ASSERT_GE(named.size(), 12u) << "the icon sets were not read";
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TileReason(Engine::Sprites::Get(name).get()), "");
    }
}

// The board's notices are pictures with their words beside the glyph.
TEST_F(RewardPicturesTest, TheBoardToastsArePicturesThatSayTheirMessage) {
    const auto toasts = ReadData("ui/ToastSprites");
    for (const auto& entry : toasts["sprites"]) {
        const std::string name = entry["spriteId"];
        SCOPED_TRACE(name);
        EXPECT_EQ(TileReason(Engine::Sprites::Get(name).get()), "");
        EXPECT_FALSE(Engine::SpriteCaptions::Of(name).empty());
    }
}

}  // namespace
