// What a new player reads on the shipped screens: toasts that explain a refusal on a panel,
// wholly on screen and long enough to read; the top bar, the shop, the storage's slot price
// and the reward flights with pictures where a currency's icon belongs, never lettered
// tiles; the top bar over the level-complete popup. Each screen is left as a picture under
// the test screenshots folder.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/generators/simple_source_item.h"
#include "economy/storage/storage_main_view.h"
#include "economy/storage/storage_mini_view.h"
#include "engine/render/draw_list_builder.h"
#include "engine/time/clock.h"
#include "foundation/time/utility.h"
#include "gameflow/home/top_view.h"
#include "support/shipped_game/level_loop.h"
#include "scenes/main_scene_content.h"
#include "ui/toasts/message_type.h"
#include "ui/toasts/toast_message_manager.h"

using namespace LevelLoop;
using Orvyn::CoreGame::StorageSystem::StorageMainView;
using Orvyn::CoreGame::StorageSystem::StorageMiniView;
namespace Content = Orvyn::CoreGame::MainSceneContent;

namespace {

// A purse that buys nothing: the first refusal the storage screen can give.
void SaveEmptyPurse() {
    SavePurse({.coins = 0, .gems = 0});
}

// The truck at the board's left edge with its last charge, so that its second use refuses.
// Its charges were spent just now (by the device's clock, as the game's has not started): a
// truck last used long ago has refilled by the time the board opens.
void SaveTruckAtTheEdge() {
    const double now = Orvyn::CoreGame::Utility::GetTotalSeconds(Engine::Clocks::Device().UtcNow());
    const std::string truck = SavedFoodTruck(1, now);
    nlohmann::json cells = nlohmann::json::object();
    cells["40"] = {{"itemType", 2}, {"data", truck}};
    SaveLevelAndBoard(2, cells);
}

// What one frame shows of a toast.
struct ToastLife {
    double seconds = 0;  // how long it was drawn
    int framesOffScreen = 0;
    std::string offScreen;  // the first part drawn past an edge, with its box
};

class ReadableScreensWalkTest : public LevelLoopTest {
protected:
    // Steps frame by frame while any of the named objects is drawn (waiting at most `limit`
    // for it to appear and to go), checking that each lies inside the screen; the picture is
    // taken after `shotAt` seconds of life.
    ToastLife Follow(const std::vector<std::string>& names, double limit, const std::string& shot, double shotAt) {
        ToastLife life;
        bool shotTaken = false;
        for (double t = 0; t < limit; t += kDt) {
            const Engine::DrawList frame = Engine::DrawListBuilder::Build();
            const Engine::Rect screen(0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height));
            bool drawn = false;
            for (const Engine::DrawCommand& command : frame.commands) {
                if (std::find(names.begin(), names.end(), command.name) == names.end()) continue;
                drawn = true;
                if (TestDrawn::Inside(command.rect, screen)) continue;
                if (life.offScreen.empty())
                    life.offScreen = command.name + " at x " + std::to_string(command.rect.x) + ", y " +
                                     std::to_string(command.rect.y) + ", " + std::to_string(command.rect.width) +
                                     " by " + std::to_string(command.rect.height);
                ++life.framesOffScreen;
            }
            if (!drawn && life.seconds > 0) break;
            if (drawn) life.seconds += kDt;
            if (drawn && !shotTaken && life.seconds >= shotAt) {
                shotTaken = true;
                EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / shot));
            }
            Engine::Step(kDt);
        }
        return life;
    }
    static int GlyphsNamed(const std::string& name) {
        int count = 0;
        const Engine::DrawList frame = Engine::DrawListBuilder::Build();
        for (const Engine::DrawCommand& command : frame.commands)
            count += command.name == name && command.texture.kind == Engine::DrawTexture::Kind::Glyph ? 1 : 0;
        return count;
    }
    Orvyn::UI::ToastMessageManager* Toasts() const { return game->FindOne<Orvyn::UI::ToastMessageManager>(); }
};

// The player without coins taps the storage screen's slot price (drawn with its coin): the
// shop opens at its coins and "Not enough Coins!" stands on its panel over it, inside the
// screen and readable for the toast's whole life. A toast asked for at the canvas's corner is
// moved in as well.
TEST_F(ReadableScreensWalkTest, ATextToastStaysWhollyOnScreenForItsLife) {
    SaveEmptyPurse();
    BootToTheMap();
    OpenTheBoard();
    Click(ButtonUnder(game->FindOne<StorageMiniView>(), "StorageButton"), kDt);
    Seconds(1);
    auto* screen = game->FindOne<StorageMainView>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(GlyphsNamed("PriceIcon"), 1) << "the slot's price shows no currency picture";
    EXPECT_TRUE(TestDrawn::LetteredTiles({"PriceIcon"}).empty());
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "storage_slot_price.png"));

    Engine::InputInjector::Tap(DrawnCentreOf(ButtonUnder(screen, "SlotPurchaseButton")->gameObject()).value());
    Engine::Step(kDt);
    const ToastLife life = Follow({"ToastPanel", "ToastMessage"}, Content::kToastSeconds + 2, "text_toast.png", 0.8);
    EXPECT_NEAR(life.seconds, Content::kToastSeconds, 3 * kDt) << "the toast's life on screen";
    EXPECT_EQ(life.framesOffScreen, 0) << life.offScreen;

    ASSERT_NE(Toasts(), nullptr);
    Toasts()->PlayCommonToastMessageAnimation({0, 0, 0}, "Downloading...");
    const ToastLife corner =
        Follow({"ToastPanel", "ToastMessage"}, Content::kToastSeconds + 2, "text_toast_corner.png", 0.5);
    EXPECT_NEAR(corner.seconds, Content::kToastSeconds, 3 * kDt);
    EXPECT_EQ(corner.framesOffScreen, 0) << corner.offScreen;
}

