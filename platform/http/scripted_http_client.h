#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/http/http_client.h"

namespace Platform {

// A client for tests of the code above HTTP: it records every request and answers from a
// responder, from a queue of canned replies, or by hand. Answers arrive like real ones,
// through the main thread in a later frame. Main thread only.
class ScriptedHttpClient : public HttpClient {
public:
    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    std::shared_ptr<HttpOperation> Send(HttpRequest request, HttpCallback onDone = {}) override;

    // Answers every request that the queue does not.
    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    // The next request takes the first queued reply.
    void Enqueue(HttpResponse response) { queued_.push_back(std::move(response)); }
    // Without a responder or queued reply a request waits; this answers the oldest waiting
    // one. False when none waits.
    bool AnswerNext(HttpResponse response);

    const std::vector<HttpRequest>& Requests() const { return requests_; }
    size_t Waiting() const { return waiting_.size(); }

private:
    struct Pending {
        std::shared_ptr<HttpOperation> operation;
        HttpCallback onDone;
    };
    static void Deliver(Pending pending, HttpResponse response);

    Responder responder_;
    std::deque<HttpResponse> queued_;
    std::deque<Pending> waiting_;
    std::vector<HttpRequest> requests_;
};

}  // namespace Platform
