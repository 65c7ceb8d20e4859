#include "support/allocation_count.h"

#include <execinfo.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

thread_local bool tCounting = false;
// Relaxed: a reader asks once the threads whose blocks it counts have settled.
std::atomic<long> gLiveBlocks{0};
// The blocks the main thread took and no thread has given back yet. Each block carries a
// header before what the caller gets, which says whether the main thread took it: a block the
// main thread hands to another thread to free (a log line, a batch) still leaves its count,
// and the blocks another thread takes for itself never enter it.
std::atomic<long> gMainThreadLiveBlocks{0};
// The header keeps what follows it aligned as operator new's caller expects.
constexpr std::size_t kHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
enum : unsigned char { kOtherThread = 0, kMainThread = 1 };

// The main thread's id is the process's (asked once per thread, on its first allocation).
bool OnTheMainThread() {
    thread_local const bool main = syscall(SYS_gettid) == getpid();
    return main;
}
thread_local long tAllocations = 0;

// The stacks of the first counted allocations, taken as raw addresses (taking them allocates
// nothing through operator new) and printed once the caller knows the count matters.
constexpr int kStacksTaken = 3;
constexpr int kStackDepth = 24;
thread_local bool tTakeStacks = false;
thread_local void* tStacks[kStacksTaken][kStackDepth];
thread_local int tStackDepths[kStacksTaken];
thread_local int tStacksTaken = 0;
thread_local bool tTaking = false;

void TakeStack() {
    if (!tTakeStacks || tTaking || tStacksTaken >= kStacksTaken) return;
    tTaking = true;
    tStackDepths[tStacksTaken] = backtrace(tStacks[tStacksTaken], kStackDepth);
    ++tStacksTaken;
    tTaking = false;
}

void Count() {
    // The first backtrace loads its unwinder, which allocates: not the caller's allocation.
    if (!tCounting || tTaking) return;
    ++tAllocations;
    TakeStack();
}

// The caller's part of a block whose header is `header` bytes long, the header marked.
void* Hand(void* block, std::size_t header) {
    gLiveBlocks.fetch_add(1, std::memory_order_relaxed);
    const bool main = OnTheMainThread();
    if (main) gMainThreadLiveBlocks.fetch_add(1, std::memory_order_relaxed);
    auto* caller = static_cast<unsigned char*>(block) + header;
    caller[-1] = main ? kMainThread : kOtherThread;
    return caller;
}

void Release(void* p, std::size_t header = kHeader) noexcept {
    if (!p) return;
    auto* caller = static_cast<unsigned char*>(p);
    gLiveBlocks.fetch_sub(1, std::memory_order_relaxed);
    if (caller[-1] == kMainThread) gMainThreadLiveBlocks.fetch_sub(1, std::memory_order_relaxed);
    std::free(caller - header);
}

void ReleaseAligned(void* p, std::align_val_t align) noexcept { Release(p, static_cast<std::size_t>(align)); }

void* Allocate(std::size_t size) {
    Count();
    if (void* block = std::malloc(kHeader + size)) return Hand(block, kHeader);
    throw std::bad_alloc();
}

// Only for alignments above operator new's own, so the header (one alignment long) holds the
// mark whatever the alignment.
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count();
    const auto alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = (alignment + std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    if (void* block = std::aligned_alloc(alignment, rounded)) return Hand(block, alignment);
    throw std::bad_alloc();
}

}  // namespace

AllocationCount::AllocationCount(Stacks stacks) {
    tAllocations = 0;
    tStacksTaken = 0;
    tTakeStacks = stacks == Stacks::Take;
    tCounting = true;
}

AllocationCount::~AllocationCount() {
    tCounting = false;
    tTakeStacks = false;
}

long AllocationCount::Value() const { return tAllocations; }

long AllocationCount::LiveBlocks() { return gLiveBlocks.load(std::memory_order_relaxed); }

long AllocationCount::MainThreadLiveBlocks() { return gMainThreadLiveBlocks.load(std::memory_order_relaxed); }

void AllocationCount::PrintTakenStacks(const char* heading) {
    for (int i = 0; i < tStacksTaken; ++i) {
        std::fprintf(stderr, "%s\n", heading);
#if defined(__SANITIZE_ADDRESS__)
        for (int frame = 0; frame < tStackDepths[i]; ++frame) {
            char line[512];
            __sanitizer_symbolize_pc(tStacks[i][frame], "    %F %L\n", line, sizeof(line));
            std::fputs(line, stderr);
        }
#else
        backtrace_symbols_fd(tStacks[i], tStackDepths[i], STDERR_FILENO);
#endif
    }
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept {
    return operator new(size, align, tag);
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t align) noexcept { ReleaseAligned(p, align); }
void operator delete[](void* p, std::align_val_t align) noexcept { ReleaseAligned(p, align); }
void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ReleaseAligned(p, align); }
void operator delete[](void* p, std::size_t, std::align_val_t align) noexcept { ReleaseAligned(p, align); }
void operator delete(void* p, std::align_val_t align, const std::nothrow_t&) noexcept { ReleaseAligned(p, align); }
void operator delete[](void* p, std::align_val_t align, const std::nothrow_t&) noexcept { ReleaseAligned(p, align); }
