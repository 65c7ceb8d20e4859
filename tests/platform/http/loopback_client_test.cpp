/*
 * Runs the network HTTP client against a small socket server that plays back prepared bytes, so
 * that malformed, truncated and oversized replies can be produced exactly. The tests give the
 * server one reply per expected connection, send through the client, wait for the operation and
 * compare the response and, where it matters, the raw request text. The server works on a thread
 * of its own and hands back the requests it read under a mutex. Its destructor waits for that
 * thread, so a reply that no connection collects costs a timed wait.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "platform/http/http_test_support.h"
#include "platform/http/network_http_client.h"
#include "support/engine_fixture.h"

namespace {

using Platform::HttpOutcome;
using Platform::HttpRequest;
using Platform::HttpResponse;

// A server that answers each connection, in turn, with the next canned bytes as written,
// whatever was asked, and keeps the requests it read.
class CannedServer {
public:
    // The port is left at 0 for the system to pick a free one, which getsockname reads back. The
    // socket already listens before the thread starts, so a client may connect as soon as the
    // constructor returns, even if Serve has not reached accept yet.
    explicit CannedServer(std::vector<std::string> replies) : replies_(std::move(replies)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The join comes before the close because Serve still polls and accepts on the listener. It
    // returns once all replies are used or a wait for a connection runs out.
    ~CannedServer() {
        thread_.join();
        ::close(listener_);
    }

    std::string Url(const std::string& path = "/x") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns a copy, so the caller can look at it without the lock while the thread may still be
    // adding.
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        for (const std::string& reply : replies_) {
            pollfd wait{listener_, POLLIN, 0};
            // The limit of 5 seconds keeps the destructor's join from hanging when a test makes
            // fewer connections than there are replies.
            if (::poll(&wait, 1, 5000) <= 0) return;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request = ReadRequest(client);
            {
                // Stored before the reply goes out, so a test that has received the reply is sure
                // to find its request in the list.
                std::lock_guard lock(mutex_);
                requests_.push_back(std::move(request));
            }
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::shutdown(client, SHUT_WR);
            // Drained until the client closes, so the close is never a reset that could
            // discard the reply.
            char sink[1024];
            pollfd done{client, POLLIN, 0};
            // Each wait is limited to 2 seconds, so a client that keeps its side open without
            // sending cannot hold up the next reply.
            while (::poll(&done, 1, 2000) > 0 && ::recv(client, sink, sizeof sink, 0) > 0) {
            }
            ::close(client);
        }
    }
    // The head and as much body as its Content-Length says.
    static std::string ReadRequest(int fd) {
        std::string in;
        char buffer[4096];
        // The total size is unknown until the blank line after the head has arrived; npos keeps
        // the loop reading until then.
        size_t wanted = std::string::npos;
        while (in.size() < wanted) {
            pollfd wait{fd, POLLIN, 0};
            // A client that goes quiet or closes early ends the read, and whatever has arrived by
            // then is kept as the request.
            if (::poll(&wait, 1, 2000) <= 0) break;
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            in.append(buffer, static_cast<size_t>(got));
            const size_t headEnd = in.find("\r\n\r\n");
            if (wanted == std::string::npos && headEnd != std::string::npos) {
                const size_t at = in.find("Content-Length: ");
                // With the blank line at offset 100 and "Content-Length: 3", the request is
                // complete at 100 + 4 + 3 = 107 bytes. The 16 skips the header name, colon and
                // space. Without the header, find gives npos, which is not below headEnd, so the
                // body counts as empty; a match inside the body is ignored the same way.
                wanted = headEnd + 4 + (at < headEnd ? std::stoul(in.substr(at + 16)) : 0);
            }
        }
        return in;
    }

    // Only read once the thread runs, so it needs no lock, unlike requests_.
    std::vector<std::string> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
};

class LoopbackClientTest : public EngineTest {
protected:
    Platform::NetworkHttpClient client;

    // A failed wait is recorded without ending the test, because a function that returns a value
    // cannot use the ASSERT macros.
    HttpResponse Run(HttpRequest request) {
        auto operation = client.Send(std::move(request));
        EXPECT_TRUE(PlatformTest::Await(operation));
        return operation->Response();
    }
};

TEST_F(LoopbackClientTest, ReadsWhatAReplySaysAndRefusesWhatItCannotRead) {
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    struct Case {
        const char* what;
        std::string reply;
        HttpOutcome outcome;
        std::string body;  // Success: the body; otherwise a part of the error
    };
    // The server shuts its sending side after each reply, and that is what ends a body without a
    // length. The same close is an error when a length was promised: "half" brings 4 of 10 bytes.
    const std::vector<Case> cases = {
        {"length", ok + "Content-Length: 5\r\nDate: Sun, 20 Dec 2026 05:10:00 GMT\r\n\r\nhello", HttpOutcome::Success,
         "hello"},
        {"bytes past the length", ok + "Content-Length: 2\r\n\r\nhello", HttpOutcome::Success, "he"},
        {"body to the close", ok + "\r\nto the end", HttpOutcome::Success, "to the end"},
        {"bare line feeds", "HTTP/1.0 200 OK\nContent-Length: 1\n\nx", HttpOutcome::Success, "x"},
        {"interim reply first", "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 1\r\n\r\ny",
         HttpOutcome::Success, "y"},
        {"error status", "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 4\r\n\r\nbusy", HttpOutcome::HttpError,
         "busy"},
        {"truncated body", ok + "Content-Length: 10\r\n\r\nhalf", HttpOutcome::ConnectionError, "cut short"},
        {"truncated head", ok + "Content-Le", HttpOutcome::ConnectionError, "cut short"},
        {"nothing", "", HttpOutcome::ConnectionError, "without a reply"},
        {"chunked", ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n0\r\n\r\n", HttpOutcome::ConnectionError,
         "chunked"},
        {"no status line", "hello\r\n\r\n", HttpOutcome::ConnectionError, "unreadable"},
        {"status out of range", "HTTP/1.1 999 What\r\n\r\n", HttpOutcome::ConnectionError, "unreadable"},
        {"length not a number", ok + "Content-Length: 1x\r\n\r\n", HttpOutcome::ConnectionError, "unreadable"},
        {"two lengths", ok + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", HttpOutcome::ConnectionError,
         "unreadable"},
        {"huge head", ok + "X-Big: " + std::string(70 * 1024, 'a') + "\r\n\r\n", HttpOutcome::ConnectionError,
         "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh server for each case, destroyed at the end of the round, so no case can pick up
        // another's reply.
        CannedServer server({c.reply});
        const HttpResponse response = Run(HttpRequest::Get(server.Url(), 2));
        EXPECT_EQ(response.outcome, c.outcome) << response.error;
        if (c.outcome == HttpOutcome::ConnectionError) {
            // The status is 0 even where a good status line came first, as in the truncated body
            // after "200 OK".
            EXPECT_EQ(response.status, 0);
            EXPECT_NE(response.error.find(c.body), std::string::npos) << response.error;
        } else {
            EXPECT_EQ(response.body, c.body);
        }
    }
}

TEST_F(LoopbackClientTest, SendsOneFramedRequestAndFollowsRedirectsOnThisMachine) {
    // Two replies mean two connections: the first is closed after the redirect, and the relative
    // Location leads back to the same host and port.
    CannedServer server({"HTTP/1.1 302 Found\r\nLocation: /there?q=1\r\nContent-Length: 0\r\n\r\n",
                         "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"});
    HttpRequest post = HttpRequest::Post(server.Url("/here"), "a=1", "application/x-www-form-urlencoded", 2);
    post.headers.Add("X-Token", "t");
    const HttpResponse response = Run(post);
    EXPECT_EQ(response.outcome, HttpOutcome::Success) << response.error;
    EXPECT_EQ(response.body, "ok");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const std::string port = std::to_string(std::stoi(server.Url().substr(17)));
    EXPECT_TRUE(requests[0].starts_with("POST /here HTTP/1.1\r\n")) << requests[0];
    // Each entry carries the line breaks on both sides, so it matches a whole header line and not
    // a piece of a longer one.
    const std::vector<std::string> lines = {"\r\nHost: 127.0.0.1:" + port + "\r\n",
                                            "\r\nUser-Agent: merge-zelkin\r\n",
                                            "\r\nX-Token: t\r\n",
                                            "\r\nContent-Type: application/x-www-form-urlencoded\r\n",
                                            "\r\nContent-Length: 3\r\n",
                                            "\r\nConnection: close\r\n"};
    for (const std::string& line : lines) EXPECT_NE(requests[0].find(line), std::string::npos) << line;
    EXPECT_TRUE(requests[0].ends_with("\r\n\r\na=1"));
    // The method stays POST after the 302 instead of turning into GET.
    EXPECT_TRUE(requests[1].starts_with("POST /there?q=1 HTTP/1.1\r\n")) << requests[1];

    // A redirect not followed is the reply itself.
    CannedServer again({"HTTP/1.1 302 Found\r\nLocation: /there\r\nContent-Length: 0\r\n\r\n"});
    HttpRequest head = HttpRequest::Head(again.Url(), 2);
    head.followRedirects = false;
    const HttpResponse redirect = Run(head);
    EXPECT_EQ(redirect.status, 302);
    // The lower-case name finds the "Location" header, so the lookup ignores case.
    EXPECT_EQ(redirect.headers.Get("location"), "/there");
}

TEST_F(LoopbackClientTest, AHeaderThatWouldSplitTheRequestIsNeverSent) {
    CannedServer server({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
    HttpRequest request = HttpRequest::Get(server.Url(), 2);
    // Written out as it is, this value would end its own line and start a second header.
    request.headers.Add("X-A", "b\r\nX-Injected: 1");
    const HttpResponse refused = Run(request);
    EXPECT_EQ(refused.outcome, HttpOutcome::ConnectionError);
    EXPECT_NE(refused.error.find("header"), std::string::npos) << refused.error;
    // The server's one reply still goes to a request that is sent.
    EXPECT_TRUE(Run(HttpRequest::Get(server.Url(), 2)).Succeeded());
    // The server answers one connection only. Had the refused request reached it, the reply would
    // be gone and the second request would have failed.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].find("X-Injected"), std::string::npos);
}

TEST_F(LoopbackClientTest, WithoutTheHttpsModuleOnlyHttpsAndOtherHostsFail) {
    Platform::NetworkHttpClient bare({.defaultTimeoutSeconds = 2, .httpsModuleFile = "/nonexistent/module.so"});
    Engine::LogCapture log;
    // The first address needs https, the second is plain http to a host that is not this machine.
    // Both must end with the same error.
    for (const char* url : {"https://127.0.0.1:1/connectivity", "http://example.invalid/ping"}) {
        auto operation = bare.Get(url, 2);
        ASSERT_TRUE(PlatformTest::Await(operation)) << url;
        EXPECT_EQ(operation->Response().outcome, HttpOutcome::ConnectionError) << url;
        EXPECT_NE(operation->Response().error.find("https is not available"), std::string::npos)
            << operation->Response().error;
    }
    // The capture begins after the client is built, so this error is logged while the requests are
    // handled, not by the constructor.
    EXPECT_TRUE(log.Contains("/nonexistent/module.so cannot be loaded", Engine::LogLevel::Error));

    // The same client, after both failures, still serves plain http on the loopback address.
    CannedServer server({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"});
    auto plain = bare.Get(server.Url(), 2);
    ASSERT_TRUE(PlatformTest::Await(plain));
    EXPECT_EQ(plain->Response().body, "ok");
}

}  // namespace
