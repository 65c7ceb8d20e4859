// An area template read from its JSON builds the area it describes, whose decor restores from
// the area record, and repairs what it cannot be built with.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "foundation/component/framework_state.h"
#include "meta/areas/area.h"
#include "meta/areas/area_data.h"
#include "meta/areas/area_template_content.h"
#include "meta/areas/area_template_so.h"
#include "meta/areas/decor_look.h"
#include "meta/areas/decore_item_with_option.h"
#include "meta/areas/simple_decore_item.h"
#include "support/engine_fixture.h"

namespace {

using namespace Orvyn::MetaGame;

// Templates are parsed from JSON text by Read, checked as data, then instantiated under a map
// object and checked as scene objects. The first test carries on from there: it drops the
// template, hands the area a player record and looks at which decor shows. The second feeds in
// broken entries and compares the repaired data with the logged warnings. In this text areaId is
// left out, so the asset name given to Read has to supply it, and T3 has no x.
constexpr const char* kTemplate = R"({
    "$type": "AreaTemplateSO",
    "decoreItems": [
        {"taskId": "T1", "x": -2, "y": 1, "looks": [{"base": "meta/decor/base_wood", "glyph": "meta/decor/bench"}]},
        {"taskId": "T2", "x": 2, "y": 1, "looks": [{"base": "meta/decor/base_grass", "glyph": "meta/decor/tree"}]},
        {"taskId": "T3", "y": -2, "withOptions": true,
         "looks": [{"base": "meta/decor/base_water", "glyph": "meta/decor/fountain"},
                   {"base": "meta/decor/base_stone", "glyph": "meta/decor/fountain"},
                   {"base": "meta/decor/base_grass", "glyph": "meta/decor/fountain"}],
         "optionDatas": [{"thumbnail": "a"}, {"thumbnail": "b"}, {"thumbnail": "c"}]}
    ],
    "revealSequenceDatas": [{"taskId": "T1", "delay": 0.5}, {"taskId": "T3", "delay": 1.5}],
    "worldWidth": 10, "worldHeight": 12,
    "dialogEpisode": "dialogue/episodes/A1"
})";

// Each test starts from a reset framework state with the template type registered, which has to
// happen before the first Read because the JSON names its type in "$type".
class AreaTemplateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        AreaTemplateSO::RegisterType();
    }
    void TearDown() override {
        // The engine is taken down first and the framework state reset after it, so nothing the
        // teardown touches there carries over into the next test.
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }

    // Returns null when the text yields no asset or one of another type. The name "A1" is only the
    // fallback id: the second test's own areaId "A2" wins over it.
    static std::unique_ptr<AreaTemplateSO> Read(const std::string& text) {
        std::unique_ptr<Engine::DataAsset> asset = Engine::detail::BuildDataAsset(text, "A1", "test", nullptr);
        auto* typed = dynamic_cast<AreaTemplateSO*>(asset.get());
        if (!typed) return nullptr;
        // Ownership moves only after the cast has succeeded; on the early return above, the first
        // pointer still owns the asset and frees it.
        asset.release();
        return std::unique_ptr<AreaTemplateSO>(typed);
    }
    // The behaviour must be non-null and share its game object with a DecorLook, as neither is
    // checked here.
    static bool Shown(Orvyn::MetaGame::Animation::BaseAnimatorPlayBehaviour* behaviour) {
        return behaviour->gameObject()->GetComponent<DecorLook>()->IsShown();
    }
};

