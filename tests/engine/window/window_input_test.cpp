// Clicks in a real SDL window (SDL's dummy video driver, a software renderer) reach the
// buttons drawn under them: SDL events go through the window, the renderer and the input
// source exactly as a player's mouse does, at window sizes that scale the screen by one
// half, not at all, and with bars beside it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "engine/input/event_system.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input_source.h"
#include "engine/loop/engine.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/button.h"
#include "engine/window/window.h"
#include "support/engine_fixture.h"

namespace {

struct WindowCase {
    int width;
    int height;
    // Whether the input source is installed before the window (and its renderer) exist, so
    // SDL's event watches are set up in the other order.
    bool inputFirst;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height << (c.inputFirst ? ", input first" : ", window first");
}

std::string CaseName(const ::testing::TestParamInfo<WindowCase>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
           (info.param.inputFirst ? "_InputFirst" : "_WindowFirst");
}

class WindowInputTest : public EngineTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    Engine::Window window;
    int clicks[3] = {0, 0, 0};
    static constexpr const char* kNames[3] = {"BottomLeft", "Middle", "TopRight"};

    void SetUp() override {
        EngineTest::SetUp();
        // Never a window on the developer's desktop, whatever SDL_VIDEODRIVER says.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Engine::Screen::SetSize(1080, 1920);
        if (GetParam().inputFirst) Engine::SdlInputSource::Install();
        ASSERT_TRUE(window.Open("Window input", GetParam().width, GetParam().height, Engine::Window::Drivers::AnyDriver));
        if (!GetParam().inputFirst) Engine::SdlInputSource::Install();
        ASSERT_TRUE(Engine::RenderSystem::AttachWindow(window.native()));

        auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        // Centres (bottom-left origin) at (150, 200), (540, 960) and (900, 1700).
        const Engine::Vector2 offsets[3] = {{-390, -760}, {0, 0}, {360, 740}};
        for (int i = 0; i < 3; ++i) {
            auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(kNames[i], canvasObject->transform());
            auto* rect = static_cast<Engine::RectTransform*>(object->transform());
            rect->SetSizeDelta({200, 120});
            rect->SetAnchoredPosition(offsets[i]);
            object->AddComponent<Engine::Image>();
            object->AddComponent<Engine::Button>()->onClick.AddListener(object, [this, i] { ++clicks[i]; });
        }
        Frame();  // the first picture sets the renderer's fit
    }
    void TearDown() override {
        Engine::SdlInputSource::Uninstall();
        Engine::RenderSystem::DetachWindow();
        Engine::RenderSystem::Shutdown();
        window.Close();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        EngineTest::TearDown();
        Engine::Screen::Reset();
    }

    void Frame() {
        window.PumpEvents();
        Engine::Step(1.0 / 60.0);
    }

    // The window pixel showing a point of the drawn picture (top-left origin, screen pixels).
    std::pair<int, int> WindowPixel(float x, float y) const {
        const auto fit = Engine::Painter::FitInto(GetParam().width, GetParam().height, 1080, 1920);
        return {static_cast<int>(fit.offsetX + x * fit.scale), static_cast<int>(fit.offsetY + y * fit.scale)};
    }
    // Where the named object is drawn, as a window pixel.
    std::optional<std::pair<int, int>> DrawnCentreOf(const std::string& name) const {
        for (const auto& command : Engine::DrawListBuilder::Build().commands)
            if (command.name == name) return WindowPixel(command.rect.center().x, command.rect.center().y);
        return std::nullopt;
    }

    void Push(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(window.native());
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = SDL_GetWindowID(window.native());
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void Click(std::pair<int, int> at) {
        Push(SDL_MOUSEMOTION, at.first, at.second);
        Push(SDL_MOUSEBUTTONDOWN, at.first, at.second);
        Frame();
        Push(SDL_MOUSEBUTTONUP, at.first, at.second);
        Frame();
        Frame();
    }
};

TEST_P(WindowInputTest, AClickOnTheDrawnCentreOfAButtonClicksThatButtonOnly) {
    for (int i = 0; i < 3; ++i) {
        const auto at = DrawnCentreOf(kNames[i]);
        ASSERT_TRUE(at.has_value()) << kNames[i];
        Click(*at);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(clicks[j], i == j ? 1 : 0) << "clicked " << kNames[i] << ", counted " << kNames[j];
        std::fill(std::begin(clicks), std::end(clicks), 0);
    }
    // A click in the bar beside a letterboxed screen, or just off a button, clicks nothing.
    Click(WindowPixel(-1.0f, 1900.0f));
    Click(WindowPixel(150.0f, 1720.0f - 80.0f));
    EXPECT_EQ(clicks[0] + clicks[1] + clicks[2], 0);
}

// A finger's position comes as a fraction of the window (or of the renderer's logical area,
// once SDL's renderer has rewritten it); a tap on a drawn centre taps that button too.
TEST_P(WindowInputTest, AFingerTapOnTheDrawnCentreOfAButtonClicksThatButtonOnly) {
    for (int i = 0; i < 3; ++i) {
        const auto at = DrawnCentreOf(kNames[i]);
        ASSERT_TRUE(at.has_value()) << kNames[i];
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event event{};
            event.type = type;
            event.tfinger.windowID = SDL_GetWindowID(window.native());
            event.tfinger.fingerId = 7;
            event.tfinger.x = (static_cast<float>(at->first) + 0.5f) / static_cast<float>(GetParam().width);
            event.tfinger.y = (static_cast<float>(at->second) + 0.5f) / static_cast<float>(GetParam().height);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            Frame();
        }
        Frame();
        for (int j = 0; j < 3; ++j) EXPECT_EQ(clicks[j], i == j ? 1 : 0) << "tapped " << kNames[i] << ", counted " << kNames[j];
        std::fill(std::begin(clicks), std::end(clicks), 0);
    }
}

// The pointer lands where it was drawn: the drawn picture's corners are the screen's, with
// (0, 0) at the bottom left, within one window pixel.
TEST_P(WindowInputTest, ThePointerPositionIsInScreenPixelsFromTheBottomLeft) {
    const float slack = 1.0f / Engine::Painter::FitInto(GetParam().width, GetParam().height, 1080, 1920).scale + 0.5f;
    const std::tuple<float, float, float, float> corners[] = {
        {0.0f, 1919.0f, 0.0f, 0.0f},        // the drawn picture's bottom-left pixel
        {1079.0f, 0.0f, 1080.0f, 1920.0f},  // its top-right pixel
        {540.0f, 960.0f, 540.0f, 960.0f},
    };
    for (const auto& [x, y, screenX, screenY] : corners) {
        const auto at = WindowPixel(x, y);
        Push(SDL_MOUSEMOTION, at.first, at.second);
        Frame();
        const Engine::Vector3 p = Engine::Input::mousePosition();
        EXPECT_NEAR(p.x, screenX, slack) << "window pixel " << at.first << "," << at.second;
        EXPECT_NEAR(p.y, screenY, slack) << "window pixel " << at.first << "," << at.second;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowInputTest,
                         ::testing::Values(WindowCase{540, 960, false}, WindowCase{1080, 1920, false},
                                           WindowCase{800, 800, false}, WindowCase{540, 960, true},
                                           WindowCase{800, 800, true}),
                         CaseName);

}  // namespace
