#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/http_types.h"

namespace Platform {

// The game's way to the network. Every request runs away from the main thread and its
// result comes back through Engine::MainThread::Post: the operation turns done and the
// callback runs in the same frame job, never inside Send. Game tests swap in a scripted
// client (ScriptedHttpClient) through this interface.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Starts the request. A request that cannot start (bad address) still completes,
    // through the main thread, as a connection error.
    virtual std::shared_ptr<HttpOperation> Send(HttpRequest request, HttpCallback onDone = {}) = 0;

    std::shared_ptr<HttpOperation> Head(std::string url, int timeoutSeconds, HttpCallback onDone = {}) {
        return Send(HttpRequest::Head(std::move(url), timeoutSeconds), std::move(onDone));
    }
    std::shared_ptr<HttpOperation> Get(std::string url, int timeoutSeconds, HttpCallback onDone = {}) {
        return Send(HttpRequest::Get(std::move(url), timeoutSeconds), std::move(onDone));
    }
    std::shared_ptr<HttpOperation> PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                                            int timeoutSeconds, HttpCallback onDone = {}) {
        return Send(HttpRequest::PostForm(std::move(url), fields, timeoutSeconds), std::move(onDone));
    }
    // The picture's bytes in the body.
    std::shared_ptr<HttpOperation> DownloadImage(std::string url, int timeoutSeconds, HttpCallback onDone = {}) {
        return Send(HttpRequest::Image(std::move(url), timeoutSeconds), std::move(onDone));
    }
};

}  // namespace Platform
