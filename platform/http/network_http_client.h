#pragma once

#include <memory>
#include <string>

#include "platform/http/http_client.h"

namespace Platform {

// The real client: each request on its own worker thread. Plain http to this machine (the
// loopback backend) goes over the client's own sockets; https, and http to any other host,
// through the https module (HttpsModuleLoader), with the server's certificate and host name
// checked against the system's trusted authorities (or the given file). Without the module
// those requests fail as connection errors that say so. Requests are not logged: the caller
// decides what a failure means, and addresses and forms may carry tokens.
class NetworkHttpClient : public HttpClient {
public:
    struct Options {
        int defaultTimeoutSeconds = 10;
        std::string caCertificatesFile = {};  // empty: the system's store
        std::string httpsModuleFile = {};     // empty: beside the executable
    };

    NetworkHttpClient();
    explicit NetworkHttpClient(Options options);
    // Shutdown().
    ~NetworkHttpClient() override;
    NetworkHttpClient(const NetworkHttpClient&) = delete;
    NetworkHttpClient& operator=(const NetworkHttpClient&) = delete;

    std::shared_ptr<HttpOperation> Send(HttpRequest request, HttpCallback onDone = {}) override;

    // Aborts what is in flight and waits for every worker. Aborted requests never complete
    // (their callbacks may refer to what is being torn down); results that were already
    // posted still arrive. Later requests fail as connection errors.
    void Shutdown();
    // Requests whose worker has not finished yet.
    size_t InFlight() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace Platform
