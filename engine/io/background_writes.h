#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

// Whole-file writes of the stand-ins of remote services (the cloud's accounts, the store's books,
// the bundle cache), made on a thread of their own in the order they were asked for, each as
// Files::WriteAllText makes it: the target holds its old text or the whole new one, whatever
// happens part-way. Their files live beside the data folder, where the save writer's batches
// cannot go. A reader of such a file uses ReadText, which sees a write still on its way; code
// that may only go on once a write is on the disk asks IsDone with the write's ticket. Any thread.
class BackgroundWrites {
public:
    using Ticket = uint64_t;

    // Queues the write. The ticket is done once the text is durable, or the write failed (logged
    // by Files).
    static Ticket Write(const std::filesystem::path& path, std::string text);
    // Queues work for the thread, after the writes queued before it (a file of the bundle cache
    // stored and checked). `work` must own what it touches.
    static Ticket Run(std::function<void()> work);
    static bool IsDone(Ticket ticket);
    // The ticket of the last write (or work) queued so far: done once everything before is.
    static Ticket LastQueued();
    // Returns once the ticket is done: for what may be told only once its file is down, and is
    // told a frame or more after the write was asked for (so the wait is rare and short).
    static void WaitFor(Ticket ticket);

    // The newest text queued for the path and not on the disk yet, else the file's; nullopt when
    // there is neither.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Returns once everything queued before the call is done (a quit, a test).
    static void Drain();

    // Main-thread work that goes on only once the ticket is done (a stand-in's answer that
    // stands on its files) says so here when it is queued. A frame never waits for it; but on the
    // virtual clock (Engine::Step outside Engine::Run: headless runs, tests) the next frame starts
    // only once it is done, as the clock waits for the network's replies: the frames would
    // outrun the disk, and a run of the same input would answer in another frame each time.
    static void AwaitBeforeVirtualFrame(Ticket ticket);
    // Called by Engine::Step on the virtual clock before the frame begins.
    static void WaitBeforeVirtualFrame();
};

}  // namespace Engine
