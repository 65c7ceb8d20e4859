#include "engine/io/save_writer.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/files.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
// By path, so a batch writes its files in one order whatever order the frame saved them in.
using Texts = std::map<fs::path, std::string>;

struct WriterState {
    // Lock order: `batch` before `mutex`.
    std::mutex batch;  // held while a batch is written, by the thread or by Flush
    std::mutex mutex;  // guards everything below
    std::condition_variable wake;
    Texts frame;     // written during the current frame
    Texts ready;     // frames ended, not taken yet
    Texts inFlight;  // being written; read while the batch runs, changed only under both locks
    bool running = false;
    bool stopping = false;
    std::chrono::milliseconds gap = SaveWriter::kDefaultGap;
    Clock::time_point lastBatch{};           // {} before the first batch
    Clock::time_point lastHandOver{};  // frame thread only; {} before the first
    size_t batches = 0;
    std::thread thread;
    // Frame thread only, so they run outside `mutex` (a builder calls Write).
    std::vector<std::function<void()>> builders;
    bool building = false;
};

// Never destroyed: a process that ends without Stop must not join, or terminate on, the thread.
WriterState& S() {
    static WriterState* state = new WriterState;
    return *state;
}

// Moves the nodes across, so a frame's hand-over allocates nothing; a newer text replaces the one waiting.
void BuildRecords() {
    WriterState& s = S();
    // A builder's save must not start another round of the builders.
    if (s.building) return;
    s.building = true;
    for (const auto& build : s.builders) build();
    s.building = false;
}

void MergeInto(Texts& into, Texts& from) {
    into.merge(from);
    for (auto& [path, text] : from) into.find(path)->second = std::move(text);
    from.clear();
}

// Writes what is ready (the current frame too when `wholeFrame`) as one batch, durable once it
// returns.
bool WriteBatch(bool wholeFrame) {
    WriterState& s = S();
    std::lock_guard batchLock(s.batch);
    std::vector<Files::TextWrite> writes;
    {
        std::lock_guard lock(s.mutex);
        if (wholeFrame) MergeInto(s.ready, s.frame);
        s.inFlight = std::move(s.ready);
        s.ready.clear();
        writes.reserve(s.inFlight.size());
        for (const auto& [path, text] : s.inFlight) writes.push_back({path, text});
    }
    const bool written = writes.empty() || Files::WriteAllTexts(writes);
    std::lock_guard lock(s.mutex);
    if (!writes.empty()) ++s.batches;
    s.inFlight.clear();
    s.lastBatch = Clock::now();
    return written;
}

void RunThread() {
    WriterState& s = S();
    for (;;) {
        {
            std::unique_lock lock(s.mutex);
            s.wake.wait(lock, [&] { return s.stopping || !s.ready.empty(); });
            if (s.stopping) return;
            // Frames ended meanwhile join the batch. The first batch has none before it to keep
            // its gap from: the clock's zero is the machine's boot, not a batch.
            if (s.lastBatch != Clock::time_point{}) {
                s.wake.wait_until(lock, s.lastBatch + s.gap, [&] { return s.stopping; });
                if (s.stopping) return;
            }
        }
        WriteBatch(false);
    }
}

}  // namespace

void SaveWriter::Start(std::chrono::milliseconds minimumGap) {
    WriterState& s = S();
    std::lock_guard lock(s.mutex);
    if (s.running) return;
    s.running = true;
    s.stopping = false;
    s.gap = minimumGap;
    s.lastBatch = {};
    s.lastHandOver = {};
    s.thread = std::thread(RunThread);
}

void SaveWriter::Stop() {
    WriterState& s = S();
    BuildRecords();
    {
        std::lock_guard lock(s.mutex);
        if (!s.running) return;
        s.stopping = true;
    }
    s.wake.notify_all();
    s.thread.join();
    WriteBatch(true);
    std::lock_guard lock(s.mutex);
    s.running = false;
    s.stopping = false;
}

bool SaveWriter::Running() {
    WriterState& s = S();
    std::lock_guard lock(s.mutex);
    return s.running;
}

bool SaveWriter::Write(const fs::path& path, std::string text) {
    WriterState& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (s.running) {
            s.frame.insert_or_assign(path, std::move(text));
            return true;
        }
    }
    return Files::WriteAllText(path, text);
}

std::optional<std::string> SaveWriter::ReadText(const fs::path& path) {
    if (std::optional<std::string> pending = PendingText(path)) return pending;
    return Files::ReadAllText(path);
}

void SaveWriter::AddRecordBuilder(std::function<void()> build) { S().builders.push_back(std::move(build)); }

std::optional<std::string> SaveWriter::PendingText(const fs::path& path) {
    WriterState& s = S();
    std::lock_guard lock(s.mutex);
    for (const Texts* texts : {&s.frame, &s.ready, &s.inFlight})
        if (const auto it = texts->find(path); it != texts->end()) return it->second;
    return std::nullopt;
}

void SaveWriter::BuildChangedRecords() { BuildRecords(); }

void SaveWriter::EndFrame() {
    WriterState& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (s.running) {
            // The thread could not take a batch before the gap since the last one has passed, so
            // building sooner only builds again what the next frames change: the records, and the
            // texts, of a burst of frames wait and go as one batch.
            const Clock::time_point last = std::max(s.lastBatch, s.lastHandOver);
            if (last != Clock::time_point{} && Clock::now() < last + s.gap) return;
        }
    }
    BuildRecords();
    {
        std::lock_guard lock(s.mutex);
        if (s.frame.empty()) return;
        MergeInto(s.ready, s.frame);
        s.lastHandOver = Clock::now();
    }
    s.wake.notify_all();
}

bool SaveWriter::Flush() {
    BuildRecords();
    return WriteBatch(true);
}

size_t SaveWriter::BatchesWrittenForTesting() {
    WriterState& s = S();
    std::lock_guard lock(s.mutex);
    return s.batches;
}

}  // namespace Engine
