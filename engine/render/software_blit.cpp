/*
 * Blends rectangles into 32-bit pixels on the CPU. BlitBatch::Run cuts the target's height into
 * bands and hands them to a process-wide pool; a band goes through the whole list of ops, and Draw
 * clips them to it, so bands touch separate rows and overlaps blend in the order they were added.
 * Draw has three paths: a plain fill, whole-row copies for unscaled untinted pictures, and a
 * per-pixel loop for the rest. The pool has one set of round counters, so its Run must not be
 * entered from two threads at once or from inside a job.
 */
#include "engine/render/software_blit.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine::detail::render {

namespace {

// x / 255 for x in [0, 255 * 255], exact with rounding.
inline uint32_t Div255(uint32_t x) { return (x + 128u + ((x + 128u) >> 8)) >> 8; }

// Straight-alpha "over" of a source pixel with alpha a (1..254) on an ARGB8888 pixel.
inline uint32_t Over(uint32_t source, uint32_t a, uint32_t destination) {
    const uint32_t ia = 255u - a;
    // Red and blue are blended together in two 16-bit lanes. A lane reaches at most 255 * 255 =
    // 65025, and 65407 with the rounding added, so nothing carries into its neighbour.
    uint32_t rb = (source & 0xff00ffu) * a + (destination & 0xff00ffu) * ia;
    const uint32_t g = ((source >> 8) & 0xffu) * a + ((destination >> 8) & 0xffu) * ia;
    rb = (rb + 0x800080u + ((rb >> 8) & 0xff00ffu)) >> 8;
    // Half-clear over opaque stays opaque: a = 128 gives 128 + Div255(255 * 127) = 128 + 127 =
    // 255.
    const uint32_t outA = a + Div255((destination >> 24) * ia);
    return (outA << 24) | (rb & 0xff00ffu) | (Div255(g) << 8);
}

// Whether four pixels in a row are all opaque, or all clear: tiles and text lines are
// mostly one or the other, so a row is walked four pixels a step through them.
inline bool FourOpaque(const uint32_t* p) { return (p[0] & p[1] & p[2] & p[3]) >= 0xff000000u; }
inline bool FourClear(const uint32_t* p) { return ((p[0] | p[1] | p[2] | p[3]) >> 24) == 0; }

// An unscaled, untinted row: opaque runs are copied whole, clear ones skipped.
void CopyRow(const uint32_t* source, uint32_t* out, int count) {
    int i = 0;
    while (i < count) {
        const uint32_t a = source[i] >> 24;
        if (a == 255) {
            int end = i + 1;
            while (end + 4 <= count && FourOpaque(source + end)) end += 4;
            while (end < count && (source[end] >> 24) == 255) ++end;
            std::memcpy(out + i, source + i, static_cast<size_t>(end - i) * 4u);
            i = end;
        } else if (a == 0) {
            // Fewer than four clear pixels at the end of a run are left to the outer loop, which
            // takes them singly.
            ++i;
            while (i + 4 <= count && FourClear(source + i)) i += 4;
        } else {
            out[i] = Over(source[i], a, out[i]);
            ++i;
        }
    }
}

// Threads that each draw a band of rows; the calling thread takes bands too.
class BandPool {
public:
    static BandPool& Get() {
        static BandPool pool;
        return pool;
    }

    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    // Returns only when the bands are done, which is why a pointer to the caller's job is enough.
    // Without workers, or for one band, the job runs on the calling thread with no locking.
    void Run(int bands, const std::function<void(int)>& job) {
        if (workers_.empty() || bands <= 1) {
            for (int b = 0; b < bands; ++b) job(b);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job_.store(&job);
            bands_.store(bands);
            next_.store(0);
            remaining_ = bands;
            ++generation_;
        }
        wake_.notify_all();
        Work();
        std::unique_lock<std::mutex> lock(mutex_);
        // The caller may run out of bands while workers still draw theirs; remaining_ falls only
        // after bands are finished.
        done_.wait(lock, [this] { return remaining_ == 0; });
        job_.store(nullptr);
    }

    ~BandPool() {
        {
            // Setting the flag under the mutex keeps a worker that is just about to sleep from
            // missing it. The joins must end before the members that Loop uses are destroyed.
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : workers_) t.join();
    }

private:
    BandPool() {
        const unsigned hardware = std::thread::hardware_concurrency();
        // hardware_concurrency may report 0, which clamps to no workers. 8 hardware threads give 7
        // workers, and so do 16.
        const int extra = std::clamp(static_cast<int>(hardware) - 1, 0, 7);
        for (int i = 0; i < extra; ++i) workers_.emplace_back([this] { Loop(); });
    }

    void Work() {
        int done = 0;
        // A worker that wakes after its round ended finds no band left and does nothing.
        for (int b = next_.fetch_add(1); b < bands_.load(); b = next_.fetch_add(1)) {
            (*job_.load())(b);
            ++done;
        }
        if (done == 0) return;
        std::lock_guard<std::mutex> lock(mutex_);
        // Bands are counted locally and subtracted in one go, so a thread locks once a round, not
        // once a band.
        remaining_ -= done;
        if (remaining_ == 0) done_.notify_all();
    }

