#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "platform/http/local_backend.h"
#include "platform/http/loopback_backend_fixture.h"
#include "platform/http/raw_connection.h"
#include "support/idle_flood.h"

namespace {

using Platform::LocalBackend;
using Clock = std::chrono::steady_clock;
using PlatformTest::RawConnection;
using PlatformTest::StatusOf;

class LocalBackendLimitsTest : public PlatformTest::LoopbackBackendTest {
protected:
    std::string Batch(int first, int count) const {
        std::string td;
        for (int i = first; i < first + count; ++i) {
            if (!td.empty()) td += '^';
            td += "shared:event:" + std::to_string(i) + ":" + std::string(200, 'x');
        }
        return nlohmann::json{{"a", "sync"}, {"c", "tracker"}, {"d", {{"td", td}}}}.dump();
    }
    size_t KeptBytes() const {
        size_t bytes = 0;
        for (const std::string& record : backend.TrackedRecords()) bytes += record.size();
        return bytes;
    }
};

TEST_F(LocalBackendLimitsTest, KeepsOnlyTheNewestTrackerRecordsHoweverManyArePosted) {
    Engine::LogCapture log;
    httplib::Client client("127.0.0.1", backend.Port());
    constexpr int kPerPost = 20;
    constexpr int kTotal = 10000;
    size_t keptAfterFirstFill = 0;
    for (int first = 0; first < kTotal; first += kPerPost) {
        const httplib::Result reply =
            client.Post(LocalBackend::kTrackPath, httplib::Params{{"data", Batch(first, kPerPost)}});
        ASSERT_TRUE(reply) << first;
        ASSERT_EQ(reply->status, 200) << first;
        ASSERT_EQ(nlohmann::json::parse(reply->body)["d"]["sc"], kPerPost);
        if (first + kPerPost == 2 * static_cast<int>(LocalBackend::kKeptTrackRecords)) keptAfterFirstFill = KeptBytes();
    }
    const std::vector<std::string> kept = backend.TrackedRecords();
    ASSERT_EQ(kept.size(), LocalBackend::kKeptTrackRecords);
    const int oldestKept = kTotal - static_cast<int>(LocalBackend::kKeptTrackRecords);
    EXPECT_TRUE(kept.front().starts_with("shared:event:" + std::to_string(oldestKept) + ":"));
    EXPECT_TRUE(kept.back().starts_with("shared:event:" + std::to_string(kTotal - 1) + ":"));
    // Flat: 8,000 more records later the backend holds what it held at the bound.
    EXPECT_GT(keptAfterFirstFill, 0u);
    EXPECT_EQ(KeptBytes(), keptAfterFirstFill);
    size_t dropLines = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("tracker records kept") != std::string::npos) ++dropLines;
    EXPECT_EQ(dropLines, 1u);
}

