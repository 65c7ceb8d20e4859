#include "engine/io/save_writer.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <iterator>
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

// A record's newest text, or the builder that makes it from its snapshot.
struct Pending {
    std::string text;
    SaveWriter::TextBuilder build;  // set while the text is still to be built
};
// By path, so a batch writes its files in one order whatever order the frame saved them in.
using Texts = std::map<fs::path, Pending>;

// A FlushThen waiting for its batch. Batches are numbered as they are taken; `batch` 0 is none.
struct Waiting {
    uint64_t batch = 0;
    SaveWriter::Continuation then;
    bool done = false;
    bool durable = false;
};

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
    bool urgent = false;  // a hand-over that does not wait for the gap
    std::chrono::milliseconds gap = SaveWriter::kDefaultGap;
    Clock::time_point lastBatch{};           // {} before the first batch
    Clock::time_point lastHandOver{};  // frame thread only; {} before the first
    size_t batches = 0;
    uint64_t taken = 0;  // the number of the last batch taken (the one in flight, if any)
    std::vector<Waiting> waiting;  // in the order asked for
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

// Runs, on the frame thread and outside the lock (a continuation writes again), the
// continuations whose batches are settled, in the order asked for: one waiting for a later batch
// holds back those behind it.
void RunContinuations() {
    WriterState& s = S();
    std::vector<Waiting> due;
    {
        std::lock_guard lock(s.mutex);
        auto end = s.waiting.begin();
        while (end != s.waiting.end() && end->done) ++end;
        due.assign(std::make_move_iterator(s.waiting.begin()), std::make_move_iterator(end));
        s.waiting.erase(s.waiting.begin(), end);
    }
    for (Waiting& waiting : due) waiting.then(waiting.durable);
}

void MergeInto(Texts& into, Texts& from) {
    into.merge(from);
    for (auto& [path, text] : from) into.find(path)->second = std::move(text);
    from.clear();
}

// The texts of entries still to be built, built outside the lock: a builder owns its snapshot.
std::string TextOf(const Pending& pending) { return pending.build ? pending.build() : pending.text; }

// Marks the continuations of this batch (and any before it) done with its result.
void SettleWaiting(WriterState& s, uint64_t number, bool durable) {
    for (Waiting& waiting : s.waiting)
        if (!waiting.done && waiting.batch <= number) {
            waiting.done = true;
            waiting.durable = durable;
        }
}

// Writes what is ready (the current frame too when `wholeFrame`) as one batch, durable once it
// returns. Records handed over as snapshots are built here, on the thread that writes them.
bool WriteBatch(bool wholeFrame) {
    WriterState& s = S();
    std::lock_guard batchLock(s.batch);
    std::vector<std::pair<fs::path, SaveWriter::TextBuilder>> builds;
    uint64_t number = 0;
    {
        std::lock_guard lock(s.mutex);
        if (wholeFrame) MergeInto(s.ready, s.frame);
        s.inFlight = std::move(s.ready);
        s.ready.clear();
        s.urgent = false;
        number = ++s.taken;
        for (const auto& [path, pending] : s.inFlight)
            if (pending.build) builds.emplace_back(path, pending.build);
    }
    std::vector<std::pair<fs::path, std::string>> built;
    built.reserve(builds.size());
    for (auto& [path, build] : builds) built.emplace_back(path, build());
    std::vector<Files::TextWrite> writes;
    {
        std::lock_guard lock(s.mutex);
        for (auto& [path, text] : built) {
            Pending& pending = s.inFlight.find(path)->second;
            pending.text = std::move(text);
            pending.build = nullptr;
        }
        writes.reserve(s.inFlight.size());
        for (const auto& [path, pending] : s.inFlight) writes.push_back({path, pending.text});
    }
    const bool written = writes.empty() || Files::WriteAllTexts(writes);
    std::lock_guard lock(s.mutex);
    if (!writes.empty()) ++s.batches;
    s.inFlight.clear();
    s.lastBatch = Clock::now();
    SettleWaiting(s, number, written);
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
                s.wake.wait_until(lock, s.lastBatch + s.gap, [&] { return s.stopping || s.urgent; });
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
    {
        std::lock_guard lock(s.mutex);
        s.running = false;
        s.stopping = false;
    }
    // Everything is on the disk (or failed): what waited for it may go on.
    RunContinuations();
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
            s.frame.insert_or_assign(path, Pending{std::move(text), nullptr});
            return true;
        }
    }
    return Files::WriteAllText(path, text);
}

bool SaveWriter::WriteBuilt(const fs::path& path, TextBuilder build) {
    WriterState& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (s.running) {
            s.frame.insert_or_assign(path, Pending{std::string(), std::move(build)});
            return true;
        }
    }
    return Files::WriteAllText(path, build());
}

std::optional<std::string> SaveWriter::ReadText(const fs::path& path) {
    if (std::optional<std::string> pending = PendingText(path)) return pending;
    return Files::ReadAllText(path);
}

void SaveWriter::AddRecordBuilder(std::function<void()> build) { S().builders.push_back(std::move(build)); }

std::optional<std::string> SaveWriter::PendingText(const fs::path& path) {
    WriterState& s = S();
    Pending found;
    {
        std::lock_guard lock(s.mutex);
        const Texts* in = nullptr;
        for (const Texts* texts : {&s.frame, &s.ready, &s.inFlight})
            if (texts->contains(path)) {
                in = texts;
                break;
            }
        if (!in) return std::nullopt;
        found = in->find(path)->second;
    }
    return TextOf(found);
}

void SaveWriter::BuildChangedRecords() { BuildRecords(); }

void SaveWriter::EndFrame() {
    WriterState& s = S();
    RunContinuations();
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

void SaveWriter::HandOver() {
    WriterState& s = S();
    BuildRecords();
    {
        std::lock_guard lock(s.mutex);
        if (!s.running) return;
        MergeInto(s.ready, s.frame);
        if (s.ready.empty()) return;
        s.urgent = true;
        s.lastHandOver = Clock::now();
    }
    s.wake.notify_all();
}

void SaveWriter::FlushThen(Continuation then) {
    WriterState& s = S();
    HandOver();
    {
        std::lock_guard lock(s.mutex);
        if (s.running) {
            // The texts are in the batch still to be taken, or in the one in flight; with neither
            // they are on the disk already, and `then` runs at the next frame's end.
            Waiting waiting{s.taken + (s.ready.empty() ? 0 : 1), std::move(then)};
            if (s.ready.empty() && s.inFlight.empty()) waiting.done = waiting.durable = true;
            s.waiting.push_back(std::move(waiting));
            return;
        }
    }
    then(true);
}

size_t SaveWriter::WaitingContinuationsForTesting() {
    WriterState& s = S();
    std::lock_guard lock(s.mutex);
    return s.waiting.size();
}

size_t SaveWriter::BatchesWrittenForTesting() {
    WriterState& s = S();
    std::lock_guard lock(s.mutex);
    return s.batches;
}

}  // namespace Engine
