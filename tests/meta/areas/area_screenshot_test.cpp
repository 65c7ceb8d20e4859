// The test area drawn without art: each placed decor shows its own glyph over its shape, an
// unplaced one nothing, and decoration adds the icon, the toggle and the back button. The
// pictures are left for a look by eye.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "meta/areas/area_fixture.h"
#include "support/screenshot_folder.h"

namespace {

using namespace AreaTestScene;

class AreaScreenshotTest : public AreaTest {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        AreaTest::TearDown();
    }
    // The sprite ids of what the world pass draws as glyphs.
    static std::vector<std::string> DrawnGlyphs() {
        std::vector<std::string> ids;
        for (const Engine::DrawCommand& command : Engine::RenderSystem::BuildDrawList().commands)
            if (command.texture.kind == Engine::DrawTexture::Kind::Glyph) ids.push_back(command.texture.name);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(AreaScreenshotTest, PlacedDecorReadsByItsGlyph) {
    manager->record.MarkTaskComplete("A1", "T2");
    manager->record.SetTaskSelectedOption("A1", "T3", 2);
    Load();
    EXPECT_EQ(DrawnGlyphs(), (std::vector<std::string>{"meta/decor/base_grass", "meta/decor/base_grass",
                                                       "meta/decor/roses", "meta/decor/tree"}));
    const auto folder = TestScreenshots::Folder("meta_areas");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(folder / "restored.png"));

    area->StartTask("T1");
    Seconds(0.7);  // grown in, sparkling
    const std::vector<std::string> placing = DrawnGlyphs();
    EXPECT_EQ(std::count(placing.begin(), placing.end(), "meta/decor/bench"), 1);
    EXPECT_EQ(std::count(placing.begin(), placing.end(), "meta/decor/sparkles"), 1);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(folder / "placing.png"));

    Seconds(1.5);
    edit.editMode->AreaEditModeOn(nullptr);
    edit.editMode->ShowIcons();
    Engine::Step(kDt);
    const std::vector<std::string> decorating = DrawnGlyphs();
    for (const char* id : {DecorPrefabs::kIconSprite, DecorPrefabs::kToggleSprite, DecorPrefabs::kBackSprite})
        EXPECT_EQ(std::count(decorating.begin(), decorating.end(), id), 1) << id;
    EXPECT_EQ(std::count(decorating.begin(), decorating.end(), "meta/decor/sparkles"), 0);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(folder / "decorating.png"));
}

}  // namespace
