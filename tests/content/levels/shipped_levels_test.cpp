// The shipped level texts of both content variants, read line by line as the level manager
// reads them: against the shipped catalogue, the shipped validation rules and the variant's
// shipped content-source payload, with the generators a player owns at that level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/grid/board_item_data_handler.h"
#include "board/items/data/board_item_data_assets.h"
#include "content/formats/game_content_source_parser.h"
#include "content/formats/level_data.h"
#include "content/formats/level_data_runtime_validation.h"
#include "content/levels/game_content_handler.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_assets.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/remote_config/ab_test.h"
#include "persistence/gifts/character_data_handler.h"
#include "support/engine_fixture.h"
#include "support/source_folders.h"

namespace {

using namespace Orvyn::CoreGame;
using Orvyn::Foundation::ABTest;
using Orvyn::Foundation::ABTestConfigIDType;
using Orvyn::Foundation::IABTestHandler;

// Answers level 1 whatever level a test is looking at; the tests hand the level they mean to the
// content handler and the parser as an argument.
class FixedLevel : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    std::int32_t CurrentCoreGameLevel() const override { return 1; }
};

// The developer pages' override of the content variant.
class ForcedVariant : public Orvyn::KestrunFramework::CustomBehaviour, public IABTestHandler {
public:
    // Build sets this to the variant's name, and the handler's CurrentVariant is then expected to
    // equal it.
    std::string forced;
    void AddABTest(const ABTest&) override {}
    std::string GetABTestType(const std::string&, ABTestConfigIDType) override { return forced; }
    bool HasABTest(const std::string&) const override { return true; }
    std::string GetABTestPlayerData(const std::string&) const override { return forced; }
};

// One content variant: the name that forces it, its two files relative to the data folder, and the
// levels that bound the cabinet's life.
struct Variant {
    std::string name;
    std::string levels;
    std::string payload;
    // The Pastry Cabinet is a level reward; its desserts are asked for until it retires.
    std::int32_t cabinetFrom;
    // Exclusive end: with 51 and 130 the cabinet is owned at levels 51 to 129 and gone at 130.
    std::int32_t cabinetRetiresAt;
};

// The order matters: Build reads index 0 into the handler's control fields and index 1 into its
// AB1 fields.
const std::vector<Variant> kVariants{
    {"CONTROL", "content/control_levels.txt", "content/control_source_payload.txt", 51, 130},
    {"AB1", "content/ab1_levels.txt", "content/ab1_source_payload.txt", 51, 140},
};

// Builds a small scene around the real content handler, parser and catalogue for one variant at a
// time. A test calls Build first, then OwnedAt before each level whose orders depend on what the
// player holds.
class ShippedLevelsTest : public EngineTest {
protected:
    // A member of the fixture, so it exists before SetUp and outlives TearDown, also when a test
    // calls those two itself between variants.
    Engine::ScopedTempDataPath dataPath;
    // These three are non-owning and null until Build, which points them at the new scene's
    // components for each variant.
    GameContentHandler* content = nullptr;
    GameContentSourceParser* parser = nullptr;
    Orvyn::Persistence::CharacterDataHandler* gifts = nullptr;
    Engine::Ref<LevelDataRuntimeValidationConfigSO> rules;

    // Runs once from the test framework and again from the tests after each variant, so everything
    // here must bear repeating.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::PlayerPrefs::Reload();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::Assets::SetRoot(TestSourceFolders::Assets());
        // The asset store is emptied first and the types registered next, before the rules are
        // loaded here and the catalogue in Build.
        Engine::DataAssets::Clear();
        RegisterBoardItemDataAssets();
        LevelDataRuntimeValidationConfigSO::RegisterType();
        rules =
            Engine::DataAssets::Load<LevelDataRuntimeValidationConfigSO>(LevelDataRuntimeValidationConfigSO::kAddress);
        ASSERT_TRUE(rules);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Engine::DataAssets::Clear();
        Engine::PlayerPrefs::Reload();
    }
    static std::string Shipped(const std::string& relative) {
        const auto text = Engine::Files::ReadAllText(Engine::Assets::DataFolder() / relative);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void; an unreadable
        // file is recorded as a failure and read as an empty text.
        EXPECT_TRUE(text) << relative;
        return text.value_or("");
    }
    // Both variants' files are handed over each time, as the handler has fields for both; only the
    // forced name differs between two builds.
    void Build(const Variant& variant) {
        {
            // The inner block ends this scope before Init runs, so every component is in place and
            // its fields are filled by then.
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            Engine::GameObject::Create("Level")->AddComponent<FixedLevel>();
            auto* catalogue = Engine::GameObject::Create("BoardItemDataHandler")->AddComponent<BoardItemDataHandler>();
            catalogue->boardItemsDataSOs.push_back(
                Engine::DataAssets::Load<BoardItemsDataSO>(kCoreBoardItemsDataAddress));
            Engine::GameObject::Create("ABTests")->AddComponent<ForcedVariant>()->forced = variant.name;
            content = Engine::GameObject::Create("GameContentHandler")->AddComponent<GameContentHandler>();
            content->controlLevelsJsonFile = kVariants[0].levels;
            content->ab1LevelsJsonFile = kVariants[1].levels;
            content->controlSourceContentData = Shipped(kVariants[0].payload);
            content->ab1SourceContentData = Shipped(kVariants[1].payload);
            parser = Engine::GameObject::Create("GameContentSourceParser")->AddComponent<GameContentSourceParser>();
            gifts = Engine::GameObject::Create("Gifts")->AddComponent<Orvyn::Persistence::CharacterDataHandler>();
            auto* library = Engine::GameObject::Create("Scene Library")
                                ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            // Scanned last, once all the scene's objects have been created.
            library->ScanScene();
        }
        content->Init();
        // Without this check a variant that was not taken up would let the tests read the same
        // text twice and still pass.
        ASSERT_EQ(content->CurrentVariant(), variant.name);
    }
    // What a player holds at the level: the starting board's generators, and the cabinet
    // between the level that pays it and its retirement.
    void OwnedAt(const Variant& variant, std::int32_t level) {
        // The pieces are joined into a JSON array, so the cabinet brings its own leading comma. At
        // level 51 the list is "1_FoodTruck","1_Apiary","1_Cabinet"; at level 50 it has the first
        // two only.
        std::string owned = R"("1_FoodTruck","1_Apiary")";
        if (level >= variant.cabinetFrom && level < variant.cabinetRetiresAt) owned += R"(,"1_Cabinet")";
        gifts->SetData(R"({"giftRewardList":[)" + owned + "]}");
    }
};

