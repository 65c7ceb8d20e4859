#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/io/temp_data_path.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class SaveWriterTest : public ::testing::Test {
protected:
    void TearDown() override { SaveWriter::Stop(); }

    fs::path At(const std::string& name) const { return temp_.Path() / name; }
    // Waits for the thread's batch; false when none came within two minutes, which only a
    // writer that never writes takes: a loaded machine's disk may take seconds over a batch's
    // syncs, and the test's claim is that the batch comes, not how soon.
    static bool WaitForBatches(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (SaveWriter::BatchesWrittenForTesting() < count) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    ScopedTempDataPath temp_;
};

TEST_F(SaveWriterTest, StoppedItWritesAtOnce) {
    ASSERT_TRUE(SaveWriter::Write(At("a.json"), "{}"));
    EXPECT_EQ(Files::ReadAllText(At("a.json")), "{}");
    EXPECT_EQ(SaveWriter::PendingText(At("a.json")), std::nullopt);
    EXPECT_FALSE(SaveWriter::Write(At("missing/a.json"), "{}"));
}

TEST_F(SaveWriterTest, AFramesWritesWaitForItsEndAndEachFileIsWrittenOnceWithItsNewestText) {
    SaveWriter::Start(0ms);
    const size_t writesBefore = Files::WritesMadeForTesting();
    const size_t batchesBefore = SaveWriter::BatchesWrittenForTesting();
    for (int i = 0; i < 8; ++i) SaveWriter::Write(At("a.json"), "a" + std::to_string(i));
    SaveWriter::Write(At("b.json"), "b");
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(Files::Exists(At("a.json"))) << "nothing leaves before the frame ends";
    EXPECT_EQ(SaveWriter::PendingText(At("a.json")), "a7") << "a read sees the newest text";

    SaveWriter::EndFrame();
    ASSERT_TRUE(WaitForBatches(batchesBefore + 1));
    EXPECT_EQ(Files::ReadAllText(At("a.json")), "a7");
    EXPECT_EQ(Files::ReadAllText(At("b.json")), "b");
    EXPECT_EQ(Files::WritesMadeForTesting() - writesBefore, 2u);
    EXPECT_EQ(SaveWriter::PendingText(At("a.json")), std::nullopt);
    EXPECT_FALSE(Files::Exists(Files::TemporaryPathFor(At("a.json"))));
}

TEST_F(SaveWriterTest, BatchesKeepTheirGapAndFlushOrStopPutEverythingOnTheDisk) {
    // Longer than any machine has been up, so a first batch that kept its gap from the clock's
    // zero (the boot) would wait on every machine, not only on one just booted.
    constexpr auto kLongerThanAnyUptime = std::chrono::hours(24 * 365 * 50);
    SaveWriter::Start(kLongerThanAnyUptime);
    const size_t batchesBefore = SaveWriter::BatchesWrittenForTesting();
    SaveWriter::Write(At("a.json"), "first");
    SaveWriter::EndFrame();
    ASSERT_TRUE(WaitForBatches(batchesBefore + 1)) << "the first batch has no batch before it to wait for";
    // Frames within the gap coalesce.
    for (int frame = 0; frame < 5; ++frame) {
        SaveWriter::Write(At("a.json"), "frame " + std::to_string(frame));
        SaveWriter::EndFrame();
    }
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(Files::ReadAllText(At("a.json")), "first");
    EXPECT_EQ(SaveWriter::PendingText(At("a.json")), "frame 4");

    // A write of a frame not ended yet goes too: a pause comes between frames.
    SaveWriter::Write(At("b.json"), "mid-frame");
    ASSERT_TRUE(SaveWriter::Flush());
    EXPECT_EQ(Files::ReadAllText(At("a.json")), "frame 4");
    EXPECT_EQ(Files::ReadAllText(At("b.json")), "mid-frame");

    SaveWriter::Write(At("a.json"), "at exit");
    SaveWriter::Stop();
    EXPECT_FALSE(SaveWriter::Running());
    EXPECT_EQ(Files::ReadAllText(At("a.json")), "at exit");
}

TEST_F(SaveWriterTest, AFailedWriteIsLoggedAndTheRestOfTheBatchStands) {
    SaveWriter::Start(1h);
    LogCapture log;
    SaveWriter::Write(At("missing/a.json"), "lost");
    SaveWriter::Write(At("b.json"), "kept");
    EXPECT_FALSE(SaveWriter::Flush());
    EXPECT_EQ(Files::ReadAllText(At("b.json")), "kept");
    EXPECT_TRUE(log.Contains("Failed to write file", LogLevel::Error));
    EXPECT_TRUE(SaveWriter::Flush()) << "the failed text is not retried forever";
}

