/*
 * Checks how a source item definition turns a charge count into a dropped item, and what it rolls,
 * describes and exports. The fixture builds one two-stage definition, and most tests query it
 * directly, without a board. A lookup goes from the recorded stage sizes and the count to a stage
 * and a position, then to that position's fixed item or else to a weighted draw from the pool.
 * Scripted random values make the draws predictable and show whether one was used. One test also
 * puts a fake tutorial in a scene, because a running tutorial can override the whole lookup.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/items/data/i_tutorial_running_check.h"
#include "board/items/data/simple_source_item_data_so.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "support/engine_fixture.h"

using namespace Orvyn::CoreGame;
using Orvyn::KestrunFramework::ComponentId;

namespace {

// Stands in for the tutorial system: it reports as running exactly the one type held in the public
// field, so a test switches tutorials by assigning to it.
class FakeTutorials : public Orvyn::KestrunFramework::CustomBehaviour, public ITutorialRunningCheck {
public:
    Tutorials::TutorialType running = Tutorials::TutorialType::None;
    bool IsTutorialRunning(Tutorials::TutorialType type) const override { return type == running; }
};

// Builds one stage from its cooldown in seconds, an inclusive size range and its fixed items. The
// position of an id in the list is the charge position it belongs to, so order matters. The list
// is taken by value, which lets the loop move the strings out without touching the caller's copy.
SourceDropsData Stage(std::int32_t seconds, std::int32_t min, std::int32_t max, std::vector<std::string> fixed = {}) {
    SourceDropsData stage;
    stage.itemSpawnTime = seconds;
    stage.DropCountRange = {min, max};
    for (auto& id : fixed) stage.staticItemIds.emplace_back(std::move(id));
    return stage;
}

class SimpleSourceItemDataTest : public EngineTest {
protected:
    SimpleSourceItemDataSO truck;

    void SetUp() override {
        EngineTest::SetUp();
        // Framework state is reset here and again in TearDown, so a library set up by one test is
        // not carried into the next.
        Orvyn::KestrunFramework::FrameworkState::Reset();
        truck.categoryId = ComponentId("Food Truck");
        truck.itemId = ComponentId("2_FoodTruck");
        truck.level = 2;
        truck.sourceItemDataList = {{ComponentId("1_Pizza"), 85}, {ComponentId("2_Pizza"), 15}};
        // Stage 0 has fixed items for its two lowest charges, stage 1 for its lowest.
        truck.sourceDropsDataList = {Stage(60, 2, 3, {"3_Pizza", "4_Pizza"}), Stage(120, 1, 2, {"5_Pizza"})};
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
    }
    // The scan comes last, once the fake is in the scene for it to find. Tests that skip this
    // helper run with no fake tutorial at all.
    FakeTutorials* BuildTutorials() {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        auto* tutorials = Engine::GameObject::Create("Tutorials")->AddComponent<FakeTutorials>();
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
        return tutorials;
    }
};

TEST_F(SimpleSourceItemDataTest, TheChargeCountNamesItsStageItsPositionAndItsItem) {
    // The sizes are those rolled for a record, while the fixed items come from the definition.
    // Charges are numbered from the bottom across the stages: with sizes {3, 2}, k = 4 passes the
    // 3 charges of stage 0 and lands in stage 1 at position 4 - 3 = 1, which has no fixed item.
    struct Case {
        std::vector<std::int32_t> sizes;
        std::int32_t k;
        std::int32_t stack;
        std::int32_t position;
        std::string item;  // "" for a weighted draw (the script's draw gives 1_Pizza)
    };
    const std::vector<Case> cases{
        {{3, 2}, 0, 0, 0, "3_Pizza"},                         // the tap that empties the first stage
        {{3, 2}, 1, 0, 1, "4_Pizza"}, {{3, 2}, 2, 0, 2, ""},  // the stage's top charge has no fixed item
        {{3, 2}, 3, 1, 0, "5_Pizza"}, {{3, 2}, 4, 1, 1, ""},
        {{0, 2}, 0, 1, 0, "5_Pizza"},                           // an empty stage holds no charge
        {{3, 2}, 5, 0, 0, "3_Pizza"},                           // beyond every stage: stage 0, position 0
        {{}, 0, 0, 0, "3_Pizza"},     {{3, 2}, -1, 0, -1, ""},  // a broken count holds no fixed item
        {{3, 2, 4}, 6, 2, 1, ""},                               // a record knowing more stages than the definition
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("k " + std::to_string(c.k) + " over " + std::to_string(c.sizes.size()) + " stages");
        EXPECT_EQ(SimpleSourceItemDataSO::GetCurrentStackIndex(c.sizes, c.k), c.stack);
        EXPECT_EQ(SimpleSourceItemDataSO::GetCurrentItemIndex(c.sizes, c.k), c.position);
        // Each case gets a fresh script with one value, so what remains afterwards tells a fixed
        // item (1 left) from a weighted draw (0 left). The value 0.1 gives r = 10, inside the
        // first entry's 85.
        Engine::ScriptedRandom random{0.1f};
        EXPECT_EQ(truck.GetItemIdByIndex(c.sizes, c.k, random), c.item.empty() ? "1_Pizza" : c.item);
        EXPECT_EQ(random.Remaining(), c.item.empty() ? 0u : 1u) << "a fixed item draws nothing";
    }
}

TEST_F(SimpleSourceItemDataTest, TheWeightedChoiceWalksThePoolWithOneDraw) {
    struct Case {
        float draw;
        std::string item;
    };
    // r = 100 × draw; 1_Pizza while r < 85, else 2_Pizza, and the last entry when r reaches the sum.
    for (const Case& c :
         std::vector<Case>{{0.0f, "1_Pizza"}, {0.84f, "1_Pizza"}, {0.85f, "2_Pizza"}, {1.0f, "2_Pizza"}}) {
        Engine::ScriptedRandom random{c.draw};
        EXPECT_EQ(truck.GetRandomItem(random), c.item) << c.draw;
    }
    EXPECT_EQ(truck.GetProbabilityList(), (std::vector<std::int32_t>{85, 15}));
    EXPECT_EQ(truck.GetAllDropItemList(), (std::vector<std::string>{"1_Pizza", "2_Pizza"}));
    EXPECT_EQ(truck.SpawnItemList(), truck.GetAllDropItemList());

    // With neither stages nor pool, the lookup by index falls through to the same empty pool, so
    // both calls return an empty id.
    SimpleSourceItemDataSO empty;
    empty.itemId = ComponentId("1_Broken");
    Engine::LogCapture log;
    Engine::ScriptedRandom random{0.5f};
    EXPECT_EQ(empty.GetRandomItem(random), "");
    EXPECT_EQ(empty.GetItemIdByIndex({3}, 0, random), "");
    EXPECT_TRUE(log.Contains("1_Broken has an empty pool", Engine::LogLevel::Error));
}

TEST_F(SimpleSourceItemDataTest, DuringTheFirstTimeTutorialEveryDropIsTheFirstPoolEntry) {
    FakeTutorials* tutorials = BuildTutorials();
    Engine::ScriptedRandom random;
    tutorials->running = Tutorials::TutorialType::FTUE;
    // Without the tutorial these counts would give 3_Pizza, 4_Pizza, a weighted draw and 5_Pizza,
    // so the override beats fixed items as well as the draw. The script holds no values because
    // none should be needed.
    for (std::int32_t k : {0, 1, 2, 3}) EXPECT_EQ(truck.GetItemIdByIndex({3, 2}, k, random), "1_Pizza") << k;
    EXPECT_EQ(random.Remaining(), 0u);

    // Another tutorial changes nothing.
    tutorials->running = Tutorials::TutorialType::SourceCoolDown;
    EXPECT_EQ(truck.GetItemIdByIndex({3, 2}, 0, random), "3_Pizza");
}

TEST_F(SimpleSourceItemDataTest, StagesGiveTheMostChargesASizeInTheirRangeTheDescriptionAndTheExport) {
    // The sum of the stages' upper bounds: 3 + 2.
    EXPECT_EQ(truck.GetMaxDrops(), 5);
    // A fixed seed keeps the run repeatable, and 200 rolls leave ample room for both sizes to turn
    // up.
    Engine::EngineRandom random(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 200; ++i) {
        const std::int32_t size = truck.sourceDropsDataList[0].RandomDropsCount(random);
        ASSERT_TRUE(size == 2 || size == 3) << size;
        sawMin = sawMin || size == 2;
        sawMax = sawMax || size == 3;
    }
    EXPECT_TRUE(sawMin && sawMax) << "both ends of the range are drawn";

    Engine::LogCapture log;
    // A reversed range yields its min, here 5, and logs a warning instead of failing.
    EXPECT_EQ(Stage(60, 5, 3).RandomDropsCount(random), 5);
    EXPECT_TRUE(log.Contains("drop count range 5..3 is reversed", Engine::LogLevel::Warning));

    truck.SetCategoryName("Food Truck");
    EXPECT_EQ(truck.GetDescription(), "Food Truck Level 2. Tap to produce items.");

    const SourceDataExport data = truck.GetData();
    EXPECT_EQ(data.itemId, "2_FoodTruck");
    ASSERT_EQ(data.itemSpwamProbabilityData.size(), 2u);
    EXPECT_EQ(data.itemSpwamProbabilityData[1].itemId, "2_Pizza");
    EXPECT_EQ(data.itemSpwamProbabilityData[1].probability, 15);
    ASSERT_EQ(data.sourceDropsDatas.size(), 2u);
    EXPECT_EQ(data.sourceDropsDatas[0].dropCount, 2);  // the stage's least size
    EXPECT_EQ(data.sourceDropsDatas[1].itemSpawnTime, 120);
    EXPECT_EQ(data.sourceDropsDatas[0].staticItemIds, (std::vector<std::string>{"3_Pizza", "4_Pizza"}));
    // The export is logged as JSON at error level, so the capture opened above must still be alive
    // here.
    truck.DebugData();
    EXPECT_TRUE(
        log.Contains(R"({"itemId":"2_FoodTruck","itemSpwamProbabilityData":[{"itemId":"1_Pizza","probability":85})",
                     Engine::LogLevel::Error));
}

}  // namespace
