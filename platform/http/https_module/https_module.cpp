// The https side of the game's HTTP client, in a shared object of its own so that a start
// loads the TLS, compression and HTTP libraries only when a request needs them. The game's
// plain http to this machine never comes here.
#include <httplib.h>

#include <chrono>

#include "platform/http/https_module_abi.h"

namespace {

using Platform::HttpsModuleAbi::Exchange;
using Platform::HttpsModuleAbi::Functions;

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

// Makes a client for one origin and hands it over as an opaque handle, which the caller gives back
// through Close. An origin the library cannot use yields nullptr, with nothing left to close.
void* Open(const Exchange& exchange) {
    auto* client = new httplib::Client(exchange.origin);
    if (!client->is_valid()) {
        delete client;
        return nullptr;
    }
    const int timeout = exchange.timeoutSeconds;
    // Whole seconds, with zero extra microseconds. The same limit applies to connecting and to
    // each read and write, so a slow exchange may last longer in all.
    client->set_connection_timeout(timeout, 0);
    client->set_read_timeout(timeout, 0);
    client->set_write_timeout(timeout, 0);
    client->set_follow_location(exchange.followRedirects);
    client->set_url_encode(false);  // the caller's address goes out as it was written
    client->set_keep_alive(false);
    client->enable_server_certificate_verification(true);
    if (!exchange.caCertificatesFile.empty()) client->set_ca_cert_path(exchange.caCertificatesFile);
    return client;
}

// Blocks until the exchange ends and writes the result into it. On failure it sets just timedOut
// and error and leaves replied alone, so each call needs a fresh Exchange.
void Perform(void* handle, Exchange& exchange) {
    auto& client = *static_cast<httplib::Client*>(handle);
    httplib::Headers headers(exchange.headers.begin(), exchange.headers.end());
    // A steady clock, because a change of the system time must not turn a plain failure into a
    // timeout.
    const auto start = std::chrono::steady_clock::now();
    httplib::Result result = [&] {
        if (exchange.method == "HEAD") return client.Head(exchange.target, headers);
        if (exchange.method == "POST")
            return client.Post(exchange.target, headers, exchange.body,
                               exchange.contentType.empty() ? "application/octet-stream" : exchange.contentType);
        return client.Get(exchange.target, headers);
    }();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (!result) {
        const httplib::Error error = result.error();
        // The library reports a wait that ran out as a failed read, write or connect.
        const bool waitedOut =
            elapsed >= std::chrono::seconds(exchange.timeoutSeconds) - std::chrono::milliseconds(50) &&
            (error == httplib::Error::Read || error == httplib::Error::Write || error == httplib::Error::Connection);
        // With a timeout of 10 s, a failed read after 9.96 s counts as timed out, while one after
        // 3 s keeps its own text. The 50 ms allow for a wait that ends slightly early.
        exchange.timedOut = error == httplib::Error::ConnectionTimeout || waitedOut;
        exchange.error = exchange.timedOut ? "timed out" : DescribeError(error);
        return;
    }
    exchange.replied = true;
    exchange.status = result->status;
    for (const auto& field : result->headers) exchange.replyHeaders.push_back(field);
    exchange.replyBody = std::move(result->body);
}

void Stop(void* handle) { static_cast<httplib::Client*>(handle)->stop(); }

void Close(void* handle) { delete static_cast<httplib::Client*>(handle); }

// The order must match the members of Functions, since they are initialised by position.
constexpr Functions kFunctions{Platform::HttpsModuleAbi::kVersion, Open, Perform, Stop, Close};

}  // namespace

// The loader finds this by name through dlsym: extern "C" keeps the name unmangled, the visibility
// attribute exports it, and the name must stay equal to kEntryPoint.
extern "C" __attribute__((visibility("default"))) const Functions* MergeZelkinHttpsFunctions() { return &kFunctions; }
