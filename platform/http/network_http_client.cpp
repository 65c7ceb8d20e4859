/*
 * Runs each request on its own worker and hands the result back on the main thread. Send starts a
 * Job; its Run picks the route through Perform, checks the body if a picture was wanted, and posts
 * the completion. Workers and client share the Shared state, whose mutex guards the job list,
 * while each Job's mutex guards the pointers by which Shutdown interrupts it. Finished jobs stay
 * listed until the next Send or Shutdown joins them.
 */
#include "platform/http/network_http_client.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/loop/main_thread.h"
#include "platform/http/https_module_loader.h"
#include "platform/http/loopback_exchange.h"
#include "platform/http/url.h"

namespace Platform {

namespace {
constexpr const char* kUserAgent = "merge-zelkin";
// As many as the https module follows.
constexpr int kMaxRedirects = 20;

// The operation is completed before the callback runs, so the callback can read the response from
// it. The captured pointer keeps the operation alive until then, even if the sender has let go of
// its own.
void PostCompletion(const std::shared_ptr<HttpOperation>& operation, HttpCallback onDone, HttpResponse response) {
    Engine::MainThread::Post([operation, onDone = std::move(onDone), response = std::move(response)]() mutable {
        operation->Complete(std::move(response));
        if (onDone) onDone(operation->Response());
    });
}

// Where a redirect leads: an absolute address, or a path on the same origin.
std::optional<Url> Resolve(const Url& from, const std::string& location) {
    // "//host/a" takes over the scheme and "/a" the whole origin; anything else, "a.json"
    // included, is parsed as it stands and not against the current folder.
    if (location.starts_with("//")) return Url::Parse(from.scheme + ":" + location);
    if (location.starts_with('/')) return Url::Parse(from.Origin() + location);
    return Url::Parse(location);
}

bool UsesTheModule(const Url& url) { return url.IsHttps() || !IsLoopbackHost(url.host); }
}  // namespace

struct NetworkHttpClient::Shared {
    struct Job {
        std::thread thread;
        std::mutex mutex;
        // While the request runs, what Shutdown stops.
        LoopbackExchange* loopback = nullptr;
        void* httpsClient = nullptr;
        const HttpsModuleAbi::Functions* https = nullptr;
        std::atomic<bool> finished{false};

        // Called from Shutdown while the worker may be in the middle of its request. The lock
        // keeps both targets alive during the calls, since the worker clears the pointers under it
        // before it lets go of what they point to.
        void Stop() {
            std::lock_guard lock(mutex);
            if (loopback) loopback->Cancel();
            if (httpsClient) https->stop(httpsClient);
        }
    };

    Options options;
    std::atomic<bool> shuttingDown{false};
    mutable std::mutex mutex;
    std::list<std::unique_ptr<Job>> jobs;

    void ReapFinished() {
        std::list<std::unique_ptr<Job>> done;
        {
            std::lock_guard lock(mutex);
            for (auto it = jobs.begin(); it != jobs.end();) {
                if ((*it)->finished) done.splice(done.end(), jobs, it++);
                else ++it;
            }
        }
        // Joined outside the lock, so InFlight need not wait for it; a thread must be joined
        // before its Job is destroyed, or the program terminates.
        for (auto& job : done) job->thread.join();
    }

    void Run(Job& job, Url url, HttpRequest request, std::shared_ptr<HttpOperation> operation, HttpCallback onDone) {
        const int timeout = request.timeoutSeconds > 0 ? request.timeoutSeconds : options.defaultTimeoutSeconds;
        HttpResponse response = Perform(job, std::move(url), request, timeout);
        if (response.Succeeded() && request.expectImage && !LooksLikeImage(response.body)) {
            response.outcome = HttpOutcome::DataError;
            response.error = "the reply is not a picture";
        }
        if (!shuttingDown) PostCompletion(operation, std::move(onDone), std::move(response));
        // Set last, so that the join in ReapFinished finds a worker with nothing left to do but
        // return.
        job.finished = true;
    }

    // Takes its own copy of the request, as a redirect may change it. The route is chosen again
    // for each address, so a loopback reply that redirects to https continues through the module.
    HttpResponse Perform(Job& job, Url url, HttpRequest request, int timeout) {
        for (int redirects = 0;; ++redirects) {
            // The module follows the redirects of what it fetches itself.
            if (UsesTheModule(url)) return ThroughModule(job, url, request, timeout);
            HttpResponse response = OverLoopback(job, url, request, timeout);
            const bool redirect = response.status == 301 || response.status == 302 || response.status == 303 ||
                                  response.status == 307 || response.status == 308;
            const auto location = response.headers.Get("Location");
            if (!request.followRedirects || !redirect || !location) return response;
            // Twenty redirects are followed; if the 21st reply is a redirect as well, the request
            // fails.
            if (redirects == kMaxRedirects) return HttpResponse::ConnectionFailure("too many redirects");
            auto next = Resolve(url, *location);
            if (!next) return HttpResponse::ConnectionFailure("a redirect to an address that is not http or https");
            // 303 asks for the result to be fetched with GET, so the form is dropped; the other
            // codes send the POST again with its body.
            if (response.status == 303 && request.method == HttpMethod::Post) {
                request.method = HttpMethod::Get;
                request.body.clear();
                request.contentType.clear();
            }
            url = std::move(*next);
        }
    }

