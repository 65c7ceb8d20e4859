#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/grid/board_manager.h"
#include "board/grid/item_handler.h"
#include "content/formats/game_content_source_parser.h"
#include "content/formats/level_data.h"
#include "content/formats/level_data_runtime_validation.h"
#include "content/formats/level_data_string_parser.h"
#include "content/formats/scene_level_item_checks.h"
#include "content/levels/core_level_manager.h"
#include "content/levels/game_content_handler.h"
#include "content/levels/level_text.h"
#include "engine/assets/assets.h"
#include "engine/io/files.h"
#include "engine/render/render_system.h"
#include "engine/ui/screen.h"
#include "gameflow/home/home_view.h"
#include "persistence/gifts/character_data_handler.h"
#include "support/shipped_game/boot_scene.h"
#include "support/shipped_game/saved_game.h"
#include "support/shipped_game/scene_taps.h"

namespace BootScene {
namespace {

using Orvyn::CoreGame::GameContentHandler;

// A player at level 20 whose saved board holds the two starting generators.
void SaveStartingGeneratorsAtLevel20() {
    WriteGameData("CoreGamePlayDataManager",
                  R"({"levelData":{"levelNo":20,"servedOrderIdList":[]},"boardData":{)"
                  R"("3":{"itemType":2,"data":"{\"itemId\":\"1_FoodTruck\"}"},)"
                  R"("5":{"itemType":2,"data":"{\"itemId\":\"1_Apiary\"}"}},"storageData":null,)"
                  R"("welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
}

// The shipped start: the content handler reads the shipped level text, and every level of it
// reads cleanly against the starting generators (the source-chain check from level 16 included).
TEST_F(BootTest, TheShippedStartReadsTheSampleLevelText) {
    SaveStartingGeneratorsAtLevel20();
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    auto* content = game->FindOne<GameContentHandler>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->CurrentVariant(), "CONTROL");
    EXPECT_NE(std::find(trace.begin(), trace.end(), "GameContentHandler.Init"), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "GameContentSourceParser.SyncFromRuntimeAndGrantAtInitManagers"),
              trace.end());

    const auto text = Engine::Files::ReadAllText(Engine::Assets::DataFolder() / "content/control_levels.txt");
    ASSERT_TRUE(text);
    const auto lines = Orvyn::CoreGame::LevelText::SplitLevelEntries(*text);
    ASSERT_GE(lines.size(), 30u);
    EXPECT_EQ(content->GetLevelCount(), static_cast<std::int32_t>(lines.size()));
    EXPECT_EQ(content->GetLevelString(1), lines[0]);
    EXPECT_EQ(content->GetLevelString(static_cast<std::int32_t>(lines.size()) + 1), "")
        << "a short text has no levels past its end";

    // The first run takes the shipped CONTROL payload as what was acted on; it holds all three
    // keys, so nothing counts as changed and nothing is written.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Orvyn::CoreGame::GameContentSourceParser::StatePrefsKey));

    // The levels before the pastry cabinet is paid ask only for what the starting generators
    // make (the shipped levels test reads the later ones with the cabinet).
    auto* levels = game->FindOne<Orvyn::CoreGame::CoreLevelManager>();
    ASSERT_NE(levels, nullptr);
    ASSERT_TRUE(levels->levelDataRuntimeValidationConfigSO) << "the shipped validation rules were not loaded";
    const Orvyn::CoreGame::SceneLevelItemChecks checks;
    for (std::int32_t levelNo = 1; levelNo <= 50; ++levelNo) {
        SCOPED_TRACE("level " + std::to_string(levelNo));
        Orvyn::CoreGame::LevelDataSO level;
        level.levelNo = levelNo;
        Orvyn::CoreGame::LevelDataRuntimeValidationResult result;
        std::string error;
        ASSERT_TRUE(Orvyn::CoreGame::LevelDataStringParser::TryParseIntoLevelDataSO(
            &level, content->GetLevelString(levelNo), levels->levelDataRuntimeValidationConfigSO.get(), result, error,
            {&checks, nullptr}))
            << error;
        EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
        EXPECT_TRUE(result.autoCompletedOrderIds.empty());
        EXPECT_FALSE(level.orderDatas.empty());
        for (const auto& order : level.orderDatas)
            for (const auto& item : order.itemIds)
                EXPECT_TRUE(item.stringId.ends_with("_Pizza") || item.stringId.ends_with("_Honey")) << item.stringId;
    }
}

