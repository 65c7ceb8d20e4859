#include <SDL.h>
#include <SDL_image.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "engine/assets/scoped_assets_root.h"
#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/render/fonts.h"
#include "engine/render/placeholder.h"
#include "engine/render/sample_scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "render_fixture.h"
#include "support/pixels.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

using TestPixels::Near;
using TestPixels::PixelAt;

// The slack a colour check allows unless it says otherwise.
constexpr int kTolerance = 12;

// Reads a PNG back as a surface; null when it is not there.
struct Png {
    SDL_Surface* surface = nullptr;
    explicit Png(const fs::path& file) : surface(IMG_Load(file.string().c_str())) {}
    ~Png() {
        if (surface) SDL_FreeSurface(surface);
    }
};

}  // namespace

class RenderOffscreenTest : public RenderTest {
protected:
    ScopedTempDataPath folder;

    void TearDown() override {
        RenderSystem::Shutdown();
        RenderTest::TearDown();
    }
};

TEST_F(RenderOffscreenTest, PngHasTheRequestedSizeAndTheScenesColours) {
    ScopedAssetsRoot assets;
    {
        SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
        fs::create_directories(assets.Path() / "sprites");
        ASSERT_EQ(IMG_SavePNG(red, (assets.Path() / "sprites" / "red.png").string().c_str()), 0);
        SDL_FreeSurface(red);
    }
    Sprites::Clear();
    MakeCamera(Color(0.0f, 0.0f, 0.25f, 1.0f));
    MakeSprite("picture", "red", {-2, 0, 0});  // 20 pixels at 100 a unit: 10 on screen
    MakeSprite("tile", "tile", {2, 0, 0});
    Canvas* canvas = MakeCanvas("canvas");
    MakeRect("green", canvas->transform(), {0, 100}, {40, 40})->gameObject()->AddComponent<Image>()->SetColor(Color::green());

    const fs::path file = folder.Path() / "shots" / "frame.png";
    ASSERT_TRUE(RenderSystem::RenderToPng(file));
    {
        Png png(file);
        ASSERT_NE(png.surface, nullptr);
        EXPECT_EQ(png.surface->w, kWidth);
        EXPECT_EQ(png.surface->h, kHeight);
        EXPECT_TRUE(Near(PixelAt(png.surface, 5, 5), Color32(0, 0, 64, 255), kTolerance)) << "background";
        EXPECT_TRUE(Near(PixelAt(png.surface, 100, 150), Color32(255, 0, 0, 255), kTolerance)) << "the PNG sprite's centre";
        EXPECT_TRUE(Near(PixelAt(png.surface, 300, 133), Color32(Placeholder::ColorFor("tile")), 20)) << "placeholder tile";
        EXPECT_TRUE(Near(PixelAt(png.surface, 200, 50), Color32(0, 255, 0, 255), kTolerance)) << "overlay image";
    }
    // Nothing of the write is left beside the picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

    // Another size shows the same screen scaled to fit.
    ASSERT_TRUE(RenderSystem::RenderToPng(file, 200, 150));
    {
        Png png(file);
        ASSERT_NE(png.surface, nullptr);
        EXPECT_EQ(png.surface->w, 200);
        EXPECT_EQ(png.surface->h, 150);
        EXPECT_TRUE(Near(PixelAt(png.surface, 50, 75), Color32(255, 0, 0, 255), kTolerance));
        EXPECT_TRUE(Near(PixelAt(png.surface, 100, 25), Color32(0, 255, 0, 255), kTolerance));
    }

    LogCapture log;
    EXPECT_FALSE(RenderSystem::RenderToPng(""));
    EXPECT_FALSE(RenderSystem::RenderToPng(file / "inside_a_file.png"));
    EXPECT_FALSE(RenderSystem::RenderOffscreen(100000, 10));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    Sprites::Clear();
}

// Two test programs that leave the same picture for a look by eye write it at the same time:
// each write goes through a temporary of its own, so both succeed and the picture is whole.
TEST_F(RenderOffscreenTest, TwoProcessesWritingOnePictureBothSucceed) {
    MakeCamera(Color(0.0f, 0.0f, 0.25f, 1.0f));
    MakeSprite("tile", "tile", {0, 0, 0});
    const fs::path file = folder.Path() / "shared.png";
    constexpr int kWrites = 40;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int failed = 0;
        for (int i = 0; i < kWrites; ++i) failed += RenderSystem::RenderToPng(file) ? 0 : 1;
        ::_exit(failed == 0 ? 0 : 1);
    }
    int failed = 0;
    for (int i = 0; i < kWrites; ++i) failed += RenderSystem::RenderToPng(file) ? 0 : 1;
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(failed, 0) << "of this process's writes";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process's writes failed";
    Png png(file);
    ASSERT_NE(png.surface, nullptr);
    EXPECT_EQ(png.surface->w, kWidth);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
        << "a temporary was left beside the picture";
}

