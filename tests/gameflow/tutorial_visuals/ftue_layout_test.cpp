#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/input_injector.h"
#include "engine/render/draw_list_builder.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/tutorial/ftue_merge.h"
#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "support/drawn.h"
#include "support/shipped_game/boot_scene.h"

namespace {

using Engine::DrawCommand;
using Engine::DrawList;
using Engine::Rect;

// The first-time tutorial of a new player in the shipped scenes, step by step as drawn: the
// hand, the bubble and its guide stay on the screen and leave the button's name readable.
class FtueLayoutTest : public BootScene::BootTest {
protected:
    static Rect Screen(const DrawList& frame) {
        return Rect(0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height));
    }
    static std::optional<Rect> RectOf(const DrawList& frame, const std::string& name) {
        const DrawCommand* command = frame.Find(name);
        return command ? std::optional<Rect>(command->rect) : std::nullopt;
    }
    // The name under the button: the text drawn inside the button's box.
    static std::optional<Rect> LabelOf(const DrawList& frame, const Rect& button) {
        const auto labels = TestDrawn::All(frame, "Label", button);
        return labels.empty() ? std::nullopt : std::optional<Rect>(labels.front()->rect);
    }
    void StartTheTutorial() {
        auto* language = BootToTheLanguagePicker();
        ASSERT_NE(language, nullptr);
        for (Engine::Button* button : language->GetComponentsInChildren<Engine::Button>(true))
            if (button->gameObject()->name() == "Apply") button->Press();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    }
};

}  // namespace

TEST_F(FtueLayoutTest, EachStepsHandAndGuideStayOnTheScreenClearOfTheButtonsName) {
    StartTheTutorial();
    for (const char* target : {"TodoButton", "ShopButton", "MapButton"}) {
        SCOPED_TRACE(target);
        ASSERT_TRUE(StepUntil([&] { return Engine::DrawListBuilder::Build().Find("HandImage") != nullptr; }, 5.0));
        // Through the hand's fade-in and its taps.
        for (int sample = 0; sample < 15; ++sample) {
            Seconds(0.1);
            const DrawList frame = Engine::DrawListBuilder::Build();
            const auto hand = RectOf(frame, "HandImage"), button = RectOf(frame, target);
            const auto guide = RectOf(frame, "Character"), bubble = RectOf(frame, "Chat");
            ASSERT_TRUE(hand && button && guide && bubble);
            const auto label = LabelOf(frame, *button);
            ASSERT_TRUE(label.has_value());
            EXPECT_GE(hand->yMin(), 0.0f);
            EXPECT_LE(hand->yMax(), static_cast<float>(frame.height)) << "the hand leaves the screen at the bottom";
            EXPECT_FALSE(TestDrawn::Overlap(*hand, *label)) << "the hand covers the button's name";
            EXPECT_TRUE(TestDrawn::Inside(*guide, Screen(frame))) << "the guide at " << guide->x;
            EXPECT_TRUE(TestDrawn::Inside(*bubble, Screen(frame)));
            // The fingertip, a left corner of the picture, stays on the button.
            EXPECT_TRUE(button->Contains(hand->position()) || button->Contains(Engine::Vector2(hand->x, hand->yMax())));
        }
        const DrawList frame = Engine::DrawListBuilder::Build();
        const Engine::Vector2 centre = RectOf(frame, target)->center();
        Engine::InputInjector::Tap(Engine::Vector2(centre.x, static_cast<float>(frame.height) - centre.y));
        ASSERT_TRUE(StepUntil([&] { return Engine::DrawListBuilder::Build().Find("HandImage") == nullptr; }, 2.0));
        if (std::string(target) != "ShopButton") continue;
        // The merge on the board comes between the shop and the map.
        ASSERT_TRUE(StepUntil([&] { return Engine::DrawListBuilder::Build().Find("HandImage") != nullptr; }, 5.0));
        auto* overlay = game->FindOne<Orvyn::CoreGame::TutorialElementHandler>();
        ASSERT_TRUE(overlay && overlay->tutorialHandAnimation);
        Seconds(0.2);
        ASSERT_TRUE(FtueMerge::DragAsTheHandShows(*overlay->tutorialHandAnimation, kDt));
        Seconds(0.5);
    }
}
