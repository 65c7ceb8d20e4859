/*
 * Checks two text effects: the Arabic language entry, which writes its name in visual order, and
 * the curve that lifts glyph corners along a line of text. The fixture supplies a 200 by 40 label
 * on a canvas and a fixed screen size. The curve is tested first on hand-made glyphs passed
 * straight to ModifyGlyphs, then through the draw list, where the same lift shows in screen
 * coordinates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/localisation/right_to_left.h"
#include "engine/loop/engine.h"
#include "engine/render/draw_list_builder.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"
#include "ui/scene_effects/arabic_language_fix.h"
#include "ui/scene_effects/curved_text_effect.h"

using Engine::GameObject;
using Engine::RectTransform;
using Engine::TextGlyph;
using Engine::Vector2;
using Orvyn::UI::CurvedTextEffect;

namespace {

struct TextEffectsTest : EngineTest {
    Engine::Text* text = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetSize(400, 300);
        auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Title", canvas->transform())->transform());
        rect->SetSizeDelta({200, 40});
        text = rect->gameObject()->AddComponent<Engine::Text>();
        text->SetText("CURVED");
        text->SetFontSize(20);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The screen size outlives the scene, so it is put back for the next test.
        Engine::Screen::Reset();
    }
    // One glyph whose corners sit at the given local x, all at y 0.
    static std::vector<TextGlyph> GlyphAt(float left, float right) {
        TextGlyph g;
        g.text = "A";
        g.corners[0] = {left, 0};
        g.corners[1] = {right, 0};
        g.corners[2] = {right, 0};
        g.corners[3] = {left, 0};
        return {g};
    }
};

}  // namespace

TEST_F(TextEffectsTest, TheArabicEntryShowsItsNameInVisualOrderOnBothLabels) {
    auto* holder = GameObject::Create("Arabic");
    // Kept inactive until both labels are assigned, since the component fills them in when it is
    // enabled.
    holder->SetActive(false);
    auto* fix = holder->AddComponent<Orvyn::UI::ArabicLanguageFix>();
    auto* other = GameObject::CreateWith<RectTransform>("Other")->AddComponent<Engine::Text>();
    fix->arbicSelectedText = text;
    fix->arbicNotSelectedText = other;
    holder->SetActive(true);
    const std::string expected = Engine::FixRightToLeft("عربى");
    // Makes sure that the reordering changes this word; otherwise the checks below would pass on
    // unconverted text.
    EXPECT_NE(expected, "عربى");
    EXPECT_EQ(text->text(), expected);
    EXPECT_EQ(other->text(), expected);
}

TEST_F(TextEffectsTest, TheCurveSpansTheRectangleAndRaisesEachCornerByItsValue) {
    auto* curve = text->gameObject()->AddComponent<CurvedTextEffect>();
    // The default curve, 0 to 10, now ends at the width.
    ASSERT_EQ(curve->CurveForText().length(), 2);
    EXPECT_FLOAT_EQ(curve->CurveForText()[1].time, 200);
    EXPECT_FLOAT_EQ(curve->CurveForText()[1].value, 10);
    // Fitting moves the key's time from 1 to 200 but not its slope, so this curve is far from a
    // straight line: it rises by just 0.05 a unit on average. The samples below are therefore
    // taken at the ends and the middle.
    EXPECT_FLOAT_EQ(curve->CurveForText()[1].inTangent, 10) << "tangents kept";

    // The pivot is in the middle: local x -100 is the left edge (curve 0), 0 the middle
    // (5), 100 the right edge (10).
    auto glyphs = GlyphAt(-100, 0);
    glyphs.push_back(GlyphAt(100, 100)[0]);
    // Doubles the lift: the curve's 5 in the middle becomes 10, and its 10 at the right edge
    // becomes 20.
    curve->SetCurveMultiplier(2);
    curve->ModifyGlyphs(*text, glyphs);
    EXPECT_NEAR(glyphs[0].corners[0].y, 0, 1e-4f);
    EXPECT_NEAR(glyphs[0].corners[1].y, 10, 1e-4f);
    EXPECT_NEAR(glyphs[0].corners[3].y, 0, 1e-4f);
    EXPECT_NEAR(glyphs[1].corners[0].y, 20, 1e-4f);

    // Wider, the curve follows: the middle is now at 200.
    text->rectTransform()->SetSizeDelta({400, 40});
    // No frame is stepped after the resize; the fitted curve must already be up to date when it is
    // read.
    EXPECT_FLOAT_EQ(curve->CurveForText()[1].time, 400);
    glyphs = GlyphAt(0, 0);
    curve->ModifyGlyphs(*text, glyphs);
    EXPECT_NEAR(glyphs[0].corners[0].y, 10, 1e-4f);
}

TEST_F(TextEffectsTest, TheDrawnGlyphsFollowTheCurveWhileTheEffectIsOn) {
    auto* curve = text->gameObject()->AddComponent<CurvedTextEffect>();
    // Slopes of 30 over the 200 units the last key moves to: a straight rise once fitted.
    curve->SetCurveForText(Engine::AnimationCurve({Engine::Keyframe(0, 0, 0.15f, 0.15f), Engine::Keyframe(1, 30, 0.15f, 0.15f)}));
    curve->SetEnabled(false);
    Engine::Step(1.0 / 30.0);
    const Engine::DrawList flat = Engine::DrawListBuilder::Build();
    ASSERT_NE(flat.Find("Title"), nullptr);
    // With the effect off, the label's command carries no separately placed glyphs.
    EXPECT_FALSE(flat.Find("Title")->drawGlyphs);

    curve->SetEnabled(true);
    const Engine::DrawList bent = Engine::DrawListBuilder::Build();
    const Engine::DrawCommand* command = bent.Find("Title");
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->drawGlyphs);
    // One glyph for each letter of CURVED.
    ASSERT_EQ(command->glyphs.size(), 6u);
    // Screen y grows down: a glyph further right is drawn higher, by 30 / 200 of a pixel per
    // pixel across.
    const Engine::DrawCommand::Glyph& first = command->glyphs.front();
    const Engine::DrawCommand::Glyph& last = command->glyphs.back();
    // The y difference is taken first minus last, because the later glyph has the smaller screen
    // y; a rising line then gives a positive slope.
    const float slope = (first.quad[0].y - last.quad[0].y) / (last.quad[0].x - first.quad[0].x);
    EXPECT_NEAR(slope, 30.0f / 200.0f, 1e-3f);
    EXPECT_NEAR(first.quad[0].y - first.quad[1].y, (first.quad[1].x - first.quad[0].x) * 30.0f / 200.0f, 1e-3f)
        << "each corner on its own, so the glyphs tilt along the curve";
}
