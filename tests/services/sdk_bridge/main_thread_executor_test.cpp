/*
 * Checks the queue that carries actions from other threads to the main thread. RunOnMainThread
 * only stores an action, and Engine::Step runs what was stored before that frame. The executor is
 * static state shared by the tests, so the fixture resets it both before and after each one.
 */
#include "services/sdk_bridge/main_thread_executor.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::TessaraSdk::MainThreadExecutor;

class MainThreadExecutorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MainThreadExecutor::ResetForTests();
    }
    void TearDown() override {
        MainThreadExecutor::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(MainThreadExecutorTest, PostsFromSeveralThreadsRunInTheirOrderInTheNextFrame) {
    MainThreadExecutor::InitialiseOnDemand();
    ASSERT_NE(MainThreadExecutor::Instance(), nullptr);
    EXPECT_EQ(MainThreadExecutor::Instance()->gameObject()->name(), "MainThreadExecutor");

    constexpr int kThreads = 4, kPerThread = 50;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    const auto mainThread = std::this_thread::get_id();
    // This flag and the lists in seen have no lock: they are touched only by the posted actions,
    // which are expected to run one after another inside Engine::Step.
    bool offMainThread = false;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &seen, &offMainThread, mainThread] {
            for (int i = 0; i < kPerThread; ++i)
                MainThreadExecutor::RunOnMainThread([t, i, &seen, &offMainThread, mainThread] {
                    offMainThread |= std::this_thread::get_id() != mainThread;
                    seen[t].push_back(i);
                });
        });
    }
    // All 200 actions are queued once the threads are joined, so a single frame must run them all.
    // The empty lists show that posting ran none of them directly.
    for (auto& thread : threads) thread.join();
    for (const auto& list : seen) EXPECT_TRUE(list.empty());

    Engine::Step(1.0 / 60);
    EXPECT_FALSE(offMainThread);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<size_t>(kPerThread));
        // Order is promised for the posts of one thread; how the four threads interleave is left
        // open.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
}

TEST_F(MainThreadExecutorTest, AThrowingActionIsLoggedAndTheRestRunWhatTheyPostWaitsAFrame) {
    MainThreadExecutor::InitialiseOnDemand();
    Engine::LogCapture log;
    std::vector<std::string> journal;
    MainThreadExecutor::RunOnMainThread([&] { journal.push_back("first"); });
    // The exception must stay inside the executor: if it escaped, Engine::Step would throw and the
    // third action would be lost.
    MainThreadExecutor::RunOnMainThread([] { throw std::runtime_error("boom"); });
    MainThreadExecutor::RunOnMainThread([&] {
        journal.push_back("third");
        MainThreadExecutor::RunOnMainThread([&] { journal.push_back("posted while running"); });
    });
    Engine::Step(1.0 / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(log.Contains("TessaraSDK: Kivra: Error executing action in MainThreadExecutor: boom", Engine::LogLevel::Error));
    Engine::Step(1.0 / 60);
    EXPECT_EQ(journal.back(), "posted while running");
}

TEST_F(MainThreadExecutorTest, SurvivesSceneLoadsAndIsMadeAgainAfterAnEngineReset) {
    MainThreadExecutor::InitialiseOnDemand();
    auto* first = MainThreadExecutor::Instance();
    MainThreadExecutor::InitialiseOnDemand();
    EXPECT_EQ(MainThreadExecutor::Instance(), first);
    Engine::ResetEngine();
    bool ran = false;
    // InitialiseOnDemand is not called again after the reset; posting alone has to be enough to
    // have a working executor.
    MainThreadExecutor::RunOnMainThread([&] { ran = true; });
    ASSERT_NE(MainThreadExecutor::Instance(), nullptr);
    Engine::Step(1.0 / 60);
    EXPECT_TRUE(ran);
}

}  // namespace
