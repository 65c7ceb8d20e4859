#include "engine/io/background_writes.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/io/files.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct Job {
    BackgroundWrites::Ticket ticket = 0;
    fs::path path;  // empty for work
    std::function<void()> work;
};

struct Queue {
    std::mutex mutex;  // guards everything below
    std::condition_variable wake;
    std::condition_variable done;
    std::deque<Job> jobs;
    // Per path, the newest text queued and the ticket of its write.
    std::map<fs::path, std::pair<BackgroundWrites::Ticket, std::string>> texts;
    BackgroundWrites::Ticket queued = 0;
    BackgroundWrites::Ticket finished = 0;  // every ticket up to this one is done
    BackgroundWrites::Ticket awaited = 0;   // the newest one main-thread work goes on from
    bool threadRunning = false;
};

// Never destroyed: a process that ends with writes queued must not join, or terminate on, the
// thread; Drain (called at quit) is what waits for them.
Queue& Q() {
    static Queue* queue = new Queue;
    return *queue;
}

void RunThread() {
    Queue& q = Q();
    std::unique_lock lock(q.mutex);
    for (;;) {
        q.wake.wait(lock, [&] { return !q.jobs.empty(); });
        Job job = std::move(q.jobs.front());
        q.jobs.pop_front();
        std::string text;
        if (!job.path.empty()) text = q.texts[job.path].second;
        lock.unlock();
        if (job.work) job.work();
        if (!job.path.empty()) Files::WriteAllText(job.path, text);
        lock.lock();
        if (!job.path.empty()) {
            const auto it = q.texts.find(job.path);
            if (it != q.texts.end() && it->second.first == job.ticket) q.texts.erase(it);
        }
        q.finished = job.ticket;
        q.done.notify_all();
    }
}

BackgroundWrites::Ticket Enqueue(Job job, std::string* text) {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    job.ticket = ++q.queued;
    if (text) q.texts.insert_or_assign(job.path, std::make_pair(job.ticket, std::move(*text)));
    q.jobs.push_back(std::move(job));
    if (!q.threadRunning) {
        q.threadRunning = true;
        std::thread(RunThread).detach();
    }
    q.wake.notify_one();
    return q.queued;
}

}  // namespace

BackgroundWrites::Ticket BackgroundWrites::Write(const fs::path& path, std::string text) {
    // A later write of the path carries the newest text; this one writes it too (at worst once
    // more than needed), so every ticket is done only once its text, or a newer one, is down.
    return Enqueue(Job{0, path, nullptr}, &text);
}

BackgroundWrites::Ticket BackgroundWrites::Run(std::function<void()> work) {
    return Enqueue(Job{0, fs::path(), std::move(work)}, nullptr);
}

bool BackgroundWrites::IsDone(Ticket ticket) {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    return ticket <= q.finished;
}

std::optional<std::string> BackgroundWrites::ReadText(const fs::path& path) {
    {
        Queue& q = Q();
        std::lock_guard lock(q.mutex);
        if (const auto it = q.texts.find(path); it != q.texts.end()) return it->second.second;
    }
    return Files::ReadAllText(path);
}

BackgroundWrites::Ticket BackgroundWrites::LastQueued() {
    std::lock_guard lock(Q().mutex);
    return Q().queued;
}

void BackgroundWrites::WaitFor(Ticket ticket) {
    Queue& q = Q();
    std::unique_lock lock(q.mutex);
    q.done.wait(lock, [&] { return q.finished >= ticket; });
}

void BackgroundWrites::Drain() { WaitFor(LastQueued()); }

void BackgroundWrites::AwaitBeforeVirtualFrame(Ticket ticket) {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    q.awaited = std::max(q.awaited, ticket);
}

void BackgroundWrites::WaitBeforeVirtualFrame() {
    Queue& q = Q();
    std::unique_lock lock(q.mutex);
    if (q.awaited <= q.finished) return;
    q.done.wait(lock, [&] { return q.finished >= q.awaited; });
}

}  // namespace Engine
