#pragma once

#include <httplib.h>

#include <cstddef>

namespace Platform {

// An HTTP server whose connections cannot hold more than their share: each request must
// arrive whole within a time limit and within a number of bytes, headers included. The
// library alone waits for a request line or a header line for as long as bytes keep coming
// and keeps all of it, so one client could take a worker for ever or memory without end.
// A handler that refused a request without reading its body calls CloseAfterReply(), so
// that the unread body is never taken for the next request.
class BoundedServer : public httplib::Server {
public:
    struct Limits {
        size_t requestBytes = 1024 * 1024;  // request line, headers and body together
        int requestSeconds = 5;             // from the first byte to the end of the body
        int readTimeoutSeconds = 2;         // the longest silence within a request
        int writeTimeoutSeconds = 5;
        int keepAliveSeconds = 1;  // how long an idle connection waits for the next request
        size_t requestsPerConnection = 100;
    };

    explicit BoundedServer(Limits limits);

    // bind_to_any_port with a longer queue of connections waiting to be accepted than the
    // library's five, so a burst of clients does not make the next one retry its connect.
    int BindToAnyPort(const std::string& host);

    // Ends the connection of the request being handled on this thread after its reply.
    static void CloseAfterReply();

private:
    bool process_and_close_socket(socket_t sock) override;

    const Limits limits_;
};

}  // namespace Platform