// Every line of both texts reads without a warning, every order keeps every item it asks for
// (the source-chain check passes with what the player owns then), and every level pays
// experience.
TEST_F(ShippedLevelsTest, EveryShippedLevelReadsWithoutAWarningAndAsksForMakeableItems) {
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(variant.name);
        Build(variant);
        const std::int32_t count = content->GetLevelCount();
        // At least 150 lines means that the walk passes both retirement levels, 130 and 140, and
        // reads orders from after the cabinet is gone.
        EXPECT_GE(count, 150);
        for (std::int32_t n = 1; n <= count; ++n) {
            SCOPED_TRACE(n);
            // Set before the line is parsed, since the source-chain check depends on what the
            // player owns at that level.
            OwnedAt(variant, n);
            std::string line;
            ASSERT_TRUE(content->TryGetLevelString(n, line));
            LevelDataSO level;
            level.levelNo = n;
            LevelDataRuntimeValidationResult result;
            std::string error;
            // A line that does not parse ends the whole test, as nothing below could be checked;
            // the EXPECTs let the walk go on to report other lines.
            ASSERT_TRUE(level.TrySetFromCompactLevelString(line, rules.get(), result, error)) << line << ": " << error;
            // The message is evaluated only on failure, when the list has an entry, so front() is
            // not reached on an empty list.
            EXPECT_TRUE(result.warnings.empty()) << line << ": " << result.warnings.front();
            EXPECT_TRUE(result.autoCompletedOrderIds.empty()) << line;
            ASSERT_FALSE(level.orderDatas.empty());
            for (const OrderData& order : level.orderDatas) EXPECT_FALSE(order.itemIds.empty()) << order.orderId;
            // Sums the "XP Point" rewards alone; a level that pays only other rewards stays at 0
            // and fails.
            int experience = 0;
            for (const auto& reward : level.rewardDatas)
                if (reward.rewardId.stringId == "XP Point") experience += reward.quantity;
            EXPECT_GT(experience, 0) << line;
        }
        // Gives the next variant a fresh scene. The SetUp after the last variant is matched by the
        // framework's own TearDown.
        TearDown();
        SetUp();
    }
}

// The payload retires the cabinet with its desserts, expects the cabinet from the level that
// pays it, and ties the honey pack to the apiary so that the package shop shows it early.
TEST_F(ShippedLevelsTest, TheShippedPayloadsRetireGrantAndUnlockByLevel) {
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(variant.name);
        Build(variant);
        std::string payload;
        ASSERT_TRUE(content->TryGetSourceContentPayload(payload));
        for (const char* key : {"removeOnLevel=", "SourceItemsGrantByLevel=", "RemoveItems="})
            EXPECT_NE(payload.find(key), std::string::npos) << key;
        // Both sides of the boundary are tested: for CONTROL nothing is removed at 129 and the
        // cabinet and its desserts are at 130.
        EXPECT_TRUE(parser->GetRemovedItemIdsForLevel(variant.cabinetRetiresAt - 1).empty());
        const auto retired = parser->GetRemovedItemIdsForLevel(variant.cabinetRetiresAt);
        for (const char* id : {"1_Cabinet", "1_Dessert", "3_Dessert"}) EXPECT_TRUE(retired.contains(id)) << id;
        // Honey comes through the retirement, so the removal is not simply of everything.
        EXPECT_FALSE(retired.contains("1_Honey"));
        // Both start at values the first call must change: at level 2 the pack is hidden and its
        // unlock level is 3, so a call that wrote nothing would fail.
        bool visible = true;
        std::int32_t unlock = 0;
        ASSERT_TRUE(parser->TryGetPackageUnlockState("Honey Pack", 2, visible, unlock));
        EXPECT_EQ(unlock, 3);
        EXPECT_FALSE(visible);
        ASSERT_TRUE(parser->TryGetPackageUnlockState("Honey Pack", 3, visible, unlock));
        EXPECT_TRUE(visible);
        TearDown();
        SetUp();
    }
}

// The texts and payloads are the generator's output, not edited by hand.
TEST_F(ShippedLevelsTest, TheShippedTextsAreWhatTheLevelScriptWrites) {
    const std::string script = TestSourceFolders::Assets().string() + "/../scripts/levels/make_levels.py";
    // Needs python3 on the path. The quotes keep a script path with spaces as one shell argument,
    // and a status other than 0 fails the test.
    EXPECT_EQ(std::system(("python3 '" + script + "' --check").c_str()), 0)
        << "run scripts/levels/make_levels.py and check in what it writes";
}

}  // namespace
