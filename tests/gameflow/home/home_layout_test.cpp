#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/sprites.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "engine/render/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "gameflow/home/home_scene.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"

using namespace HomeScene;
using Engine::DrawCommand;
using Engine::DrawList;
using Engine::DrawListBuilder;
using Engine::Rect;
using TestDrawn::One;

namespace {

// The home screen's frame as drawn: what is where, over what, and what a player can read.
class HomeLayoutTest : public HomeSceneTest {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        HomeSceneTest::TearDown();
    }
    Rect Whole() const {
        return Rect(0, 0, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
    }
    const DrawCommand& TopBar(const DrawList& list) const { return One(list, "TopBar", Whole()); }
};

}  // namespace

TEST_F(HomeLayoutTest, TheLevelNumberStandsBesideTheStarAndReadsWhole) {
    const DrawList list = DrawListBuilder::Build();
    const Rect bar = TopBar(list).rect;
    const DrawCommand& star = One(list, "Star", bar);
    const DrawCommand& level = One(list, "Level", bar);
    ASSERT_EQ(level.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(level.text, "1");
    // The star is a glyph (a labelled tile where the glyph font is missing); the number must
    // not sit on it.
    EXPECT_EQ(star.texture.kind, Engine::DrawTexture::Kind::Glyph);
    EXPECT_FALSE(TestDrawn::Overlap(star.rect, level.rect));
    EXPECT_FALSE(TestDrawn::Overlap(level.rect, One(list, "Track", bar).rect));
    // Two digits still fit.
    store.manager->AddRewardValue("XP Level", 98, true);
    top->xpView->OnXpLevelUpdate();
    const DrawList later = DrawListBuilder::Build();
    const DrawCommand& high = One(later, "Level", TopBar(later).rect);
    EXPECT_EQ(high.text, "99");
    EXPECT_TRUE(TestDrawn::ShownWhole(high));
}

// The currency's picture is a glyph beside its amount: no label of a tile sits on the number.
TEST_F(HomeLayoutTest, EachCounterShowsItsCurrencyGlyphBesideItsAmount) {
    store.manager->AddRewardValue("Coin", 123456, true);
    Frames(60);
    const DrawList list = DrawListBuilder::Build();
    const Rect bar = TopBar(list).rect;
    for (const char* name : {"LeafView", "EnergyView", "CoinView", "GemView"}) {
        const DrawCommand& counter = One(list, name, bar);
        const DrawCommand& icon = One(list, "Icon", counter.rect);
        const DrawCommand& amount = One(list, "Amount", counter.rect);
        EXPECT_EQ(icon.texture.kind, Engine::DrawTexture::Kind::Glyph) << name;
        EXPECT_FALSE(TestDrawn::Overlap(icon.rect, amount.rect)) << name;
    }
    const std::string coins = One(list, "Amount", One(list, "CoinView", bar).rect).text;
    EXPECT_NE(coins, "0");
}

// An amount, drawn with the real widths of its digits, keeps clear of the icon before it and of
// the plus button after it: "1155" never reads as "1155+".
TEST_F(HomeLayoutTest, AnAmountLeavesAGapBeforeItsPlusButton) {
    store.manager->AddRewardValue("Coin", 1155 - store.manager->GetRewardValue("Coin"), true);
    store.manager->AddRewardValue("Gem", 99999 - store.manager->GetRewardValue("Gem"), true);
    Frames(60);
    const DrawList list = DrawListBuilder::Build();
    const Rect bar = TopBar(list).rect;
    constexpr float kGap = 6;
    for (const char* name : {"EnergyView", "CoinView", "GemView"}) {
        const DrawCommand& counter = One(list, name, bar);
        const DrawCommand& amount = One(list, "Amount", counter.rect);
        const DrawCommand& plus = One(list, "Plus", counter.rect);
        const DrawCommand& icon = One(list, "Icon", counter.rect);
        float left = amount.rect.xMax(), right = amount.rect.x;
        for (const Engine::TextSegment& segment : Engine::TextLayout::Layout(
                 amount.runs, Engine::TextLayout::BoxOf(amount), Engine::TextLayout::FontMeasure(amount.font))) {
            left = std::min(left, amount.rect.x + segment.x);
            right = std::max(right, amount.rect.x + segment.x + segment.width);
        }
        EXPECT_LE(right + kGap, plus.rect.x) << name << " \"" << amount.text << "\" runs into its plus";
        EXPECT_GE(left, icon.rect.xMax()) << name << " \"" << amount.text << "\" runs over its icon";
    }
    EXPECT_EQ(One(list, "Amount", One(list, "CoinView", bar).rect).text, "1155");
}

TEST_F(HomeLayoutTest, CountersLookTheSameWhileAPopupSwitchesTheirPlusButtonsOff) {
    auto colours = [](const DrawList& list, const Rect& bar) {
        std::vector<Engine::Color> found;
        for (const char* name : {"EnergyView", "CoinView", "GemView"}) found.push_back(One(list, name, bar).color);
        return found;
    };
    const DrawList before = DrawListBuilder::Build();
    const auto normal = colours(before, TopBar(before).rect);
    // What a reward popup or the gift box does while it is open.
    top->SetTopBarPlusButtons(false, false, false, false);
    Frames(10);
    const DrawList during = DrawListBuilder::Build();
    EXPECT_EQ(colours(during, TopBar(during).rect), normal);
    // Kept in the build folder under "screenshots/home" for a look by eye.
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("home") /
                                                  "counters_plus_off.png"));
}

TEST_F(HomeLayoutTest, TheSideButtonsShowTheirOwnGlyphsAndTheirNamesUnderThem) {
    const DrawList list = DrawListBuilder::Build();
    const DrawCommand& mail = One(list, "MailButton", Whole());
    const DrawCommand& settings = One(list, "SettingsButton", Whole());
    // Each button's picture is a glyph of its own over the plain button, so the button's
    // tint does not colour it; the merge board's map button has another.
    const DrawCommand& mailIcon = One(list, "Icon", mail.rect);
    const DrawCommand& settingsIcon = One(list, "Icon", settings.rect);
    for (auto [button, icon] : {std::pair(&mail, &mailIcon), std::pair(&settings, &settingsIcon)}) {
        EXPECT_EQ(icon->texture.kind, Engine::DrawTexture::Kind::Glyph) << icon->texture.name;
        EXPECT_EQ(icon->color, Engine::Color::white());
        EXPECT_TRUE(TestDrawn::Inside(icon->rect, button->rect));
    }
    EXPECT_EQ(mail.texture.kind, Engine::DrawTexture::Kind::None);
    EXPECT_NE(mailIcon.texture.glyph, settingsIcon.texture.glyph);
    Engine::Ref<Engine::Sprite> map = Engine::Sprites::Get("home/buttons/map");
    EXPECT_NE(mailIcon.texture.glyph, map->glyph());

    for (const DrawCommand* button : {&mail, &settings}) {
        const Rect below(button->rect.x - 20, button->rect.yMax() - 30, button->rect.width + 40, 80);
        const DrawCommand& label = One(list, "Label", below);
        EXPECT_EQ(label.text, button == &mail ? "Mail" : "Settings");
        EXPECT_TRUE(TestDrawn::ShownWhole(label));
        EXPECT_TRUE(TestDrawn::Inside(label.rect, Whole()));
    }
    // The two buttons and their names stay apart.
    EXPECT_FALSE(TestDrawn::Overlap(One(list, "Label", Rect(settings.rect.x - 20, settings.rect.yMax() - 30,
                                                           settings.rect.width + 40, 80))
                                        .rect,
                                    mail.rect));
}