TEST_F(RenderOffscreenTest, WithoutFontsTextsAreDrawnAsBoxesWithAWarning) {
    Canvas* canvas = MakeCanvas("canvas");
    auto* text = MakeRect("label", canvas->transform(), {0, 0}, {300, 60})->gameObject()->AddComponent<Text>();
    text->SetText("HHHHHHHH");
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // The glyphs' middle row crosses the strokes of the H's; the box covers it whole.
    auto inkOnRow = [](SDL_Surface* s, int y) {
        int lit = 0;
        for (int x = 0; x < s->w; ++x) lit += PixelAt(s, x, y).g > 60 ? 1 : 0;
        return lit;
    };
    SDL_Surface* glyphs = RenderSystem::RenderOffscreen();
    ASSERT_NE(glyphs, nullptr);
    const int glyphInk = inkOnRow(glyphs, 150);
    EXPECT_GT(glyphInk, 20);

    LogCapture log;
    Fonts::SetSearchPaths({folder.Path()});
    SDL_Surface* boxes = RenderSystem::RenderOffscreen();
    Fonts::SetSearchPaths({});
    ASSERT_NE(boxes, nullptr);
    EXPECT_TRUE(log.Contains("No font file", LogLevel::Warning));
    EXPECT_GT(inkOnRow(boxes, 140), glyphInk) << "a box is solid where glyphs have gaps";
}

TEST_F(RenderOffscreenTest, AnAttachedRendererIsDrawnEveryFrameAndHeadlessDrawsNothing) {
    StepFrames(2);  // nothing attached: nothing to draw into, nothing fails
    EXPECT_FALSE(RenderSystem::windowAttached());

    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(RenderSystem::AttachRenderer(renderer));
    Camera* camera = MakeCamera(Color::red());
    Step(1.0 / 60.0);
    EXPECT_TRUE(Near(PixelAt(window, 10, 10), Color32(255, 0, 0, 255), kTolerance));
    camera->SetBackgroundColor(Color::green());
    Step(1.0 / 60.0);
    EXPECT_TRUE(Near(PixelAt(window, 10, 10), Color32(0, 255, 0, 255), kTolerance));

    // A reset drops the frame system; registering again brings it back.
    ResetEngine();
    MakeCamera(Color::blue());
    Step(1.0 / 60.0);
    EXPECT_TRUE(Near(PixelAt(window, 10, 10), Color32(0, 255, 0, 255), kTolerance)) << "not drawn after the reset";
    RenderSystem::EnsureRegistered();
    Step(1.0 / 60.0);
    EXPECT_TRUE(Near(PixelAt(window, 10, 10), Color32(0, 0, 255, 255), kTolerance));

    RenderSystem::DetachWindow();
    EXPECT_FALSE(RenderSystem::windowAttached());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(window);
}

TEST_F(RenderOffscreenTest, SampleSceneLooksAsBuilt) {
    RegisterSampleScene();
    Screen::Reset();
    SceneManager::LoadScene(kRenderSampleScene);
    StepFrames(4);
    const fs::path file = folder.Path() / "sample.png";
    ASSERT_TRUE(RenderSystem::RenderToPng(file));
    Png png(file);
    ASSERT_NE(png.surface, nullptr);
    EXPECT_EQ(png.surface->w, 1080);
    EXPECT_EQ(png.surface->h, 1920);
    // The star from its PNG at world (-3.2, 5.2), 100 pixels a unit from the screen's centre.
    const Color32 star = PixelAt(png.surface, 220, 440);
    EXPECT_GT(star.r, 200);
    EXPECT_GT(star.g, 120);
    EXPECT_LT(star.b, 100);
    EXPECT_TRUE(Near(PixelAt(png.surface, 360, 1200), Color32(Color(0.20f, 0.68f, 0.36f, 1.0f)), kTolerance)) << "the button";
    // The ring runs 60% clockwise from the top: its right side is lit, its left side not.
    EXPECT_TRUE(Near(PixelAt(png.surface, 190 + 92, 1010), Color32(Color(1.0f, 0.55f, 0.15f, 1.0f)), 16));
    EXPECT_TRUE(Near(PixelAt(png.surface, 190 - 92, 1010), Color32(Color(0.25f, 0.27f, 0.33f, 1.0f)), 16));
    // Rows below the scroll view's viewport are clipped: the frame shows there.
    EXPECT_TRUE(Near(PixelAt(png.surface, 540, 1835), Color32(Color(0.10f, 0.12f, 0.18f, 1.0f)), 24));
}