    void Loop() {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                // Comparing generations means a notification sent while this worker was busy is
                // not lost: it sees the changed number before sleeping.
                wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
                if (stop_) return;
                seen = generation_;
            }
            Work();
        }
    }

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    // Work reads these three without the mutex, so they are atomic; the plain members after them
    // are touched only under mutex_.
    std::atomic<const std::function<void(int)>*> job_{nullptr};
    std::atomic<int> bands_{0};
    std::atomic<int> next_{0};
    int remaining_ = 0;
    uint64_t generation_ = 0;
    bool stop_ = false;
};

}  // namespace

void Draw(const BlitTarget& target, const BlitOp& op, int bandTop, int bandBottom) {
    // The edges are rounded, not the size, so rectangles that share an edge meet without a gap: x
    // 10.4 and width 5.2 cover pixels 10 to 15, and a neighbour at 15.6 starts at 16.
    const int fx0 = static_cast<int>(std::lround(op.x)), fy0 = static_cast<int>(std::lround(op.y));
    const int fx1 = static_cast<int>(std::lround(op.x + op.width)), fy1 = static_cast<int>(std::lround(op.y + op.height));
    const int x0 = std::max({fx0, op.clip.x0, 0}), x1 = std::min({fx1, op.clip.x1, target.width});
    const int y0 = std::max({fy0, op.clip.y0, bandTop, 0}), y1 = std::min({fy1, op.clip.y1, bandBottom, target.height});
    if (x1 <= x0 || y1 <= y0 || op.tint.a == 0) return;

    if (!op.source) {
        const Modulation& c = op.tint;
        const uint32_t pixel = (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
        for (int ty = y0; ty < y1; ++ty) {
            uint32_t* out = target.pixels + static_cast<size_t>(ty) * target.stride;
            if (c.a == 255) std::fill(out + x0, out + x1, pixel | 0xff000000u);
            else
                for (int tx = x0; tx < x1; ++tx) out[tx] = Over(pixel, c.a, out[tx]);
        }
        return;
    }

    const int sw = op.window.x1 - op.window.x0, sh = op.window.y1 - op.window.y0;
    const int dw = fx1 - fx0, dh = fy1 - fy0;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    // Source steps in 16.16 fixed point, sampling each target pixel's centre.
    const int64_t stepX = (static_cast<int64_t>(sw) << 16) / dw;
    const int64_t stepY = (static_cast<int64_t>(sh) << 16) / dh;
    // The surface's pitch is in bytes, so rows are found from a byte pointer; the target's stride
    // is in pixels.
    const auto* base = static_cast<const uint8_t*>(op.source->pixels);
    const bool plain = op.tint.identity();
    // Vertical scaling and flipY do not matter here, as they only choose which source row is read.
    const bool straight = sw == dw && !op.flipX;
    for (int ty = y0; ty < y1; ++ty) {
        // Counted from the unclipped top edge, so a row samples the same source whatever the clip
        // or band. Two source rows over four target rows have a step of 32768 and give 0, 0, 1, 1.
        int sy = std::min(static_cast<int>((stepY / 2 + stepY * (ty - fy0)) >> 16), sh - 1);
        if (op.flipY) sy = sh - 1 - sy;
        const auto* row =
            reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(op.window.y0 + sy) * op.source->pitch) + op.window.x0;
        uint32_t* out = target.pixels + static_cast<size_t>(ty) * target.stride;
        if (straight && plain) {
            CopyRow(row + (x0 - fx0), out + x0, x1 - x0);
            continue;
        }
        int64_t sx = stepX / 2 + stepX * (x0 - fx0);
        for (int tx = x0; tx < x1; ++tx, sx += stepX) {
            int column = straight ? tx - fx0 : std::min(static_cast<int>(sx >> 16), sw - 1);
            if (op.flipX) column = sw - 1 - column;
            uint32_t s = row[column];
            uint32_t a = s >> 24;
            if (a == 0) continue;
            if (!plain) {
                // The tinted alpha can round down to nothing: 1 * 100 becomes 0. Skipping it here
                // keeps Over within its range of 1 to 254.
                a = Div255(a * op.tint.a);
                if (a == 0) continue;
                const uint32_t red = Div255(((s >> 16) & 0xffu) * op.tint.r);
                const uint32_t green = Div255(((s >> 8) & 0xffu) * op.tint.g);
                const uint32_t blue = Div255((s & 0xffu) * op.tint.b);
                s = (red << 16) | (green << 8) | blue;
            }
            out[tx] = a == 255 ? (s | 0xff000000u) : Over(s, a, out[tx]);
        }
    }
}

void BlitBatch::Run(const BlitTarget& target) {
    if (ops_.empty()) return;
    BandPool& pool = BandPool::Get();
    // Several bands a thread keep the threads busy when the picture's lower half is fuller.
    const int bands = std::clamp(target.height / 48, 1, pool.threads() * 4);
    // Rounded up so that the bands cover the last rows: a height of 199 makes 4 bands of 50 rows,
    // the last one cut to 49.
    const int rows = (target.height + bands - 1) / bands;
    pool.Run(bands, [&](int band) {
        const int top = band * rows, bottom = std::min(target.height, top + rows);
        for (const BlitOp& op : ops_) Draw(target, op, top, bottom);
    });
    ops_.clear();
}

}  // namespace Engine::detail::render