// An update whose shipped payload raises the pizza generator's expected tier from 1 to 3: the
// returning player at level 3 is owed 3 pieces of tier 1 and gets one 2_FoodTruck and one
// 1_FoodTruck in the gift queue, once; the next start grants nothing more.
TEST_F(BootTest, ARaisedExpectationOfTheShippedPayloadGrantsTheMissingPiecesOnce) {
    const auto withPayload = [this](std::string payload) {
        auto options = Options();
        auto keep = options.extraMainSceneContent;
        options.extraMainSceneContent = [keep, payload](Orvyn::CoreGame::MainSceneParts& parts) {
            keep(parts);
            auto* content = parts.services->GetComponentInChildren<GameContentHandler>(true);
            ASSERT_NE(content, nullptr);
            content->controlSourceContentData = payload;
        };
        return options;
    };
    const auto gifts = [this](const char* itemId) {
        auto* queue = game->FindOne<Orvyn::Persistence::CharacterDataHandler>();
        return queue ? queue->GetItemCount(itemId) : -1;
    };
    SaveLevel(3);
    Boot(withPayload("SourceItemsGrantByLevel=5.1&1_1"));
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    EXPECT_EQ(gifts("1_FoodTruck"), 0) << "the first run only records the shipped payload";

    Restart(withPayload("SourceItemsGrantByLevel=5.1&1_1^2_3"));
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    EXPECT_EQ(gifts("2_FoodTruck"), 1);
    EXPECT_EQ(gifts("1_FoodTruck"), 1);

    Restart(withPayload("SourceItemsGrantByLevel=5.1&1_1^2_3"));
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    EXPECT_EQ(gifts("2_FoodTruck"), 1);
    EXPECT_EQ(gifts("1_FoodTruck"), 1);
}

// The board is drawn to find its buttons, so the renderer goes with the test.
class ContentBoardTest : public BootTest {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        Engine::Screen::Reset();
        BootTest::TearDown();
    }
};

// A shipped payload that retires the honey generator from level 1 with its honey: opening the
// starting board takes every generator and honey of that chain off it, and leaves the pizzas.
TEST_F(ContentBoardTest, ARetiredChainLeavesTheBoardWhenItOpens) {
    auto options = Options();
    auto keep = options.extraMainSceneContent;
    options.extraMainSceneContent = [keep](Orvyn::CoreGame::MainSceneParts& parts) {
        keep(parts);
        auto* content = parts.services->GetComponentInChildren<GameContentHandler>(true);
        ASSERT_NE(content, nullptr);
        content->controlSourceContentData = "removeOnLevel=5.6&1:RemoveItems=5.6&9.11";
    };
    Boot(options);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
    ASSERT_NE(home, nullptr);
    SceneTaps::Click(SceneTaps::ButtonUnder(home, "PlayButton"), kDt);
    const auto board = [&] { return game->FindOne<Orvyn::CoreGame::BoardManager>(); };
    ASSERT_TRUE(StepUntil([&] { return board() && SceneTaps::Drawn("MapButton"); }, 5.0)) << "the board did not open";
    Seconds(1);

    auto* items = game->FindOne<Orvyn::CoreGame::ItemHandler>();
    ASSERT_NE(items, nullptr);
    std::vector<std::string> left;
    for (const auto& item : items->GetBoardItems())
        if (item) left.push_back(item->ItemId());
    EXPECT_NE(std::find(left.begin(), left.end(), "1_FoodTruck"), left.end());
    for (const auto& id : left) {
        EXPECT_FALSE(id.ends_with("_Apiary")) << id;
        EXPECT_FALSE(id.ends_with("_Honey")) << id;
    }
}

}  // namespace
}  // namespace BootScene