TEST_F(LocalBackendLimitsTest, RefusesAHugeBodyFromItsHeadersOnEveryRoute) {
    Engine::LogCapture log;
    const std::string hundredMegabytes = std::to_string(100 * 1024 * 1024);
    struct Case {
        const char* method;
        const char* path;
        std::string lengthHeader;
        int status;
    };
    const Case cases[] = {
        {"GET", LocalBackend::kTimePath, "Content-Length: " + hundredMegabytes, 413},
        {"POST", LocalBackend::kTrackPath, "Content-Length: " + hundredMegabytes, 413},
        {"GET", "/no-such-route", "Content-Length: " + hundredMegabytes, 413},
        {"POST", LocalBackend::kTrackPath, "Content-Length: 99999999999999999999999", 413},
        {"POST", LocalBackend::kTrackPath, "Transfer-Encoding: chunked", 411},
        {"POST", LocalBackend::kTrackPath, "Content-Length: 12abc", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.lengthHeader);
        // Only the headers, the connection left open: a server that waited for the body would
        // answer after its read time-out at the earliest, and only once it had taken the body in.
        const auto start = Clock::now();
        const PlatformTest::RawExchange exchange = PlatformTest::Exchange(
            backend.Port(),
            std::string(c.method) + " " + c.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + c.lengthHeader + "\r\n\r\n",
            std::chrono::milliseconds(1500), PlatformTest::AfterSending::KeepOpen);
        ASSERT_TRUE(exchange.connected);
        ASSERT_TRUE(exchange.sent);
        EXPECT_EQ(StatusOf(exchange.reply), c.status) << exchange.reply;
        EXPECT_TRUE(exchange.closedByServer);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(LocalBackend::kReadTimeoutSeconds));
    }
    EXPECT_TRUE(log.Contains("refused a request body", Engine::LogLevel::Warning));

    // A client that sends the 100 MB anyway is answered and cut off long before the end.
    {
        RawConnection connection(backend.Port());
        ASSERT_TRUE(connection.Connected());
        ASSERT_TRUE(
            connection.Send("POST /track/rest HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                            "application/x-www-form-urlencoded\r\nContent-Length: " +
                            hundredMegabytes + "\r\n\r\n"));
        const std::string chunk(1024 * 1024, 'a');
        size_t sent = 0;
        while (sent < 100u * 1024 * 1024 && connection.Send(chunk)) sent += chunk.size();
        EXPECT_LT(sent, 100u * 1024 * 1024);
        EXPECT_EQ(StatusOf(connection.ReadUntilClosed(std::chrono::milliseconds(1500))), 413);
    }
    EXPECT_TRUE(backend.TrackedRecords().empty());

    // The limit leaves the game's own requests alone.
    httplib::Client client("127.0.0.1", backend.Port());
    const httplib::Result time = client.Get(LocalBackend::kTimePath);
    ASSERT_TRUE(time);
    EXPECT_EQ(time->status, 200);
    const httplib::Result track = client.Post(LocalBackend::kTrackPath, httplib::Params{{"data", Batch(0, 20)}});
    ASSERT_TRUE(track);
    EXPECT_EQ(track->status, 200);
}