TEST_F(AreaTemplateTest, BuildsTheAreaWhoseDecorRestoresFromTheRecord) {
    std::unique_ptr<AreaTemplateSO> areaTemplate = Read(kTemplate);
    ASSERT_TRUE(areaTemplate);
    EXPECT_EQ(areaTemplate->AreaId(), "A1");
    // The bounds are centred on the origin: a 10 by 12 world starts at -10/2 = -5 and -12/2 = -6.
    EXPECT_EQ(areaTemplate->GameplayBounds(), Engine::Rect(-5.0f, -6.0f, 10.0f, 12.0f));

    Engine::GameObject* map = Engine::GameObject::Create("Map");
    Area* area = areaTemplate->Instantiate(map->transform());
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->gameObject()->activeSelf()) << "the caller initialises it first";
    EXPECT_EQ(area->AreaId(), "A1");
    EXPECT_EQ(area->gameObject()->name(), "A1");
    ASSERT_EQ(area->_baseDecoreItems.size(), 3u);
    auto* bench = dynamic_cast<SimpleDecoreItem*>(area->_baseDecoreItems[0].get());
    auto* tree = dynamic_cast<SimpleDecoreItem*>(area->_baseDecoreItems[1].get());
    auto* fountain = dynamic_cast<DecoreItemWithOption*>(area->_baseDecoreItems[2].get());
    // Stops the test on a wrong item type, since all three pointers are dereferenced below.
    ASSERT_TRUE(bench && tree && fountain);
    EXPECT_EQ(tree->transform()->localPosition(), Engine::Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(fountain->_decoreOptionObjects.size(), 3u);
    ASSERT_EQ(area->_revealSequenceDatas.size(), 2u);
    EXPECT_FLOAT_EQ(area->_revealSequenceDatas[1].delay, 1.5f);
    auto* content = area->gameObject()->GetComponent<AreaTemplateContent>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->dialogEpisode, "dialogue/episodes/A1");

    // The instance keeps its option data: the template may go.
    areaTemplate.reset();
    ASSERT_TRUE(fountain->_decoreOptionDataSO);
    EXPECT_EQ(fountain->_decoreOptionDataSO->optionDatas.size(), 3u);
    EXPECT_EQ(fountain->_decoreOptionDataSO->optionDatas[2].thumbnail, "c");

    // T1 stays untouched, T2 is marked complete and T3 only gets an option. T3 still counts as
    // complete at the end, so storing option 2 is enough to place it.
    AreaData record = AreaData::CreateDefault("A1");
    record.MarkTaskComplete("A1", "T2");
    record.SetTaskSelectedOption("A1", "T3", 2);
    // The record goes in while the area is still inactive; activation and loading follow, so the
    // decor has its progress when it restores.
    area->Init(record.GetCurrentAreaPlayerData());
    area->gameObject()->SetActive(true);
    area->LoadArea();
    Engine::Step(0.05);
    EXPECT_FALSE(Shown(bench->animatorPlayBehaviour.get()));
    EXPECT_TRUE(Shown(tree->animatorPlayBehaviour.get()));
    EXPECT_EQ(fountain->SelectedOptionIndex(), 2);
    EXPECT_TRUE(Shown(fountain->_decoreOptionObjects[2]->animatorPlayBehaviour.get()));
    EXPECT_FALSE(Shown(fountain->_decoreOptionObjects[0]->animatorPlayBehaviour.get()));
    EXPECT_EQ(area->GetCompleteTaskIds(), (std::vector<std::string>{"T2", "T3"}));
}

TEST_F(AreaTemplateTest, RepairsWhatItCannotBeBuiltWith) {
    // The capture has to exist before Read, because the repairs log their warnings while the
    // template is being read.
    Engine::LogCapture log;
    std::unique_ptr<AreaTemplateSO> areaTemplate = Read(R"({
        "$type": "AreaTemplateSO", "areaId": "A2", "worldWidth": 0,
        "decoreItems": [{"taskId": "T1"}, {"x": 1}, {"taskId": "T1", "x": 3}],
        "revealSequenceDatas": [{"taskId": "T9", "delay": 1}, {"taskId": "T1", "delay": -2}]
    })");
    ASSERT_TRUE(areaTemplate);
    EXPECT_EQ(areaTemplate->AreaId(), "A2");
    // The width is 0 and the height missing, and both come out as 8.
    EXPECT_EQ(areaTemplate->WorldSize(), Engine::Vector2(8.0f, 8.0f));
    ASSERT_EQ(areaTemplate->decoreItems.size(), 1u) << "the nameless item and the second T1 are left out";
    // The first T1 is the one kept: its missing x reads as 0, where the duplicate would have given
    // 3.
    EXPECT_FLOAT_EQ(areaTemplate->decoreItems[0].x, 0.0f);
    // An item without looks is given one, so it can still be built.
    EXPECT_EQ(areaTemplate->decoreItems[0].looks.size(), 1u);
    // T9 matches no item and is dropped, while T1's entry stays with its delay of -2 raised to 0.
    ASSERT_EQ(areaTemplate->revealSequenceDatas.size(), 1u);
    EXPECT_FLOAT_EQ(areaTemplate->revealSequenceDatas[0].delay, 0.0f);
    for (const char* line :
         {"A2: the world size is not positive", "A2: a decor item without a task id",
          "A2: the task T1 has a second decor item", "A2: the decor item of T1 has no look",
          "A2: the reveal entry of T9 names no decor item", "A2: the reveal entry of T1 has a negative delay"})
        EXPECT_TRUE(log.Contains(line, Engine::LogLevel::Warning)) << line;

    Engine::GameObject* map = Engine::GameObject::Create("Map");
    Area* area = areaTemplate->Instantiate(map->transform());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->_baseDecoreItems.size(), 1u);
    // Without a parent no area is built, and the caller gets null.
    EXPECT_EQ(areaTemplate->Instantiate(nullptr), nullptr);
}

}  // namespace
