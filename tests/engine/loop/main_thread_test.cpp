/*
 * Checks that jobs posted to MainThread wait for the next Step, run in posting order, and survive
 * a job that throws.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/loop/main_thread.h"
#include "support/engine_fixture.h"

using namespace Engine;

TEST_F(EngineTest, WorkPostedFromThreadsRunsOnTheNextFrameInOrder) {
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) MainThread::Post([&order, i] { order.push_back(i); });
    });
    // Joining first means that the 100 jobs are queued, in order, before the thread that steps
    // looks at them.
    worker.join();
    EXPECT_TRUE(order.empty());
    MainThread::Post([&] {
        // Posted while draining: waits for the next frame.
        MainThread::Post([&] { order.push_back(-1); });
        throw std::runtime_error("a failing job does not stop the queue");
    });
    Step(0.1);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    Step(0.1);
    EXPECT_EQ(order.back(), -1);
}