TEST_F(LocalBackendLimitsTest, SlowClientsDoNotDelayTheGamesTimeRequest) {
    constexpr int kSlowClients = 16;
    const auto slowStart = Clock::now();
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        slow.push_back(std::make_unique<RawConnection>(backend.Port()));
        ASSERT_TRUE(slow.back()->Connected());
        ASSERT_TRUE(slow.back()->Send("GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "));
    }
    // Each sends one more header byte well within the read time-out, so none is cut off for
    // silence.
    std::atomic<bool> feeding{true};
    std::thread feeder([&] {
        while (feeding) {
            for (auto& connection : slow) connection->Send("z");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    // Stops the feeder on every way out of the test, a failed assertion included.
    auto stopFeeding = [&] {
        feeding = false;
        if (feeder.joinable()) feeder.join();
    };
    struct Finally {
        std::function<void()> run;
        ~Finally() { run(); }
    } finally{stopFeeding};
    std::this_thread::sleep_for(std::chrono::milliseconds(400));

    httplib::Client game("127.0.0.1", backend.Port());
    game.set_read_timeout(5, 0);
    const auto start = Clock::now();
    const httplib::Result reply = game.Get(LocalBackend::kTimePath);
    const auto took = Clock::now() - start;
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_NE(reply->body.find("unixTimeSeconds"), std::string::npos);
    // A served request takes milliseconds; queued behind the slow clients it would wait
    // for as long as they keep sending.
    EXPECT_LT(took, std::chrono::milliseconds(1500));

    // Still sending their headers when the whole request should have arrived: cut off.
    std::this_thread::sleep_until(slowStart + std::chrono::seconds(LocalBackend::kRequestSeconds + 1));
    stopFeeding();
    for (size_t i = 0; i < slow.size(); ++i) {
        slow[i]->ReadUntilClosed(std::chrono::seconds(1));
        EXPECT_TRUE(slow[i]->ClosedByServer()) << "slow client " << i;
    }

    // A client that stops sending loses its connection after the read time-out.
    const auto silentStart = Clock::now();
    RawConnection silent(backend.Port());
    ASSERT_TRUE(silent.Send("GET /time HTTP/1.1\r\n"));
    silent.ReadUntilClosed(std::chrono::seconds(LocalBackend::kReadTimeoutSeconds + 3));
    EXPECT_TRUE(silent.ClosedByServer());
    EXPECT_LT(Clock::now() - silentStart, std::chrono::seconds(LocalBackend::kReadTimeoutSeconds + 2));
}

// Ten thousand connections that never send a byte, each one closed by the server opened
// again at once: the game's requests are still answered at once, each time.
TEST_F(LocalBackendLimitsTest, AFloodOfIdleConnectionsLeavesTheGamesRequestsAnswered) {
    const size_t count = IdleFlood::Fitting(10000);
    if (count < 10000) std::cout << "the flood is " << count << " connections, what this process may hold\n";
    ASSERT_GT(count, 2 * LocalBackend::kMaxWaitingConnections);
    Engine::LogCapture log;
    IdleFlood flood(backend.Port(), count);
    ASSERT_TRUE(flood.WaitOpened(count, std::chrono::seconds(60))) << flood.Opened();
    for (int round = 0; round < 5; ++round) {
        httplib::Client game("127.0.0.1", backend.Port());
        game.set_connection_timeout(10, 0);
        game.set_read_timeout(10, 0);
        const auto start = Clock::now();
        const httplib::Result reply = game.Get(LocalBackend::kTimePath);
        const auto took = Clock::now() - start;
        ASSERT_TRUE(reply) << "round " << round << ": " << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200);
        EXPECT_NE(reply->body.find("unixTimeSeconds"), std::string::npos);
        // Milliseconds when served; behind the flood it waits for the whole of it.
        EXPECT_LT(took, std::chrono::milliseconds(2000)) << "round " << round;
    }
    // The server keeps within its bound by closing the idle ones, which the flood opens again.
    EXPECT_TRUE(flood.WaitOpened(count + count / 2, std::chrono::seconds(60))) << flood.Opened();
    EXPECT_TRUE(log.Contains("connections wait for a request", Engine::LogLevel::Warning));
}

TEST(LoopbackHostHeader, AcceptsAHostAndAnOptionalPortOnly) {
    struct Case {
        const char* host;
        bool accepted;
    };
    const Case cases[] = {
        {"127.0.0.1", true},
        {"127.0.0.1:8080", true},
        {"localhost", true},
        {"LocalHost.:1", true},
        {"127.1.2.3:65535", true},
        {"[::1]", true},
        {"[::1]:443", true},
        {"127.0.0.1:80@evil.com", false},
        {"127.0.0.1@evil.com", false},
        {"evil.com@127.0.0.1", false},
        {"localhost:80@evil.com:80", false},
        {"127.0.0.1:80:80", false},
        {"127.0.0.1:", false},
        {"127.0.0.1:0", false},
        {"127.0.0.1:65536", false},
        {"127.0.0.1:0000080", false},
        {"127.0.0.1:-80", false},
        {"127.0.0.1:+80", false},
        {"127.0.0.1:80 ", false},
        {"127.0.0.1 :80", false},
        {"127.0.0.1/evil.com", false},
        {"127.0.0.1:80/evil.com", false},
        {"127.0.0.1#evil.com", false},
        {"127.0.0.1?x", false},
        {"127.0.0.1%2f", false},
        {"localhost..", false},
        {"::1", false},
        {"[::1]:80@evil.com", false},
        {"[::1]evil.com", false},
        {"[::1]:", false},
        {"[0:0:0:0:0:0:0:1]", false},
        {"[127.0.0.1]", false},
        {"evil.com", false},
        {"127.0.0.1.evil.com", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::IsLoopbackHostHeader(c.host), c.accepted) << '"' << c.host << '"';
}

}  // namespace
