#include "platform/http/network_http_client.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/loop/main_thread.h"
#include "platform/http/url.h"

namespace Platform {

namespace {
constexpr const char* kUserAgent = "merge-zelkin";

std::string DescribeError(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection: return "could not connect";
        case httplib::Error::ConnectionTimeout: return "timed out while connecting";
        case httplib::Error::Read: return "failed while reading the reply";
        case httplib::Error::Write: return "failed while sending the request";
        case httplib::Error::ExceedRedirectCount: return "too many redirects";
        case httplib::Error::Canceled: return "cancelled";
        case httplib::Error::SSLConnection: return "secure connection failed";
        case httplib::Error::SSLLoadingCerts: return "could not load the trusted certificates";
        case httplib::Error::SSLServerVerification: return "the server's certificate is not trusted";
        default: return httplib::to_string(error);
    }
}

void PostCompletion(const std::shared_ptr<HttpOperation>& operation, HttpCallback onDone, HttpResponse response) {
    Engine::MainThread::Post([operation, onDone = std::move(onDone), response = std::move(response)]() mutable {
        operation->Complete(std::move(response));
        if (onDone) onDone(operation->Response());
    });
}
}  // namespace

struct NetworkHttpClient::Shared {
    struct Job {
        std::thread thread;
        std::mutex mutex;
        httplib::Client* client = nullptr;  // while the request runs
        std::atomic<bool> finished{false};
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
        for (auto& job : done) job->thread.join();
    }

    void Run(Job& job, Url url, HttpRequest request, std::shared_ptr<HttpOperation> operation, HttpCallback onDone) {
        const int timeout = request.timeoutSeconds > 0 ? request.timeoutSeconds : options.defaultTimeoutSeconds;
        HttpResponse response = Perform(job, url, request, timeout);
        if (!shuttingDown) PostCompletion(operation, std::move(onDone), std::move(response));
        job.finished = true;
    }

    HttpResponse Perform(Job& job, const Url& url, const HttpRequest& request, int timeout) {
        httplib::Client client(url.Origin());
        client.set_connection_timeout(timeout, 0);
        client.set_read_timeout(timeout, 0);
        client.set_write_timeout(timeout, 0);
        client.set_follow_location(request.followRedirects);
        client.set_url_encode(false);  // the caller's address goes out as it was written
        client.set_keep_alive(false);
        if (url.IsHttps()) {
            client.enable_server_certificate_verification(true);
            if (!options.caCertificatesFile.empty()) client.set_ca_cert_path(options.caCertificatesFile);
        }
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers.Fields()) headers.emplace(name, value);
        if (!request.headers.Has("User-Agent")) headers.emplace("User-Agent", kUserAgent);

        {
            std::lock_guard lock(job.mutex);
            if (shuttingDown) return HttpResponse::ConnectionFailure("cancelled");
            job.client = &client;
        }
        const auto start = std::chrono::steady_clock::now();
        httplib::Result result = [&] {
            switch (request.method) {
                case HttpMethod::Head: return client.Head(url.target, headers);
                case HttpMethod::Post:
                    return client.Post(url.target, headers, request.body,
                                       request.contentType.empty() ? "application/octet-stream" : request.contentType);
                case HttpMethod::Get: break;
            }
            return client.Get(url.target, headers);
        }();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        {
            std::lock_guard lock(job.mutex);
            job.client = nullptr;
        }

        if (!result) {
            const httplib::Error error = result.error();
            const bool waitedOut =
                elapsed >= std::chrono::seconds(timeout) - std::chrono::milliseconds(50) &&
                (error == httplib::Error::Read || error == httplib::Error::Write || error == httplib::Error::Connection);
            const bool timedOut = error == httplib::Error::ConnectionTimeout || waitedOut;
            return HttpResponse::ConnectionFailure(timedOut ? "timed out" : DescribeError(error), timedOut);
        }
        HttpHeaders replyHeaders;
        for (const auto& [name, value] : result->headers) replyHeaders.Add(name, value);
        HttpResponse response = HttpResponse::Status(result->status, std::move(result->body), std::move(replyHeaders));
        if (response.Succeeded() && request.expectImage && !LooksLikeImage(response.body)) {
            response.outcome = HttpOutcome::DataError;
            response.error = "the reply is not a picture";
        }
        return response;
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
    std::lock_guard lock(shared_->mutex);
    if (shared_->shuttingDown) {
        PostCompletion(operation, std::move(onDone), HttpResponse::ConnectionFailure("the client is shut down"));
        return operation;
    }
    auto job = std::make_unique<Shared::Job>();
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
    for (auto& job : jobs) {
        std::lock_guard lock(job->mutex);
        if (job->client) job->client->stop();
    }
    for (auto& job : jobs) job->thread.join();
}

size_t NetworkHttpClient::InFlight() const {
    std::lock_guard lock(shared_->mutex);
    size_t count = 0;
    for (const auto& job : shared_->jobs)
        if (!job->finished) ++count;
    return count;
}

}  // namespace Platform
