#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "engine/localisation/localisation.h"
#include "engine/render/render_system.h"
#include "gameflow/tutorial_visuals/chat_description_controller.h"
#include "gameflow/tutorial_visuals/highlighter_size_controller.h"
#include "gameflow/tutorial_visuals/tutorial_object.h"
#include "support/pixels.h"
#include "tutorial_visuals_scene.h"
#include "support/screenshot_folder.h"

using namespace TutorialVisualsScene;

namespace {

using TestPixels::Near;
using TestPixels::PixelAtFromBottom;

const Engine::Color kBackdrop(0.40f, 0.80f, 0.40f, 1.0f);
const Engine::Color kButton(0.95f, 0.55f, 0.10f, 1.0f);

// A tap step as a new player sees it: the screen dimmed, the play button lifted above the
// dim, the hand tapping on it and the guide's line above. The PNG is kept in the build
// folder under "screenshots/tutorial" for a look by eye.
class TutorialScreenshotTest : public TutorialVisualsTest {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        TutorialVisualsTest::TearDown();
        Engine::Localisation::ReleaseMain();
    }
};

}  // namespace

TEST_F(TutorialScreenshotTest, ATapStepDimsTheScreenLiftsTheButtonAndPointsTheHandAtIt) {
    Engine::Localisation::ResetMain().LoadFolder(Engine::Localisation::DefaultFolder());
    Engine::GameObject* button = nullptr;
    BuildTutorialScene([&] {
        Box("Backdrop", {540, 960}, {1080, 1920}, kBackdrop);
        button = Box("PlayButton", {540, 600}, {300, 120}, kButton);
        button->AddComponent<TutorialObject>();
    });
    std::vector<std::string> taps;

    // The step's start, as its bound events and the tap step would run it.
    button->GetComponent<TutorialObject>()->SetLayer();
    auto* highlight = overlay->AddComponent<HighlighterSizeController>();
    highlight->_width = 3.2f;
    highlight->_height = 1.4f;
    highlight->SetHighlighterTransform(button->transform());
    highlight->ActiveHighlighter();
    auto* line = overlay->AddComponent<ChatDescriptionController>();
    line->description = "Tutorial/TapPlay";
    Engine::GameObject* place = Box("ChatPlace", {540, 1150}, {10, 10}, Engine::Color(0, 0, 0, 0));
    line->_dialogueLocation = place->transform();
    line->ActivateChatView();
    handler->RegisterOnHighlighterTap([&] { taps.push_back("tap"); }, true);
    handler->SetActiveTapHand(true, button->transform());
    Frames(15);  // the hand has faded in
    ASSERT_FLOAT_EQ(Hand()->hand->color().a, 1.0f);

    const auto folder = TestScreenshots::Folder("tutorial");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(folder / "tap_step.png"));
    SDL_Surface* picture = Engine::RenderSystem::RenderOffscreen();
    ASSERT_NE(picture, nullptr);

    // The button shows in its own colour above the dim (left of the hand, which hangs to
    // the lower right of its fingertip on the button's centre).
    EXPECT_EQ(PixelAtFromBottom(picture, 430, 640), Engine::Color32(kButton));
    // Everything else is dimmed to a fifth.
    const Engine::Color32 dimmed(Engine::Color(kBackdrop.r * 0.2f, kBackdrop.g * 0.2f, kBackdrop.b * 0.2f, 1.0f));
    EXPECT_TRUE(Near(PixelAtFromBottom(picture, 100, 300), dimmed, 3));
    EXPECT_TRUE(Near(PixelAtFromBottom(picture, 1000, 1800), dimmed, 3));
    // The hand covers the button below and right of its fingertip.
    const Engine::Color32 hand = PixelAtFromBottom(picture, 600, 560);
    EXPECT_FALSE(Near(hand, Engine::Color32(kButton), 10));
    EXPECT_FALSE(Near(hand, dimmed, 10));
    // The bubble is drawn above the dim in its own colour (its lower right corner, clear of
    // the line and the guide).
    EXPECT_EQ(PixelAtFromBottom(picture, 810, 1070), Engine::Color32(TutorialOverlayPrefab::kChatColour));

    // The lift ends with the step.
    button->GetComponent<TutorialObject>()->ResetLayer();
    EXPECT_EQ(button->GetComponent<Engine::Canvas>(), nullptr);
}