// The truck at the left edge, used up, tapped again: its "Recharging..." picture rises from
// it, moved in so it lies inside the screen, for the board toast's time.
TEST_F(ReadableScreensWalkTest, ABoardToastShowsItsPictureWhollyOnScreen) {
    SaveTruckAtTheEdge();
    BootToTheMap();
    OpenTheBoard();
    TapCell(4, 0);
    TapCell(4, 0);
    Seconds(1.5);
    auto* truck = dynamic_cast<Orvyn::CoreGame::SimpleSourceItem*>(CellAt(4, 0)->BaseItem());
    ASSERT_NE(truck, nullptr);
    ASSERT_FALSE(truck->GetCanSpawn()) << "the truck is not recharging after its last charge";
    Engine::InputInjector::Tap(ScreenOf(4, 0));
    Engine::Step(kDt);
    const std::string toast = "Toast " + Orvyn::UI::MessageTypeName(Orvyn::UI::MessageType::Recharging) + "(Clone)";
    const ToastLife life = Follow({toast}, Content::kBoardToastSeconds + 2, "board_toast.png", 0.6);
    EXPECT_NEAR(life.seconds, Content::kBoardToastSeconds, 3 * kDt) << "the board toast's life on screen";
    EXPECT_EQ(life.framesOffScreen, 0) << life.offScreen;
}

// The map's top bar and the shop opened from the coin counter's plus: every currency is a
// picture.
TEST_F(ReadableScreensWalkTest, TheTopBarAndTheShopShowCurrencyPictures) {
    SavePurse({.coins = 1234567, .gems = 30});
    BootToTheMap();
    // A balance of seven digits stays whole on one line inside its counter.
    const Engine::DrawList bar = Engine::DrawListBuilder::Build();
    int balances = 0;
    for (const Engine::DrawCommand* amount : TestDrawn::All(bar, "Amount", Engine::Rect(0, 0, 1e5f, 1e5f))) {
        if (TestDrawn::WithoutSpaces(amount->text).size() < 7) continue;
        ++balances;
        EXPECT_TRUE(TestDrawn::ShownWhole(*amount));
        std::set<float> lines;
        for (const Engine::TextSegment& segment :
             Engine::TextLayout::Layout(amount->runs, Engine::TextLayout::BoxOf(*amount),
                                        Engine::TextLayout::FontMeasure(amount->font)))
            lines.insert(segment.baseline);
        EXPECT_EQ(lines.size(), 1u) << "\"" << amount->text << "\" breaks over lines";
    }
    EXPECT_EQ(balances, 1) << "the coin counter does not show the seven-digit balance";
    EXPECT_GE(GlyphsNamed("Icon"), 4) << "the counters' icons are not pictures";
    EXPECT_GE(GlyphsNamed("Star"), 1) << "the experience star is not a picture";
    EXPECT_TRUE(TestDrawn::LetteredTiles({"Icon", "Star", "Plus"}).empty()) << ::testing::PrintToString(TestDrawn::LetteredTiles({"Icon", "Star", "Plus"}));
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "top_bar.png"));

    auto* top = game->FindOne<Orvyn::CoreGame::TopView>();
    ASSERT_NE(top, nullptr);
    Click(ButtonUnder(top, "CoinView"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Drawn("CoinSection"); }, 5.0)) << "the shop did not open";
    Seconds(1);
    EXPECT_TRUE(TestDrawn::LetteredTiles({"Icon", "Currency", "Plus"}).empty())
        << ::testing::PrintToString(TestDrawn::LetteredTiles({"Icon", "Currency", "Plus"}));
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "shop.png"));
}

// Level 1's popup stands under the top bar; its claim flies the coins to the bar's coin
// counter, drawn with its picture while the icons are on their way.
TEST_F(ReadableScreensWalkTest, TheLevelCompletePopupKeepsTheTopBarOverItAndItsRewardsFlyThere) {
    SaveBoardAtLevel(1);
    BootOnTheBoard(Options());
    ServeEveryOrder();
    ASSERT_TRUE(StepUntil([&] { return PopupShown(); }, 5.0));
    Seconds(1);
    {
        const Engine::DrawList frame = Engine::DrawListBuilder::Build();
        EXPECT_GT(frame.IndexOf("TopBar"), frame.IndexOf("LevelCompleteView")) << "the popup covers the top bar";
    }
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "level_complete.png"));

    Click(Popup()->_claimButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Drawn("Currency Icon(Clone)"); }, 3.0)) << "no currency icon flies";
    Seconds(0.15);
    EXPECT_GE(GlyphsNamed("Currency Icon(Clone)"), 1) << "the flying icons are not pictures";
    EXPECT_TRUE(TestDrawn::LetteredTiles({"Currency Icon(Clone)", "Icon"}).empty())
        << ::testing::PrintToString(TestDrawn::LetteredTiles({"Currency Icon(Clone)", "Icon"}));
    EXPECT_TRUE(Drawn("CoinView")) << "the coin counter is not shown for the coins flying to it";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "reward_flight.png"));
    ASSERT_TRUE(StepUntil([&] { return !PopupShown(); }, 8.0));
}

}  // namespace
