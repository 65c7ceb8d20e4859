/*
 * Records every request and pairs it with a reply: a queued one first, else the responder's, else
 * one given later through AnswerNext. Send, AnswerNext and the responder path all meet in Deliver,
 * which settles the outcome and posts the completion to the main thread. The caller therefore
 * holds the operation before it completes.
 */
#include "platform/http/scripted_http_client.h"

#include "engine/loop/main_thread.h"

namespace Platform {

std::shared_ptr<HttpOperation> ScriptedHttpClient::Send(HttpRequest request, HttpCallback onDone) {
    requests_.push_back(request);
    Pending pending{std::make_shared<HttpOperation>(request), std::move(onDone)};
    auto operation = pending.operation;
    if (!queued_.empty()) {
        HttpResponse response = std::move(queued_.front());
        queued_.pop_front();
        Deliver(std::move(pending), std::move(response));
    } else if (responder_) {
        Deliver(std::move(pending), responder_(request));
    } else {
        waiting_.push_back(std::move(pending));
    }
    return operation;
}

bool ScriptedHttpClient::AnswerNext(HttpResponse response) {
    if (waiting_.empty()) return false;
    Pending pending = std::move(waiting_.front());
    waiting_.pop_front();
    Deliver(std::move(pending), std::move(response));
    return true;
}

void ScriptedHttpClient::Deliver(Pending pending, HttpResponse response) {
    // Changed before posting, so the operation and the callback see the same outcome.
    if (response.Succeeded() && pending.operation->Request().expectImage && !LooksLikeImage(response.body)) {
        response.outcome = HttpOutcome::DataError;
        response.error = "the reply is not a picture";
    }
    Engine::MainThread::Post([pending = std::move(pending), response = std::move(response)]() mutable {
        pending.operation->Complete(std::move(response));
        // Complete has taken the response, so the callback reads it back from the operation.
        if (pending.onDone) pending.onDone(pending.operation->Response());
    });
}

}  // namespace Platform
