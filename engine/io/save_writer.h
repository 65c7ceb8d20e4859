#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

// The one writer of the saved records. Stopped (the default, and what tests run with) a write
// goes to the disk at once through Files::WriteAllText. Started (the game does it once the data
// folder is known) a write only replaces the record's text in memory: the texts are handed over
// together at the end of the first frame after the gap since the last batch (or hand-over) has
// passed, and a thread of the writer writes each record once, as one batch that lands whole or
// not at all (Files::WriteAllTexts), at most once every `minimumGap`. A kill at any moment loses
// at most the changes of the last gap and the batch not yet committed; the next start sees every
// batch whole or not at all. So the records one player action changes, saved in one frame, land
// together, unless a Flush in the middle of the action cuts them into two batches.
// Write, EndFrame, Flush, HandOver, FlushThen and PendingText are called on the main thread; the
// frame thread never waits for the disk but in Flush and Stop (pause, quit).
class SaveWriter {
public:
    static constexpr std::chrono::milliseconds kDefaultGap{1000};

    static void Start(std::chrono::milliseconds minimumGap = kDefaultGap);
    // Writes what is pending as one batch, then ends the thread; writes go to the disk at once again.
    static void Stop();
    static bool Running();

    // Stopped: the result of the write. Started: true; a failure of the later write is logged.
    static bool Write(const std::filesystem::path& path, std::string text);
    // A record whose text is built on the writer's thread: `build` owns a copy of the record's
    // data (a snapshot taken now, cheap to copy; never a reference to what the frame thread goes
    // on changing) and returns the text. It runs once per batch on the writer's thread, and on
    // the thread of a reader that asks for the pending text; so it must be callable from any
    // thread, more than once, without changing what it holds. Stopped, it runs at once.
    // A later Write or WriteBuilt of the path replaces it.
    using TextBuilder = std::function<std::string()>;
    static bool WriteBuilt(const std::filesystem::path& path, TextBuilder build);
    // The newest text written for the path that may not be on the disk yet, so a read sees
    // what was written last.
    static std::optional<std::string> PendingText(const std::filesystem::path& path);
    // The pending text, else the file's (nullopt when there is neither): what a reader of a file
    // this writer writes must use.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    // Code that marks its records changed, rather than building their text at every change,
    // registers once how it builds them. The builders run on the frame thread before texts are
    // handed over (an EndFrame that hands over, Flush, Stop), so a record changed in many frames
    // of a gap is built once. They stay registered for the whole process.
    static void AddRecordBuilder(std::function<void()> build);
    // Runs the builders now, whether or not a hand-over is due (a teardown, before the owners of
    // the records go); the texts wait for the next hand-over, Flush or Stop.
    static void BuildChangedRecords();
    // Started, and the gap since the last batch or hand-over passed (or none yet): the changed
    // records are built and the texts written since the last hand-over become one batch for the
    // thread. Otherwise nothing happens; the texts wait. Stopped: the builders run.
    static void EndFrame();
    // Writes what is pending on the calling thread as one batch (pause, quit); returns once it is
    // durable. False when a write failed.
    static bool Flush();
    // Builds the changed records and hands everything written so far to the thread as the next
    // batch at once, whatever the gap (a scene change): the frame goes on without waiting.
    // Stopped: the builders run (the writes went to the disk at once).
    static void HandOver();
    // Hands over as HandOver does; `then` runs on the frame thread, in the EndFrame of a later
    // frame, once every text written before the call is durable (true) or its batch failed
    // (false): what may only happen after a record is on the disk (telling the store a paid order
    // is granted) continues there. Continuations run in the order they were asked for. Stopped:
    // `then` runs before FlushThen returns, with the result of the writes.
    using Continuation = std::function<void(bool durable)>;
    static void FlushThen(Continuation then);

    // Batches that reached the disk since the start of the process.
    static size_t BatchesWrittenForTesting();
    // Continuations asked for and not run yet.
    static size_t WaitingContinuationsForTesting();
};

}  // namespace Engine