// A scene change or a grant hands its batch over and the frame goes on: the frame thread makes no
// sync, even with the gap since the last batch far from over, and a record handed over as a
// snapshot is built on the writer's thread, while a reader before the batch still sees its text.
// The continuations run in later frames, in the order asked for, once the batch is down.
TEST_F(SaveWriterTest, AHandOverMakesNoSyncOnTheFrameThreadAndItsContinuationRunsOnceTheBatchIsDown) {
    SaveWriter::Start(1h);
    SaveWriter::Write(At("a.json"), "first");
    ASSERT_TRUE(SaveWriter::Flush());
    const size_t syncsBefore = Files::SyncsOnThisThreadForTesting();
    const std::thread::id frameThread = std::this_thread::get_id();
    std::atomic<int> builds{0};
    std::atomic<bool> builtOnFrameThread{false};
    int record = 7;
    SaveWriter::Write(At("a.json"), "second");
    SaveWriter::WriteBuilt(At("b.json"), [record, &builds, &builtOnFrameThread, frameThread] {
        ++builds;
        if (std::this_thread::get_id() == frameThread) builtOnFrameThread = true;
        return "{\"record\":" + std::to_string(record) + "}";
    });
    record = 8;
    EXPECT_EQ(builds.load(), 0) << "nothing is built in the frame that writes";

    std::vector<std::string> ran;
    SaveWriter::FlushThen([&](bool durable) {
        ran.push_back(durable ? "first" : "failed");
        EXPECT_EQ(Files::ReadAllText(At("a.json")), "second");
        EXPECT_EQ(Files::ReadAllText(At("b.json")), "{\"record\":7}");
    });
    SaveWriter::FlushThen([&](bool durable) { ran.push_back(durable ? "second" : "failed"); });
    EXPECT_TRUE(ran.empty()) << "a started writer never runs a continuation inside FlushThen";
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (ran.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        SaveWriter::EndFrame();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(SaveWriter::WaitingContinuationsForTesting(), 0u);
    EXPECT_FALSE(builtOnFrameThread.load()) << "the snapshot was built on the frame thread";
    EXPECT_EQ(Files::SyncsOnThisThreadForTesting(), syncsBefore) << "the frame thread waited for the disk";

    // A reader before the batch gets the built text, from the snapshot taken at the write.
    SaveWriter::WriteBuilt(At("b.json"), [] { return std::string("{\"record\":9}"); });
    EXPECT_EQ(SaveWriter::PendingText(At("b.json")), "{\"record\":9}");
    SaveWriter::Stop();
    EXPECT_EQ(Files::ReadAllText(At("b.json")), "{\"record\":9}");
}

// A process saving three records every frame is killed at random moments, a thousand times,
// and the next start settles what it left: the three files are missing (before the first
// batch) or hold whole texts of one and the same frame, never a part, never two frames.
TEST_F(SaveWriterTest, AThousandKillsLeaveEveryBatchWholeOrAbsent) {
    const std::vector<std::string> names = {"a.json", "b.json", "c.json"};
    std::mt19937 random(47);
    std::uniform_int_distribution<int> wait(0, 4000);
    size_t sawWrites = 0;
    for (int kill = 0; kill < 1000; ++kill) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(started[0]);
            SaveWriter::Start(0ms);
            for (int frame = 0;; ++frame) {
                // Sizes change from frame to frame so a torn file shows as the wrong length.
                const std::string body(static_cast<size_t>(frame % 97) * 40, 'x');
                for (const std::string& name : names)
                    SaveWriter::Write(At(name), "{\"frame\":" + std::to_string(frame) + ",\"pad\":\"" + body + "\"}");
                SaveWriter::EndFrame();
                if (frame == 0) {
                    const char ready = 1;
                    (void)!::write(started[1], &ready, 1);
                    ::close(started[1]);
                }
            }
        }
        ::close(started[1]);
        // The kill's moment counts from the child's first frame, not from the fork: on a loaded
        // machine the start of a process alone can outlast the longest wait, and the kills would
        // all land before anything is written.
        pollfd ready{started[0], POLLIN, 0};
        ::poll(&ready, 1, 60'000);
        ::close(started[0]);
        // The first process lives until its first batch is down (a busy disk makes the sync slow),
        // so the later kills find files to tear.
        if (kill == 0) {
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (!Files::Exists(At(names.back())) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        Files::RemoveStaleTemporaries(temp_.Path());
        std::optional<int> batchFrame;
        size_t present = 0;
        for (const std::string& name : names) {
            const std::optional<std::string> text = Files::ReadAllText(At(name));
            if (!text) continue;
            ++sawWrites;
            ++present;
            const size_t comma = text->find(",\"pad\":\"");
            ASSERT_NE(comma, std::string::npos) << *text;
            const int frame = std::stoi(text->substr(9, comma - 9));
            ASSERT_EQ(text->size(), comma + 10 + static_cast<size_t>(frame % 97) * 40)
                << name << " after kill " << kill;
            ASSERT_EQ(text->back(), '}');
            if (!batchFrame) batchFrame = frame;
            ASSERT_EQ(frame, *batchFrame) << name << " is of another batch than " << names.front() << " after kill "
                                          << kill;
        }
        ASSERT_TRUE(present == 0 || present == names.size()) << present << " files after kill " << kill;
    }
    EXPECT_GT(sawWrites, 0u) << "the kills all came before any batch";
}

}  // namespace
}  // namespace Engine
