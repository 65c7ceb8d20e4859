// Idle frames of the shipped screens allocate nothing. The count comes from replacing the
// global allocation functions of this test executable: under AddressSanitizer malloc is
// intercepted, but a user-defined operator new is still the one called. Only allocations made
// on the thread that asked for the count are counted, so a worker of another test cannot
// disturb it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "analytics/data/analytics_record.h"
#include "support/shipped_game/boot_scene.h"
#include "gameflow/shell/language_selection_view.h"
#include "support/shipped_game/scene_taps.h"

namespace {

thread_local bool tCounting = false;
thread_local long tAllocations = 0;

void* Allocate(std::size_t size) {
    if (tCounting) ++tAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (tCounting) ++tAllocations;
    const auto alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded)) return p;
    throw std::bad_alloc();
}

// Counts the allocations made on this thread while it lives.
class AllocationCount {
public:
    AllocationCount() {
        tAllocations = 0;
        tCounting = true;
    }
    ~AllocationCount() { tCounting = false; }
    long Value() const { return tAllocations; }
};

}  // namespace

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
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace BootScene;

class IdleFrameAllocationTest : public BootTest {
protected:
    static constexpr int kIdleFrames = 600;

    // The allocations of the idle frames that follow, once the screen has settled (its
    // entrance tweens done, its first second's timers run).
    //
    // On the merge board the analytics record is saved once a second from a level's tenth
    // second on, as its level time grows: given that time, the frames of its ticks are left out.
    static long AllocationsOverIdleFrames(const std::int32_t* levelSeconds = nullptr) {
        Seconds(5);
        long allocations = 0;
        for (int i = 0; i < kIdleFrames; ++i) {
            const std::int32_t before = levelSeconds ? *levelSeconds : 0;
            AllocationCount count;
            Engine::Step(kDt);
            if (!levelSeconds || *levelSeconds == before) allocations += count.Value();
        }
        return allocations;
    }
};

TEST_F(IdleFrameAllocationTest, IdleFramesOnTheMapScreenAllocateNothing) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_TRUE(game->IsInMeta());
    EXPECT_EQ(AllocationsOverIdleFrames(), 0);
}

// A new player ends the start on the merge board, the first tutorial step and its dim shown.
TEST_F(IdleFrameAllocationTest, IdleFramesOnTheMergeBoardAllocateNothing) {
    auto* language = BootToTheLanguagePicker();
    ASSERT_NE(language, nullptr);
    SceneTaps::Click(SceneTaps::ButtonUnder(language, "Apply"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_TRUE(game->IsInCoreGame());
    auto* analytics = game->FindOne<Orvyn::Analytics::AnalyticsRecord>();
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(AllocationsOverIdleFrames(&analytics->SdkData().levelCompleteTime), 0);
}

}  // namespace
