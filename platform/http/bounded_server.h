#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/http_message.h"
#include "platform/http/http_types.h"
#include "platform/http/unique_fd.h"
#include "platform/http/wake_signal.h"

namespace Platform {

class BackendWorkers;

struct ServerRequest : HttpWire::RequestHead {
    std::string body;  // empty until the head check has let the request through
};

struct ServerReply {
    int status = 200;
    HttpHeaders headers;
    std::string body;
    std::string contentType;  // sent when the body is not empty
    bool close = false;       // ends the connection after this reply

    void SetContent(std::string content, std::string type) {
        body = std::move(content);
        contentType = std::move(type);
    }
};

// An HTTP/1.1 server on a loopback socket whose connections cannot hold more than their
// share: each request must arrive whole within a time limit and within a number of bytes,
// headers included, and a client that falls silent loses its connection. Bodies come only
// with a Content-Length (a body of unknown length gets 411, chunked included). A request the
// head check answers is never read further, so its connection closes after the reply.
//
// Any local process can open connections here, thousands of them, and send nothing. So a
// connection takes a worker only once its request line and headers are in: until then one
// thread watches it among at most `maxConnections` others, closes it when it has said nothing
// for `keepAliveSeconds` (or has not finished its headers in time), and at the bound closes
// the longest silent one to make room for the newest. A connection kept alive returns to that
// thread between requests.
class BoundedServer {
public:
    struct Limits {
        size_t requestBytes = 1024 * 1024;  // request line, headers and body together
        size_t headerBytes = 64 * 1024;     // request line and headers
        int requestSeconds = 5;             // from the first byte to the end of the body
        int readTimeoutSeconds = 2;         // the longest silence within a request
        int writeTimeoutSeconds = 5;
        int keepAliveSeconds = 1;  // how long a connection may send nothing before a request
        size_t requestsPerConnection = 100;
        size_t maxWorkers = 64;        // requests served at once; the others queue
        size_t maxConnections = 512;   // connections held waiting for their request's headers
    };
    // Sees each request once its head is in, before its body: true when it made the reply.
    using HeadCheck = std::function<bool(const ServerRequest&, ServerReply&)>;
    using Handler = std::function<void(const ServerRequest&, ServerReply&)>;

    // `name` begins the log lines about refused requests ("Local backend").
    BoundedServer(std::string name, Limits limits, HeadCheck headCheck, Handler handler);
    // Stop().
    ~BoundedServer();
    BoundedServer(const BoundedServer&) = delete;
    BoundedServer& operator=(const BoundedServer&) = delete;

    // Listens on the IPv4 address at a port the system picks and starts accepting; the port,
    // or 0 (logged) when there is no socket to be had.
    int Start(const std::string& ipv4Address);
    // Ends every wait of every connection, closes them after the request being handled, and
    // joins the server's threads.
    void Stop();
    bool IsRunning() const { return running_; }

private:
    struct Connection;
    struct Waiting;
    struct Handoff;
    void Watch();
    void Serve(std::shared_ptr<Handoff> handoff);
    // Back to the watching thread, to wait for the connection's next request.
    void HandBack(std::shared_ptr<Handoff> handoff);

    const std::string name_;
    const Limits limits_;
    const HeadCheck headCheck_;
    const Handler handler_;
    std::unique_ptr<WakeSignal> stop_;
    UniqueFd listener_;
    std::unique_ptr<BackendWorkers> workers_;
    std::thread watcher_;
    std::atomic<bool> running_{false};
    UniqueFd handedBackSignal_;  // an eventfd: readable while handedBack_ has entries
    std::mutex handedBackMutex_;
    std::vector<std::shared_ptr<Handoff>> handedBack_;  // guarded by handedBackMutex_
    bool watching_ = false;                              // guarded by handedBackMutex_
};

}  // namespace Platform
