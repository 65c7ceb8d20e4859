#pragma once

#include <filesystem>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace Engine {

// Draws the scene. Headless (nothing attached) nothing is drawn in the frame; a window
// attached with AttachWindow is drawn into and presented at the end of every frame's
// render phase; any run can draw the current scene offscreen, into a software renderer on
// an RGBA surface (no display or video driver needed), and write it as a PNG.
//
// The frame system plugs itself into FramePhase::Render on AttachWindow, and again on the
// next AttachWindow or EnsureRegistered after a ResetEngine (which drops the engine's
// systems). Offscreen drawing needs no frame system. Main thread only.
class RenderSystem {
public:
    static void EnsureRegistered();

    // Window mode: draws into the window's renderer (the one the window already has, else a
    // new one owned here) every frame and presents it. False (logged) without a renderer.
    // Call DetachWindow before the window or its renderer is destroyed.
    static bool AttachWindow(SDL_Window* window);
    // The same with a renderer the caller owns.
    static bool AttachRenderer(SDL_Renderer* renderer);
    static void DetachWindow();
    static bool windowAttached();
    // Draws the current scene into the attached window and presents it (the frame system
    // calls it); nothing without a window.
    static void RenderFrame();

    // What the current scene draws, for the current Screen size.
    static DrawList BuildDrawList();

    // Draws the current scene offscreen at that size (0 or less: the Screen's size; the
    // scene is scaled to fit when the shapes differ) and returns the picture, owned here
    // and valid until the next offscreen call; nullptr (logged) on failure. The target and
    // its textures are kept between calls of the same size.
    static SDL_Surface* RenderOffscreen(int width = 0, int height = 0);
    // The same written as a PNG: folders are made, the file is written beside the path and
    // renamed into place. False (logged) on failure.
    static bool RenderToPng(const std::filesystem::path& path, int width = 0, int height = 0);

    // Frees the offscreen target and the window's textures, and closes the fonts.
    static void Shutdown();
};

}  // namespace Engine
