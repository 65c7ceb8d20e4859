#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "platform/http/local_backend.h"
#include "platform/http/loopback_backend_fixture.h"
#include "platform/http/raw_connection.h"

namespace {

using Platform::LocalBackend;
using PlatformTest::RawConnection;
using PlatformTest::StatusOf;

class BoundedServerWireTest : public PlatformTest::LoopbackBackendTest {
protected:
    // The bytes on a connection of their own, its sending side then shut: what came back
    // until the server closed.
    std::string Exchange(const std::string& bytes) {
        const PlatformTest::RawExchange exchange =
            PlatformTest::Exchange(backend.Port(), bytes, std::chrono::seconds(3));
        EXPECT_TRUE(exchange.connected);
        EXPECT_TRUE(exchange.closedByServer);
        return exchange.reply;
    }
};

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(BoundedServerWireTest, AMalformedHeadIsRefusedWithItsStatusAndTheConnectionEnds) {
    const std::string host = "Host: 127.0.0.1\r\n";
    std::string manyFields;
    for (int i = 0; i < 101; ++i) manyFields += "X-" + std::to_string(i) + ": y\r\n";
    struct Case {
        const char* what;
        std::string request;
        int status;  // 0: closed without a reply
    };
    const Case cases[] = {
        {"well formed", "GET /time HTTP/1.1\r\n" + host + "\r\n", 200},
        {"bare line feeds", "GET /time HTTP/1.1\n" + std::string("Host: 127.0.0.1\n\n"), 200},
        {"two blanks", "GET  /time HTTP/1.1\r\n" + host + "\r\n", 400},
        {"no version", "GET /time\r\n" + host + "\r\n", 400},
        {"another version", "GET /time HTTP/2.0\r\n" + host + "\r\n", 505},
        {"method no token", "G(T /time HTTP/1.1\r\n" + host + "\r\n", 400},
        {"target no path", "GET time HTTP/1.1\r\n" + host + "\r\n", 400},
        {"absolute target", "GET http://127.0.0.1/time HTTP/1.1\r\n" + host + "\r\n", 400},
        {"broken escape", "GET /ti%zme HTTP/1.1\r\n" + host + "\r\n", 400},
        {"escape cut short", "GET /time% HTTP/1.1\r\n" + host + "\r\n", 400},
        {"non-ASCII target", "GET /t\xc3\xa9 HTTP/1.1\r\n" + host + "\r\n", 400},
        {"folded field", "GET /time HTTP/1.1\r\n" + host + "X-A: b\r\n c\r\n\r\n", 400},
        {"blank in name", "GET /time HTTP/1.1\r\n" + host + "X A: b\r\n\r\n", 400},
        {"blank before colon", "GET /time HTTP/1.1\r\n" + host + "X-A : b\r\n\r\n", 400},
        {"no colon", "GET /time HTTP/1.1\r\n" + host + "X-A\r\n\r\n", 400},
        {"control byte in value", "GET /time HTTP/1.1\r\n" + host + "X-A: b\x01\r\n\r\n", 400},
        {"two hosts, ours first", "GET /time HTTP/1.1\r\n" + host + "Host: attacker.example\r\n\r\n", 400},
        {"two hosts, ours twice", "GET /time HTTP/1.1\r\n" + host + "host: 127.0.0.1\r\n\r\n", 400},
        {"two hosts apart", "GET /time HTTP/1.1\r\n" + host + "X-A: b\r\nHOST: localhost\r\n\r\n", 400},
        {"too many fields", "GET /time HTTP/1.1\r\n" + host + manyFields + "\r\n", 431},
        {"two lengths", "POST /track/rest HTTP/1.1\r\n" + host + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab",
         400},
        {"head cut short", "GET /time HTTP/1.1\r\n" + host, 0},
        {"body cut short", "POST /track/rest HTTP/1.1\r\n" + host + "Content-Length: 50\r\n\r\ndata=", 0},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string reply = Exchange(c.request);
        EXPECT_EQ(StatusOf(reply), c.status) << reply;
        if (c.status != 200) {
            EXPECT_EQ(reply.find("unixTimeSeconds"), std::string::npos);
        }
    }
    EXPECT_TRUE(log.Contains("refused a request: a folded header line", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("refused a request: more than one Host field", Engine::LogLevel::Warning));
    // Still serving.
    EXPECT_EQ(StatusOf(Exchange("GET /time HTTP/1.1\r\n" + host + "\r\n")), 200);
}

TEST_F(BoundedServerWireTest, HeadersOverTheLimitAreRefusedBeforeTheyAllArrive) {
    RawConnection connection(backend.Port());
    ASSERT_TRUE(connection.Connected());
    const std::string start = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Big: ";
    ASSERT_TRUE(connection.Send(start + std::string(LocalBackend::kMaxHeaderBytes, 'a')));
    // Never ended: the server must not wait for the end of a head it would refuse anyway.
    const std::string reply = connection.ReadUntilClosed(std::chrono::seconds(1));
    EXPECT_EQ(StatusOf(reply), 431) << reply.substr(0, 80);
    EXPECT_TRUE(connection.ClosedByServer());
}

TEST_F(BoundedServerWireTest, BodiesAreReadByTheirLengthSoTheyNeverPassForTheNextRequest) {
    // A GET's body and a POST's that holds a request of its own: each is read as body, so the
    // three requests on the connection get three replies, and the smuggled one none.
    const std::string hidden = "GET /no-such-route HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::string request =
        "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 3\r\n\r\nabc"
        "POST /track/rest HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
        std::to_string(hidden.size()) + "\r\n\r\n" + hidden +
        "HEAD /connectivity HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    const std::string replies = Exchange(request);
    EXPECT_EQ(Count(replies, "HTTP/1.1 200 OK"), 2u) << replies;
    EXPECT_EQ(Count(replies, "HTTP/1.1 400 "), 1u) << replies;  // the POST is no tracker payload
    EXPECT_EQ(Count(replies, "HTTP/1.1 404 "), 0u) << replies;
    // The HEAD reply names the length of the body it leaves out, and ends the stream.
    EXPECT_TRUE(replies.ends_with("Content-Length: 2\r\nConnection: close\r\n\r\n")) << replies;
}

}  // namespace
