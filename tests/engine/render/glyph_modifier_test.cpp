#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/draw_list_builder.h"
#include "engine/render/fonts.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_behaviour.h"
#include "render_fixture.h"
#include "support/pixels.h"

using namespace Engine;

namespace {

// Lifts every glyph by a fixed amount of local units and notes that it ran.
class Lift : public UIBehaviour, public ITextGlyphModifier {
public:
    float by = 0;
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    std::vector<TextGlyph> seen;

    void ModifyGlyphs(const Text&, std::vector<TextGlyph>& glyphs) override {
        seen = glyphs;
        if (journal) journal->push_back(tag);
        for (TextGlyph& g : glyphs)
            for (Vector2& c : g.corners) c.y += by;
    }
};

class GlyphModifierTest : public RenderTest {
protected:
    Text* text = nullptr;

    void SetUp() override {
        RenderTest::SetUp();
        Canvas* canvas = MakeCanvas("canvas");
        // 200 x 40 at the screen's centre, pivot in the middle: local x from -100 to 100.
        text = MakeRect("label", canvas->transform(), {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
        text->SetText("Ab C");
        text->SetFontSize(20);
    }
    void TearDown() override {
        RenderSystem::Shutdown();
        RenderTest::TearDown();
    }
    const DrawCommand& Command(const DrawList& list) {
        const DrawCommand* command = list.Find("label");
        EXPECT_NE(command, nullptr);
        static const DrawCommand none;
        return command ? *command : none;
    }
};

using TestPixels::PixelAt;

// Lit pixels of the rows y0..y1 (bright on the dark background).
int InkBetween(SDL_Surface* surface, int y0, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < surface->w; ++x) lit += PixelAt(surface, x, y).r > 100 ? 1 : 0;
    return lit;
}

}  // namespace

TEST_F(GlyphModifierTest, WithoutALiveModifierTheTextIsDrawnAsLines) {
    EXPECT_FALSE(text->HasGlyphModifiers());
    EXPECT_FALSE(Command(DrawListBuilder::Build()).drawGlyphs);

    auto* lift = text->gameObject()->AddComponent<Lift>();
    lift->SetEnabled(false);
    EXPECT_FALSE(text->HasGlyphModifiers()) << "a disabled modifier does not count";
    EXPECT_FALSE(Command(DrawListBuilder::Build()).drawGlyphs);
    lift->SetEnabled(true);
    EXPECT_TRUE(text->HasGlyphModifiers());
}

TEST_F(GlyphModifierTest, GlyphsAreLaidOutInLocalSpaceAndMovedByTheModifier) {
    auto* lift = text->gameObject()->AddComponent<Lift>();
    const DrawCommand plain = Command(DrawListBuilder::Build());
    ASSERT_TRUE(plain.drawGlyphs);
    ASSERT_EQ(plain.glyphs.size(), 3u) << "the space has no glyph";
    ASSERT_EQ(lift->seen.size(), 3u);
    EXPECT_EQ(lift->seen[0].text, "A");
    EXPECT_EQ(lift->seen[2].text, "C");
    // Upper-left alignment: the first glyph starts at the rectangle's left edge, and the
    // glyphs run left to right without overlapping.
    EXPECT_NEAR(lift->seen[0].corners[0].x, -100, 0.01f);
    EXPECT_NEAR(lift->seen[0].corners[0].x, lift->seen[0].corners[3].x, 1e-4f);
    EXPECT_GE(lift->seen[1].corners[0].x, lift->seen[0].corners[1].x - 0.01f);
    EXPECT_GT(lift->seen[2].corners[0].x, lift->seen[1].corners[1].x);
    // Local y is up: the top corners are above the bottom ones, near the rectangle's top.
    EXPECT_GT(lift->seen[0].corners[0].y, lift->seen[0].corners[3].y);
    EXPECT_NEAR(lift->seen[0].corners[0].y, 20, 5);
    // Screen pixels: the canvas is 1:1 here, the text box's top-left corner at (100, 130).
    EXPECT_NEAR(plain.glyphs[0].quad[0].x, 100, 0.01f);
    EXPECT_NEAR(plain.glyphs[0].quad[0].y, 130 + (20 - lift->seen[0].corners[0].y), 0.01f);
    EXPECT_EQ(plain.glyphs[0].pixels, 20);

    lift->by = 10;
    text->SetVerticesDirty();
    const DrawCommand lifted = Command(DrawListBuilder::Build());
    ASSERT_EQ(lifted.glyphs.size(), 3u);
    for (size_t g = 0; g < 3; ++g)
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(lifted.glyphs[g].quad[c].x, plain.glyphs[g].quad[c].x, 1e-3f);
            EXPECT_NEAR(lifted.glyphs[g].quad[c].y, plain.glyphs[g].quad[c].y - 10, 1e-3f) << "local up is screen up";
        }
}

TEST_F(GlyphModifierTest, ModifiersRunInComponentOrderAndSeeEachOthersWork) {
    auto* first = text->gameObject()->AddComponent<Lift>();
    auto* second = text->gameObject()->AddComponent<Lift>();
    first->journal = second->journal = &journal;
    first->tag = "first";
    second->tag = "second";
    first->by = 5;
    const DrawCommand command = Command(DrawListBuilder::Build());
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(second->seen.size(), 3u);
    EXPECT_NEAR(second->seen[0].corners[0].y, first->seen[0].corners[0].y + 5, 1e-4f);
}

TEST_F(GlyphModifierTest, TheOffscreenPictureShowsTheMovedGlyphs) {
    if (!Fonts::Available()) GTEST_SKIP() << "no font on this machine";
    MakeCamera(Color::black());
    text->SetColor(Color::white());
    text->SetText("HHHH");
    // Glyph ink lies in the box's rows 130..170; lifted by 60 it lies in 70..110.
    auto* lift = text->gameObject()->AddComponent<Lift>();
    SDL_Surface* still = RenderSystem::RenderOffscreen();
    ASSERT_NE(still, nullptr);
    const int inkInBox = InkBetween(still, 130, 170);
    EXPECT_GT(inkInBox, 50);
    EXPECT_EQ(InkBetween(still, 60, 115), 0);

    lift->by = 60;
    SDL_Surface* moved = RenderSystem::RenderOffscreen();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(InkBetween(moved, 130, 170), 0);
    EXPECT_NEAR(InkBetween(moved, 60, 115), inkInBox, inkInBox / 5);
}
