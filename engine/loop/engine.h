#pragma once

#include <functional>

#include "engine/loop/frame_phase.h"

namespace Engine {

// Runs one frame with this much time passing (virtual clock): headless runs, tests, tools.
// No clamping: a test can jump an hour in one frame.
void Step(double seconds);
// Runs frames of a fixed length.
void StepFrames(int frames, double secondsPerFrame = 1.0 / 60.0);

struct RunOptions {
    int targetFrameRate = 60;
    // Called before each frame; returning false ends the loop (a closed window).
    std::function<bool()> beforeFrame;
};
// Runs frames in real time at the target rate until Quit or beforeFrame says stop. A long
// pause (a breakpoint, a stalled window) passes as at most maximumDeltaTime of frame time.
void Run(const RunOptions& options = {});
void Quit();
bool QuitRequested();

// Plugs an engine system into a phase of every frame, in the order added.
void AddSystem(FramePhase phase, std::function<void()> system);

// Application events, sent to the behaviours of active objects that have woken up.
void SendApplicationPause(bool paused);
void SendApplicationFocus(bool focused);
void SendApplicationQuit();

// Destroys every object and scene, stops routines, clears queues and systems and sets the
// clocks back to zero. Registered scene builders, templates and execution orders stay
// (they are the project's settings, not run-time state). For tests.
void ResetEngine();

// Number of objects (scene objects, components, data assets) alive in the process.
size_t LiveObjectCount();

}  // namespace Engine
