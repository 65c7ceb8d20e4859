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
// (they are the project's settings, not run-time state). For tests, and for the game's exit.
// Freeing is by far the larger half of it (every object, one destructor at a time) and buys
// nothing at a process's normal end, whose memory goes back at once: LeaveToTheProcessEnd
// runs every OnDestroy and builds the changed records as Free does, then keeps the dead
// objects allocated for the few lines left before exit. The sanitised builds and the tests
// free, so the leak checks still see everything.
enum class Teardown { Free, LeaveToTheProcessEnd };
void ResetEngine(Teardown teardown = Teardown::Free);

// Number of objects (scene objects, components, data assets) alive in the process.
size_t LiveObjectCount();

}  // namespace Engine
