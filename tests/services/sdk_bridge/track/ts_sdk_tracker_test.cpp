/*
 * Follows tracking records from the moment they are queued, through the queue file and its
 * journal, to the upload and the reply that confirms them. UpdateInPendingTracking adds records
 * once Initialise has run, a timed tick sends at most twenty, and a valid reply removes the number
 * it names from the front. Anything else leaves the queue as it was, so a record may be sent again
 * but is not lost. Most tests answer requests by hand through a scripted client and step the
 * engine to move time, while restarts and staged write failures show what the disk keeps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/json/json_engine_profile.h"
#include "engine/loop/engine.h"
#include "platform/http/local_backend.h"
#include "platform/http/network_http_client.h"
#include "platform/http/scripted_http_client.h"
#include "platform/services.h"
#include "services/sdk_bridge/sdk_fixture.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/track/track_text.h"
#include "support/source_folders.h"

namespace {

using namespace Orvyn::TessaraSdk;
using namespace Orvyn::TessaraSdk::Track;
using Platform::HttpResponse;

// The number in each record shows its place, so the first and last entries of a queue reveal what
// was dropped: Records(3, 2) gives r3 and r4 joined by '^'.
std::string Records(int from, int count) {
    std::vector<std::string> records;
    for (int i = from; i < from + count; ++i) records.push_back("shared:game_features:1:r" + std::to_string(i));
    return TrackText::Join(records, '^');
}

// The argument is the number of records the server says it took; the other fields have the values
// the tracker needs to accept the reply.
std::string Confirm(std::int64_t sc) {
    return nlohmann::json{{"s", true}, {"a", "sync"}, {"c", "tracker"}, {"d", {{"sc", sc}, {"ls", 0}}}}.dump();
}

// This reads the queue file alone and not the journal beside it, so it matches the live queue only
// when no batch of changes is waiting. A missing file gives an empty result.
std::optional<TrackData> StoredQueue() {
    auto text = Engine::Files::ReadAllText(TsSdkTracker::QueuePath());
    return text ? Engine::EngineJson::FromJson<TrackData>(*text) : std::nullopt;
}

class TsSdkTrackerTest : public SdkTest {
protected:
    // The test keeps its own share of the client, so it can look at requests and answer them after
    // the services have been given theirs.
    std::shared_ptr<Platform::ScriptedHttpClient> http = std::make_shared<Platform::ScriptedHttpClient>();

    void SetUp() override {
        SdkTest::SetUp();
        Platform::Services::SetHttp(http);
        TsSdkTracker::SetEndpoint("https://track.example.test");
    }
    void TearDown() override {
        Platform::Services::Reset();
        SdkTest::TearDown();
    }

    TsSdkTracker& Started() {
        TsSdkTracker& tracker = *TsSdkTracker::Instance();
        tracker.Initialise();
        return tracker;
    }
    // The ticks come at 10 s, 40 s, 70 s...; the one at 40 s is the first that may send.
    void RunToFirstTick() {
        // Forty-one steps of one second pass the tick at 40 s with a second to spare and stay well
        // short of the one at 70 s.
        for (int i = 0; i < 41; ++i) Engine::Step(1.0);
    }
};

TEST_F(TsSdkTrackerTest, WhileTheWriterBatchesTheQueueIsWrittenOnceABatchNotAtEveryEvent) {
    TsSdkTracker& tracker = Started();
    // An hour between batches means the timer does not fire during the test, so Flush decides when
    // anything is written.
    Engine::SaveWriter::Start(std::chrono::hours(1));
    Engine::LogCapture logs;
    for (int i = 0; i < 5; ++i) tracker.UpdateInPendingTracking(Records(i, 1));
    EXPECT_FALSE(logs.Contains("SaveData: data being saved"));
    ASSERT_TRUE(Engine::SaveWriter::Flush());
    Engine::SaveWriter::Stop();
    std::size_t writes = 0;
    for (const auto& entry : logs.Entries())
        writes += entry.message.find("SaveData: data being saved") != std::string::npos;
    // Five events in one batch share a single write of the queue.
    EXPECT_EQ(writes, 1u);
    // What the next start reads: the queue file and the batch's changes beside it.
    Restart();
    TsSdkTracker& again = Started();
    EXPECT_EQ(TrackText::Join(again.Trackings(), '^'), Records(0, 5));
    EXPECT_EQ(again.TrackingCounter(), 5);
}

// A long queue: each tracked event of a batch costs the disk its own line, not the queue.
TEST_F(TsSdkTrackerTest, ATrackedEventWritesItsChangeWhateverTheQueuesLength) {
    // The queue is filled before the writer starts, so it goes straight to its file and its size
    // can be read there.
    Started().UpdateInPendingTracking(Records(0, static_cast<int>(TsSdkTracker::MaxQueuedTrackings)));
    const std::size_t queueBytes = Engine::Files::ReadAllText(TsSdkTracker::QueuePath())->size();
    ASSERT_GT(queueBytes, 20000u);

    Engine::SaveWriter::Start(std::chrono::hours(1));
    for (int batch = 0; batch < 3; ++batch) {
        // The byte counter runs on across batches, so the difference is what this one batch wrote.
        // Under 200 bytes against a queue of over 20000 shows that only the change went to disk.
        const std::size_t before = Engine::Files::BytesWrittenForTesting();
        TsSdkTracker::Instance()->UpdateInPendingTracking(Records(5000 + batch, 1));
        ASSERT_TRUE(Engine::SaveWriter::Flush());
        EXPECT_LT(Engine::Files::BytesWrittenForTesting() - before, 200u) << "batch " << batch;
    }
    Engine::SaveWriter::Stop();

    Restart();
    const TsSdkTracker& again = Started();
    ASSERT_EQ(again.Trackings().size(), TsSdkTracker::MaxQueuedTrackings) << "the oldest went as the queue filled";
    // The queue was already full, so each of the three additions pushed out one old record: r0 to
    // r2 are gone.
    EXPECT_EQ(again.Trackings().front(), "shared:game_features:1:r3");
    EXPECT_EQ(again.Trackings().back(), "shared:game_features:1:r5002");
    // The counter counts records added, and those dropped at the cap are not taken off it.
    EXPECT_EQ(again.TrackingCounter(), static_cast<std::int32_t>(TsSdkTracker::MaxQueuedTrackings) + 3);
}

// The process dies between the batches of a session, in the middle of one, or after the next
// start's fold: the queue reads back whole, no record twice, and a line cut short costs itself.
TEST_F(TsSdkTrackerTest, TheQueueReadsBackWholeAfterAKillBetweenItsPieces) {
    struct Case {
        const char* name;
        const char* torn;  // what a kill left of the batch being written
        bool foldLanded;   // the next start's fold reached the disk before a second kill
    };
    const std::vector<Case> cases{
        {"between batches, fold lost", "", false},
        {"between batches, fold landed", "", true},
        {"in a batch, fold lost", R"({"a":["shared:game_features:1:lost"],"t)", false},
        {"in a batch, fold landed", R"({"a":["shared:game_features:1:lost"],"t)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        // Queue file and journal go together, since a journal left by the previous case would be
        // replayed onto this one's queue.
        Engine::Files::DeleteDirectoryRecursive(TsSdkTracker::QueuePath().parent_path());
        // Records 0 and 1 go into the queue file itself; the two batches that follow leave 2 to 4
        // as changes in the journal. Reading back r0 to r4 therefore needs both pieces.
        Started().UpdateInPendingTracking(Records(0, 2));
        Engine::SaveWriter::Start(std::chrono::hours(1));
        TsSdkTracker::Instance()->UpdateInPendingTracking(Records(2, 2));
        ASSERT_TRUE(Engine::SaveWriter::Flush());
        TsSdkTracker::Instance()->UpdateInPendingTracking(Records(4, 1));
        ASSERT_TRUE(Engine::SaveWriter::Flush());
        Engine::SaveWriter::Stop();
        ASSERT_TRUE(Engine::Files::AppendText(TsSdkTracker::JournalPath(1), c.torn));

        // The next start folds in the writer's batch; a kill may come before it lands.
        Restart();
        // A fresh capture keeps the error of an earlier case from satisfying the check below.
        log.emplace();
        Engine::SaveWriter::Start(std::chrono::hours(1));
        EXPECT_EQ(TrackText::Join(Started().Trackings(), '^'), Records(0, 5));
        // The error is expected exactly when a torn line was left behind; an intact journal must
        // be read without one.
        EXPECT_EQ(log->Contains("could not be read (a write cut short); left out", Engine::LogLevel::Error),
                  *c.torn != '\0');
        TsSdkTracker::Instance()->UpdateInPendingTracking(Records(5, 1));
        // The fold's batch (the queue and the journal it holds) stops before its first step.
        if (!c.foldLanded) Engine::Files::SetCommitStopForTesting(0);
        Engine::SaveWriter::Stop();
        Engine::Files::SetCommitStopForTesting(std::nullopt);

        Restart();
        const TsSdkTracker& last = Started();
        // Both outcomes must read the same. If the fold was lost, the old pieces still have to
        // give all the records; if it landed, the journal must not be applied a second time. The
        // counter of 6 would show a double replay.
        EXPECT_EQ(TrackText::Join(last.Trackings(), '^'), Records(0, 6));
        EXPECT_EQ(last.TrackingCounter(), 6);
    }
}

TEST_F(TsSdkTrackerTest, RepliesConfirmRecordsAsTheirCountSays) {
    struct Case {
        const char* name;
        HttpResponse reply;
        size_t left;
    };
    // The reply has to be a plain success for the tracker command with its data present; the
    // bodies sent with 500 and 302 are valid and still confirm nothing. A count of 20 leaves 30 of
    // the 50. A count of 0 empties the queue, and so does one larger than the queue.
    const std::vector<Case> cases{
        {"twenty taken", HttpResponse::Ok(Confirm(20)), 30},
        {"none taken empties", HttpResponse::Ok(Confirm(0)), 0},
        {"all taken", HttpResponse::Ok(Confirm(50)), 0},
        {"more than queued", HttpResponse::Ok(Confirm(70)), 0},
        {"failure flag", HttpResponse::Ok(R"({"s":false,"a":"sync","c":"tracker","d":{"sc":20}})"), 50},
        {"another command", HttpResponse::Ok(R"({"s":true,"a":"sync","c":"leaderboard","d":{"sc":20}})"), 50},
        {"no data", HttpResponse::Ok(R"({"s":true,"a":"sync","c":"tracker"})"), 50},
        {"not json", HttpResponse::Ok("<html>"), 50},
        {"server error", HttpResponse::Status(500, Confirm(20)), 50},
        {"a redirect", HttpResponse::Status(302, Confirm(20)), 50},
        {"no connection", HttpResponse::ConnectionFailure("refused"), 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        TsSdkTracker::SetEndpoint("https://track.example.test");
        Engine::Files::DeleteFile(TsSdkTracker::QueuePath());
        TsSdkTracker& tracker = Started();
        tracker.UpdateInPendingTracking(Records(0, 50));
        RunToFirstTick();
        ASSERT_EQ(http->Waiting(), 1u);
        EXPECT_TRUE(http->AnswerNext(c.reply));
        // The answer is handled on the next engine step, so the queue can be checked only after
        // this one.
        Engine::Step(0.01);
        EXPECT_FALSE(tracker.RequestInProgress());
        ASSERT_EQ(tracker.Trackings().size(), c.left);
        if (c.left == 30) {
            // Confirmed records leave from the front, so with r0 to r19 gone the queue begins at
            // r20.
            EXPECT_EQ(tracker.Trackings().front(), "shared:game_features:1:r20");
        }
        if (c.left != 50) {
            // A confirmation sets the counter to the number of records left, and the file is
            // rewritten to match, so a restart does not send the confirmed ones again.
            EXPECT_EQ(tracker.TrackingCounter(), static_cast<std::int32_t>(c.left));
            ASSERT_TRUE(StoredQueue());
            EXPECT_EQ(TrackText::SplitDropEmpty(StoredQueue()->td, '^').size(), c.left);
        }
    }
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: TsSdkTracker HandleResponse error: ", Engine::LogLevel::Error));
}

TEST_F(TsSdkTrackerTest, TheBatchCarriesTheIdentityAndAtMostTwentyRecords) {
    // The first eight parts reappear in the request in this order except the last two, which go
    // out as cohort 40 and utco 330. The ninth, the sampling fraction, is not sent.
    SdkManager::Instance()->ApplyInitRecord("12|3|user-1|Orvyn|77|IN|40|330|5");
    TsSdkTracker& tracker = Started();
    tracker.UpdateInPendingTracking(Records(0, 25));
    RunToFirstTick();
    ASSERT_EQ(http->Requests().size(), 1u);
    const Platform::HttpRequest& sent = http->Requests()[0];
    EXPECT_EQ(sent.url, "https://track.example.test/track/rest");
    // Redirects are not followed, so the records do not travel on to an address other than the
    // configured one.
    EXPECT_FALSE(sent.followRedirects);
    std::string data = sent.body.substr(sent.body.find("data=") + 5);
    // Form decoding of what the encoder wrote: '+' for blanks, %XX for the rest.
    std::string decoded;
    for (size_t i = 0; i < data.size(); ++i) {
        if (data[i] == '%') {
            decoded += static_cast<char>(std::stoi(data.substr(i + 1, 2), nullptr, 16));
            // The two hex digits are skipped here and the loop's own step passes the '%'.
            i += 2;
        } else {
            decoded += data[i] == '+' ? ' ' : data[i];
        }
    }
    const std::string expectedTd = Records(0, 20);
    // The body is compared as text and not as parsed JSON, so the order of the keys and the
    // numbers written as strings are fixed as well. Of the 25 queued records, 20 are in it.
    EXPECT_EQ(decoded, R"({"a":"sync","c":"tracker","d":{"gid":"12","cli":"3","rid":"user-1","co":"Orvyn","b":"77",)"
                       R"("coc":"IN","cohort":"40","utco":"330","td":")" +
                           expectedTd + R"("}})");
}

TEST_F(TsSdkTrackerTest, UploadsWaitThirtySecondsFromTheLastOneAndNeverOverlap) {
    TsSdkTracker& tracker = Started();
    tracker.UpdateInPendingTracking(Records(0, 50));
    for (int i = 0; i < 11; ++i) Engine::Step(1.0);
    EXPECT_EQ(http->Requests().size(), 0u) << "the first tick at 10 s comes before 30 s of run time";
    for (int i = 0; i < 30; ++i) Engine::Step(1.0);
    ASSERT_EQ(http->Requests().size(), 1u);
    // A direct call follows the same rule as the tick: while a request is open, no second one
    // starts.
    tracker.SyncPendingTracking();  // while the first is under way
    EXPECT_EQ(http->Requests().size(), 1u);
    http->AnswerNext(HttpResponse::Ok(R"({"s":false})"));
    Engine::Step(0.01);
    // The tick 30 s after the failed one finds less than 30 s since it ended; the next sends.
    for (int i = 0; i < 30; ++i) Engine::Step(1.0);
    EXPECT_EQ(http->Requests().size(), 1u);
    for (int i = 0; i < 30; ++i) Engine::Step(1.0);
    EXPECT_EQ(http->Requests().size(), 2u);
}

TEST_F(TsSdkTrackerTest, TheQueueSurvivesRestartsAndAWriteCutShort) {
    TsSdkTracker::Instance()->UpdateInPendingTracking(Records(0, 3));
    EXPECT_FALSE(Engine::Files::Exists(TsSdkTracker::QueuePath())) << "before Initialise records are dropped";

    Started().UpdateInPendingTracking(Records(0, 3));
    // The process dies while the next record is written: the file keeps the last whole queue.
    Engine::Files::SetWriteFaultForTesting(10);
    TsSdkTracker::Instance()->UpdateInPendingTracking(Records(3, 1));
    Engine::Files::SetWriteFaultForTesting(std::nullopt);
    // Memory holds four records and the disk three; the restart below shows that only the fourth
    // is lost and the older file is still whole.
    EXPECT_EQ(TsSdkTracker::Instance()->Trackings().size(), 4u) << "a failed write keeps the queue in memory";
    EXPECT_TRUE(log->Contains("SaveData: the queue could not be written", Engine::LogLevel::Error));

    Restart();
    TsSdkTracker& again = Started();
    ASSERT_EQ(again.Trackings().size(), 3u);
    EXPECT_EQ(again.Trackings()[2], "shared:game_features:1:r2");
    EXPECT_EQ(again.TrackingCounter(), 3);

    // Empty parts between records are no records.
    FreshProcess();
    ASSERT_TRUE(Engine::Files::WriteAllText(TsSdkTracker::QueuePath(), R"({"td":"a^^b^","tc":9})"));
    TsSdkTracker& loaded = Started();
    EXPECT_EQ(loaded.Trackings(), (std::vector<std::string>{"a", "b"}));
    // The counter is taken from the file as it stands and not worked out from the two records that
    // were read.
    EXPECT_EQ(loaded.TrackingCounter(), 9);
}

TEST_F(TsSdkTrackerTest, AnUnreadableQueueFileIsKeptAsideAndTheQueueStartsEmpty) {
    Engine::Files::CreateDirectories(TsSdkTracker::QueuePath().parent_path());
    // The text ends in the middle of its JSON. The records inside are not salvaged, but the file
    // stays under another name instead of being overwritten by the next save.
    ASSERT_TRUE(Engine::Files::WriteAllText(TsSdkTracker::QueuePath(), R"({"td":"a^b","tc")"));
    TsSdkTracker& tracker = Started();
    EXPECT_TRUE(tracker.Trackings().empty());
    const auto kept = Engine::Files::ListFiles(TsSdkTracker::QueuePath().parent_path(), "*.corrupt");
    EXPECT_EQ(kept.size(), 1u);
}

TEST_F(TsSdkTrackerTest, TheQueueIsCappedByDroppingTheOldest) {
    TsSdkTracker& tracker = Started();
    tracker.UpdateInPendingTracking(Records(0, static_cast<int>(TsSdkTracker::MaxQueuedTrackings)));
    // The first call fills the queue to exactly its limit and drops nothing; these three records
    // push out r0 to r2 in one go, which is why the warning names 3.
    tracker.UpdateInPendingTracking(Records(5000, 3));
    ASSERT_EQ(tracker.Trackings().size(), TsSdkTracker::MaxQueuedTrackings);
    EXPECT_EQ(tracker.Trackings().front(), "shared:game_features:1:r3");
    EXPECT_EQ(tracker.Trackings().back(), "shared:game_features:1:r5002");
    EXPECT_TRUE(log->Contains("dropped the 3 oldest", Engine::LogLevel::Warning));
}

TEST_F(TsSdkTrackerTest, RecordsGoOnlyToTheConfiguredEndpointAndOnlyItsReplyConfirms) {
    TsSdkTracker::SetEndpoint("http://tracker.example.test");
    TsSdkTracker& tracker = Started();
    tracker.UpdateInPendingTracking(Records(0, 5));
    RunToFirstTick();
    // A plain http address on another host is refused before any request is made, and the records
    // stay queued until the endpoint is changed.
    EXPECT_EQ(http->Requests().size(), 0u);
    EXPECT_TRUE(log->Contains("is neither https nor this machine", Engine::LogLevel::Error));

    // The endpoint changed while the request travelled: the old server's word confirms nothing.
    TsSdkTracker::SetEndpoint("https://track.example.test");
    // Sixty seconds cover two ticks, so a request is under way whichever of them sends it.
    for (int i = 0; i < 60; ++i) Engine::Step(1.0);
    ASSERT_EQ(http->Waiting(), 1u);
    // The change has to come before the answer: the reply would confirm all five records, and they
    // stay because it answers for the earlier endpoint.
    TsSdkTracker::SetEndpoint("https://other.example.test");
    http->AnswerNext(HttpResponse::Ok(Confirm(5)));
    Engine::Step(0.01);
    EXPECT_EQ(tracker.Trackings().size(), 5u);
}

TEST_F(TsSdkTrackerTest, FractionsTableParsesLenientlyAndTheLaterEntryWins) {
    TsSdkTracker& tracker = Started();
    // The second "a" replaces 10 with 30, "x" reads as 0 and "2.0" as 2. An entry with two equals
    // signs, an empty one and one without a name are left out. Since b and c both look up as 0,
    // the log line is what shows that b was stored and c was not.
    tracker.SetTrackingFractions("a=10:b=x::c=1=2:a=30:d=2.0:=5");
    EXPECT_EQ(tracker.GetTrackingFractionForName("a"), 30);
    EXPECT_EQ(tracker.GetTrackingFractionForName("b"), 0);
    EXPECT_EQ(tracker.GetTrackingFractionForName("c"), 0);
    EXPECT_EQ(tracker.GetTrackingFractionForName("d"), 2);
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: TsSdkTracker: Tracking fractions: a=30, b=0, d=2"));
    tracker.SetTrackingFractions("e=1");
    EXPECT_EQ(tracker.GetTrackingFractionForName("a"), 0) << "a new table replaces the old one";
}

// The loopback backend takes the batch the way the service would.
TEST_F(TsSdkTrackerTest, SyncsWithTheLoopbackBackend) {
    Platform::LocalBackend backend(TestSourceFolders::Assets());
    ASSERT_TRUE(backend.Start());
    Platform::Services::SetHttp(std::make_shared<Platform::NetworkHttpClient>());
    // The backend runs on this machine, which the endpoint check accepts without https.
    TsSdkTracker::SetEndpoint(backend.BaseUrl());
    TsSdkTracker& tracker = Started();
    tracker.UpdateInPendingTracking(Records(0, 25));
    RunToFirstTick();
    // The reply comes over a real connection, so the wait is bounded by real time. At most about
    // 5000 steps of a millisecond add 5 s of engine time, which stays short of the tick at 70 s
    // and keeps a second batch from leaving.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tracker.RequestInProgress() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Engine::Step(0.001);
    }
    ASSERT_FALSE(tracker.RequestInProgress());
    EXPECT_EQ(backend.TrackedRecords(), TrackText::SplitDropEmpty(Records(0, 20), '^'));
    // The backend received the first twenty records in order, and exactly the other five remain,
    // both in memory and in the file.
    EXPECT_EQ(tracker.Trackings(), TrackText::SplitDropEmpty(Records(20, 5), '^'));
    ASSERT_TRUE(StoredQueue());
    EXPECT_EQ(StoredQueue()->td, Records(20, 5));
    // The network client is released while the backend it talks to still exists, since the backend
    // ends with this test's scope.
    Platform::Services::SetHttp(nullptr);
}

}  // namespace
