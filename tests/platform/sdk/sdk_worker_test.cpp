#include "platform/sdk/sdk_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Platform::Sdk::SdkWorker;

// A test stepping frames waits for the work that is due, and for what that work posts at
// once, but not for work posted for later: that one comes due on its own clock.
TEST(SdkWorkerTest, WaitingForTheDueWorkTakesWhatItPostsAndLeavesWhatComesLater) {
    SdkWorker worker;
    std::atomic<bool> later{false};
    std::atomic<int> chain{0};
    worker.Post(3600.0, [&] { later = true; });
    worker.Post(0.0, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++chain;
        worker.Post(0.0, [&] { ++chain; });
    });
    ASSERT_TRUE(worker.WaitUntilDueWorkDone(60.0)) << "work posted for an hour from now held the wait";
    EXPECT_EQ(chain.load(), 2) << "the wait returned before the work it was for";
    EXPECT_FALSE(later.load());
    // The older wait, for a queue with nothing left, still waits out its whole timeout here.
    EXPECT_FALSE(worker.WaitIdle(0.01));
}

}  // namespace