    HttpResponse OverLoopback(Job& job, const Url& url, const HttpRequest& request, int timeout) {
        LoopbackExchange exchange;
        {
            std::lock_guard lock(job.mutex);
            // Shutdown sets the flag before it calls Stop, and Stop needs this mutex. Either the
            // exchange is registered first and Stop cancels it, or the flag is already seen here;
            // neither order leaves it running unnoticed.
            if (shuttingDown) return HttpResponse::ConnectionFailure("cancelled");
            job.loopback = &exchange;
        }
        HttpResponse response = exchange.Perform(url, request, timeout);
        std::lock_guard lock(job.mutex);
        job.loopback = nullptr;
        return response;
    }

    HttpResponse ThroughModule(Job& job, const Url& url, const HttpRequest& request, int timeout) {
        std::string why;
        const auto* https = HttpsModuleLoader::Functions(options.httpsModuleFile.empty()
                                                             ? HttpsModuleLoader::DefaultFile()
                                                             : std::filesystem::path(options.httpsModuleFile),
                                                         why);
        if (!https) return HttpResponse::ConnectionFailure(why);

        HttpsModuleAbi::Exchange exchange;
        exchange.origin = url.Origin();
        exchange.method = HttpMethodName(request.method);
        exchange.target = url.target;
        exchange.headers = request.headers.Fields();
        if (!request.headers.Has("User-Agent")) exchange.headers.emplace_back("User-Agent", kUserAgent);
        if (request.method == HttpMethod::Post) {
            exchange.body = request.body;
            exchange.contentType = request.contentType;
        }
        exchange.timeoutSeconds = timeout;
        exchange.followRedirects = request.followRedirects;
        exchange.caCertificatesFile = options.caCertificatesFile;

        void* client = https->open(exchange);
        if (!client) return HttpResponse::ConnectionFailure("could not connect");
        {
            std::lock_guard lock(job.mutex);
            // Catches a shutdown that came during open, when Stop had no client to stop yet; the
            // client must then be closed here.
            if (shuttingDown) {
                https->close(client);
                return HttpResponse::ConnectionFailure("cancelled");
            }
            job.httpsClient = client;
            job.https = https;
        }
        https->perform(client, exchange);
        {
            // Withdrawn before the close, so that Stop can never be given a closed client.
            std::lock_guard lock(job.mutex);
            job.httpsClient = nullptr;
        }
        https->close(client);

        if (!exchange.replied) return HttpResponse::ConnectionFailure(exchange.error, exchange.timedOut);
        HttpHeaders replyHeaders;
        for (auto& [name, value] : exchange.replyHeaders) replyHeaders.Add(std::move(name), std::move(value));
        return HttpResponse::Status(exchange.status, std::move(exchange.replyBody), std::move(replyHeaders));
    }
};

NetworkHttpClient::NetworkHttpClient() : NetworkHttpClient(Options{}) {}

NetworkHttpClient::NetworkHttpClient(Options options) : shared_(std::make_shared<Shared>()) {
    if (options.defaultTimeoutSeconds <= 0) {
        Engine::Log::Warning("HTTP: a default time-out must be at least one second; using 10");
        options.defaultTimeoutSeconds = 10;
    }
    shared_->options = std::move(options);
}

NetworkHttpClient::~NetworkHttpClient() { Shutdown(); }

std::shared_ptr<HttpOperation> NetworkHttpClient::Send(HttpRequest request, HttpCallback onDone) {
    shared_->ReapFinished();
    auto operation = std::make_shared<HttpOperation>(request);
    auto url = Url::Parse(request.url);
    if (!url) {
        Engine::Log::Error("HTTP: refused " + std::string(HttpMethodName(request.method)) + " to '" +
                           RedactUrl(request.url) + "': not an absolute http or https address");
        PostCompletion(operation, std::move(onDone), HttpResponse::ConnectionFailure("not an http or https address"));
        return operation;
    }
    // Held from the check until the job is listed. Otherwise Shutdown could empty the list in
    // between, and this worker would be neither stopped nor joined by it.
    std::lock_guard lock(shared_->mutex);
    if (shared_->shuttingDown) {
        PostCompletion(operation, std::move(onDone), HttpResponse::ConnectionFailure("the client is shut down"));
        return operation;
    }
    auto job = std::make_unique<Shared::Job>();
    // The Job sits on the heap, so this reference stays good while the pointer moves into the list
    // and from list to list.
    Shared::Job& ref = *job;
    // The worker holds the shared state, not this object: it may outlive neither, but it
    // never touches anything Shutdown has released.
    ref.thread = std::thread([shared = shared_, &ref, url = std::move(*url), request = std::move(request), operation,
                              onDone = std::move(onDone)]() mutable {
        shared->Run(ref, std::move(url), std::move(request), std::move(operation), std::move(onDone));
    });
    shared_->jobs.push_back(std::move(job));
    return operation;
}

void NetworkHttpClient::Shutdown() {
    std::list<std::unique_ptr<Shared::Job>> jobs;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->shuttingDown = true;
        jobs.swap(shared_->jobs);
    }
    // All are stopped before any is joined, so the waits run side by side rather than one after
    // another. A second call finds an empty list and has nothing to wait for.
    for (auto& job : jobs) job->Stop();
    for (auto& job : jobs) job->thread.join();
}

size_t NetworkHttpClient::InFlight() const {
    std::lock_guard lock(shared_->mutex);
    size_t count = 0;
    // Finished jobs can still be listed, so the length of the list alone could be too high.
    for (const auto& job : shared_->jobs)
        if (!job->finished) ++count;
    return count;
}

}  // namespace Platform
