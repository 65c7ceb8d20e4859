#include "engine/render/render_system.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstdint>
#include <memory>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/loop/engine.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/fonts.h"
#include "engine/render/painter.h"
#include "engine/render/png_writer.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The offscreen picture's pixels, mapped as they are needed. Every frame paints the whole
// picture, so the pixels start as they come. They are not asked for in huge pages: on a machine
// short of free memory the kernel compacts memory synchronously on the first touch of a huge
// page, which cost a screenshot up to 120 ms of system time on a loaded build machine, where
// the two thousand small faults of 8 MB cost a few milliseconds.
class FramePixels {
public:
    FramePixels() = default;
    FramePixels(const FramePixels&) = delete;
    FramePixels& operator=(const FramePixels&) = delete;
    ~FramePixels() { Free(); }

    void* Allocate(size_t bytes) {
        Free();
        void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) return nullptr;
        mapped_ = mapped;
        mappedBytes_ = bytes;
        return mapped;
    }
    void Free() {
        if (mapped_) munmap(mapped_, mappedBytes_);
        mapped_ = nullptr;
        mappedBytes_ = 0;
    }

private:
    void* mapped_ = nullptr;
    size_t mappedBytes_ = 0;
};

struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    FramePixels pixels;

    void Free() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
        pixels.Free();
    }
};

struct State {
    Offscreen offscreen;
    SDL_Renderer* windowRenderer = nullptr;
    bool ownsWindowRenderer = false;
    std::unique_ptr<Painter> windowPainter;
    // Held by the frame system: ResetEngine drops the system and with it the token.
    std::weak_ptr<int> token;

    ~State() {
        offscreen.Free();
        // A window still attached at exit may already have lost its renderer (and the
        // textures with it): its textures are left to the process's end.
        if (windowPainter) windowPainter->textures().Abandon();
    }
};

State& S() {
    static State state;
    return state;
}

bool PrepareOffscreen(int width, int height) {
    Offscreen& o = S().offscreen;
    if (o.surface && o.surface->w == width && o.surface->h == height) return true;
    o.Free();
    const int pitch = width * 4;
    if (void* pixels = o.pixels.Allocate(static_cast<size_t>(pitch) * static_cast<size_t>(height)))
        o.surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    else
        o.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (o.surface) o.renderer = SDL_CreateSoftwareRenderer(o.surface);
    if (!o.renderer) {
        Log::Error("Offscreen drawing at " + std::to_string(width) + " x " + std::to_string(height) +
                   " is not possible: " + SDL_GetError());
        o.Free();
        return false;
    }
    o.painter = std::make_unique<Painter>(o.renderer, o.surface);
    return true;
}

}  // namespace

void RenderSystem::EnsureRegistered() {
    State& s = S();
    if (!s.token.expired()) return;
    auto token = std::make_shared<int>(0);
    s.token = token;
    AddSystem(FramePhase::Render, [token] { RenderFrame(); });
}

bool RenderSystem::AttachWindow(SDL_Window* window) {
    if (!window) {
        Log::Error("RenderSystem::AttachWindow needs a window");
        return false;
    }
    DetachWindow();
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    bool owned = false;
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        owned = renderer != nullptr;
    }
    if (!renderer) {
        Log::Error(std::string("The window cannot be drawn into: ") + SDL_GetError());
        return false;
    }
    if (!AttachRenderer(renderer)) return false;
    S().ownsWindowRenderer = owned;
    return true;
}

bool RenderSystem::AttachRenderer(SDL_Renderer* renderer) {
    if (!renderer) {
        Log::Error("RenderSystem::AttachRenderer needs a renderer");
        return false;
    }
    State& s = S();
    if (s.windowRenderer != renderer) DetachWindow();
    s.windowRenderer = renderer;
    s.ownsWindowRenderer = false;
    s.windowPainter = std::make_unique<Painter>(renderer);
    EnsureRegistered();
    return true;
}

void RenderSystem::DetachWindow() {
    State& s = S();
    s.windowPainter.reset();
    if (s.ownsWindowRenderer && s.windowRenderer) SDL_DestroyRenderer(s.windowRenderer);
    s.windowRenderer = nullptr;
    s.ownsWindowRenderer = false;
}

bool RenderSystem::windowAttached() { return S().windowRenderer != nullptr; }

void RenderSystem::RenderFrame() {
    State& s = S();
    if (!s.windowRenderer || !s.windowPainter) return;
    s.windowPainter->Draw(BuildDrawList());
    SDL_RenderPresent(s.windowRenderer);
}

DrawList RenderSystem::BuildDrawList() { return DrawListBuilder::Build(); }

SDL_Surface* RenderSystem::RenderOffscreen(int width, int height) {
    DrawList list = BuildDrawList();
    if (width <= 0 || height <= 0) {
        width = list.width;
        height = list.height;
    }
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Error("Offscreen drawing needs a size between 1 and 16384 pixels a side, not " + std::to_string(width) +
                   " x " + std::to_string(height));
        return nullptr;
    }
    if (!PrepareOffscreen(width, height)) return nullptr;
    Offscreen& o = S().offscreen;
    o.painter->Draw(list);
    return o.surface;
}

bool RenderSystem::RenderToPng(const fs::path& path, int width, int height) {
    if (path.empty()) {
        Log::Error("A screenshot needs a file name");
        return false;
    }
    SDL_Surface* surface = RenderOffscreen(width, height);
    if (!surface) return false;
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // A name of this write's own: two processes (or two threads) may write the same picture at
    // once, and one's rename must not take away the other's half-written file.
    const fs::path temporary = Files::OwnTemporaryPathFor(path);
    if (const std::string error = PngWriter::Write(surface, temporary); !error.empty()) {
        Log::Error("Screenshot " + path.string() + " could not be written: " + error);
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        Log::Error("Screenshot " + path.string() + " could not be written: " + ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    Log::Info("Screenshot written to " + path.string() + " (" + std::to_string(surface->w) + " x " +
              std::to_string(surface->h) + ")");
    return true;
}

void RenderSystem::Shutdown() {
    State& s = S();
    s.offscreen.Free();
    DetachWindow();
    Fonts::CloseAll();
}

}  // namespace Engine
