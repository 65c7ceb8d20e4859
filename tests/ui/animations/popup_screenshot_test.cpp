/*
 * Renders a popup offscreen at the end of each of three show effects, saves the picture as a PNG
 * and checks one pixel of the panel. Every test goes through ShowAndShoot, which builds the scene,
 * lets the test configure its effect, steps frames until the show callback is journaled and then
 * renders. The PNG is there to be looked at; the pass or fail of the picture itself rests on a
 * separately rendered surface.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>

#include "engine/render/render_system.h"
#include "engine/ui/text.h"
#include "support/pixels.h"
#include "ui/animations/pop_up_alpha_animation.h"
#include "ui/animations/pop_up_animation.h"
#include "ui/animations/pop_up_character_animation.h"
#include "ui/views/view_scene.h"
#include "support/screenshot_folder.h"

using namespace ViewScene;

namespace {

using TestPixels::PixelAt;

// Used both to paint the panel and as the expected pixel, so changing it keeps the two in step.
const Engine::Color kPanel(0.9f, 0.3f, 0.2f, 1.0f);
const Engine::Color kCharacter(0.2f, 0.5f, 0.9f, 1.0f);

// A popup as a player sees it at the end of its show effect, rendered offscreen. The PNGs
// are kept in the build folder under "screenshots/popups" for a look by eye.
class PopupScreenshotTest : public ViewSceneTest {
protected:
    JournalView* popup = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* character = nullptr;

    // The renderer is shut down first, while the scene of the base fixture still exists.
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        ViewSceneTest::TearDown();
    }

    Engine::GameObject* Box(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Color color) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
        static_cast<Engine::RectTransform*>(object->transform())->SetSizeDelta(size);
        object->AddComponent<Engine::Image>()->SetColor(color);
        return object;
    }

    // The author callback runs last in the scene building, once panel and character exist, and can
    // override what was set before it. A file name should be unique among the tests, since they
    // share one folder.
    template <class TEffect>
    void ShowAndShoot(const std::string& file, const std::function<void(TEffect&)>& author) {
        BuildScene([&] {
            popup = MakeView("Popup");
            auto* group = popup->gameObject()->AddComponent<Engine::CanvasGroup>();
            panel = Box("Panel", popup->transform(), {600, 400}, kPanel);
            auto* title = Engine::GameObject::CreateWith<Engine::RectTransform>("Title", panel->transform());
            static_cast<Engine::RectTransform*>(title->transform())->SetSizeDelta({560, 80});
            title->AddComponent<Engine::Text>()->SetText("Daily Reward");
            character = Box("Character", popup->transform(), {160, 240}, kCharacter);
            character->transform()->SetLocalPosition({-300, -300, 0});
            auto* effect = popup->gameObject()->AddComponent<TEffect>();
            effect->_tapBlockerImage = TapBlocker(popup);
            popup->uiAnimation = effect;
            // Hands over the canvas group where the effect type has a cg member; for other types
            // the assignment is not compiled at all.
            if constexpr (requires { effect->cg; }) effect->cg = group;
            author(*effect);
        });
        popup->ShowView(Callback("shown"));
        // Stops in the frame that journals the callback, so the picture shows the end of the
        // effect. The limit of 40 frames keeps a show that never completes from hanging the test.
        for (int i = 0; i < 40 && !Journaled("shown"); ++i) Engine::Step(kDt);
        ASSERT_TRUE(Journaled("shown"));

        const auto folder = TestScreenshots::Folder("popups");
        ASSERT_TRUE(Engine::RenderSystem::RenderToPng(folder / file));
        SDL_Surface* picture = Engine::RenderSystem::RenderOffscreen();
        ASSERT_NE(picture, nullptr);
        // The panel sits at its authored place, centred on the screen, in its own colour.
        const Engine::Vector3 at = panel->transform()->localPosition();
        // Samples 200 left of the panel's centre, within its half width of 300 and clear of the
        // character, whose right edge is at -300 + 80 = -220. The y is subtracted because picture
        // rows count downwards.
        EXPECT_EQ(PixelAt(picture, Engine::Screen::width() / 2 + static_cast<int>(at.x) - 200,
                          Engine::Screen::height() / 2 - static_cast<int>(at.y)),
                  Engine::Color32(kPanel));
    }
};

const Engine::AnimationCurve kStraight = Engine::AnimationCurve::Linear(0, 0, 1, 1);

}  // namespace

TEST_F(PopupScreenshotTest, EachShowEffectEndsWithThePopupInPlace) {
    ShowAndShoot<Orvyn::UI::PopUpAlphaAnimation>("alpha.png", [&](Orvyn::UI::PopUpAlphaAnimation& fx) {
        // Read through the captured fixture when the callback runs; at the time the lambda is
        // created, panel is still null.
        fx.ViewObject = panel;
        fx.scaleCurve = kStraight;
    });
}

TEST_F(PopupScreenshotTest, SlideEffect) {
    ShowAndShoot<Orvyn::UI::PopUpAnimation>("slide.png", [&](Orvyn::UI::PopUpAnimation& fx) {
        fx.ViewObject = panel;
        fx.yCurve = kStraight;
    });
}

TEST_F(PopupScreenshotTest, CharacterEffect) {
    ShowAndShoot<Orvyn::UI::PopUpCharacterAnimation>("character.png", [&](Orvyn::UI::PopUpCharacterAnimation& fx) {
        fx.ViewObject = panel;
        fx.characterObject = character;
        fx.yCurve = kStraight;
    });
}
