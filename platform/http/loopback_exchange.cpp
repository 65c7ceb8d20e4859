/*
 * Carries one request out over a new non-blocking socket and reads the answer back. Compose turns
 * it into bytes first, so an unsendable header fails before any connection is made; Connect then
 * tries the host's addresses in turn, and Perform sends the bytes, reads the status head and at
 * last the body. Received bytes gather in one buffer, so whatever arrives behind the final head
 * already counts as body. The waits all watch cancel_, and a failed step comes back as a
 * connection-failure response whose text says why.
 */
#include "platform/http/loopback_exchange.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <vector>

#include "platform/http/http_message.h"
#include "platform/http/socket_io.h"

namespace Platform {

using SocketIo::Clock;
using SocketIo::Io;

namespace {

constexpr const char* kUserAgent = "merge-zelkin";

struct Failure {
    std::string why;
    bool timedOut = false;
};

// The addresses a loopback host name stands for, in the order they are tried.
std::vector<sockaddr_storage> AddressesOf(const Url& url) {
    // Only numeric addresses and "localhost" give an entry, since inet_pton looks no names up. Any
    // other host leaves the list empty, and Connect then fails with the reason it starts from.
    std::vector<sockaddr_storage> out;
    auto addV4 = [&](const char* text) {
        sockaddr_storage storage{};
        auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(url.port));
        if (::inet_pton(AF_INET, text, &v4->sin_addr) == 1) out.push_back(storage);
    };
    auto addV6 = [&](const char* text) {
        sockaddr_storage storage{};
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(url.port));
        if (::inet_pton(AF_INET6, text, &v6->sin6_addr) == 1) out.push_back(storage);
    };
    std::string host = url.host;
    if (host.ends_with('.')) host.pop_back();
    if (EqualsIgnoringCase(host, "localhost")) {
        addV4("127.0.0.1");
        addV6("::1");
    } else if (host.find(':') != std::string::npos) {
        addV6(host.c_str());
    } else {
        addV4(host.c_str());
    }
    return out;
}

// Returns the first socket that connects, or an invalid one with `failure` filled in. A refused
// address moves on to the next, so a server listening on ::1 alone is still found through
// "localhost"; a time-out or a cancel ends the whole attempt.
UniqueFd Connect(const Url& url, int timeoutSeconds, const WakeSignal& cancel, Failure& failure) {
    const auto addresses = AddressesOf(url);
    failure = {"not an address of this machine"};
    for (const sockaddr_storage& address : addresses) {
        UniqueFd fd(::socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!fd.Valid()) {
            failure = {SocketIo::Describe(errno)};
            continue;
        }
        const socklen_t length = address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
            if (errno != EINPROGRESS) {
                failure = {SocketIo::Describe(errno)};
                continue;
            }
            // A non-blocking connect is still under way at EINPROGRESS; the socket turns writable
            // when it ends, well or badly.
            const auto wait =
                SocketIo::Await(fd.Get(), POLLOUT, Clock::now() + std::chrono::seconds(timeoutSeconds), &cancel);
            if (wait == SocketIo::Wait::Woken) {
                failure = {"cancelled"};
                return {};
            }
            if (wait == SocketIo::Wait::TimedOut) {
                failure = {"timed out", true};
                return {};
            }
            // Writable does not mean connected: SO_ERROR holds the result, 0 for success or the
            // errno of the failure.
            int error = 0;
            socklen_t size = sizeof error;
            ::getsockopt(fd.Get(), SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0) {
                failure = {SocketIo::Describe(error)};
                continue;
            }
        }
        const int one = 1;
        ::setsockopt(fd.Get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return fd;
    }
    return {};
}

// Builds the whole request in `out`; on false, `out` holds an unfinished piece that must not be
// sent. Host, User-Agent and Accept are filled in only when the caller gave none, so the defaults
// never double a header.
bool Compose(const Url& url, const HttpRequest& request, std::string& out) {
    const char* method = HttpMethodName(request.method);
    out = std::string(method) + " " + url.target + " HTTP/1.1\r\n";
    const bool v6 = url.host.find(':') != std::string::npos;
    if (!request.headers.Has("Host"))
        out += "Host: " + (v6 ? "[" + url.host + "]" : url.host) +
               (url.port == 80 ? "" : ":" + std::to_string(url.port)) + "\r\n";
    if (!request.headers.Has("User-Agent")) out += std::string("User-Agent: ") + kUserAgent + "\r\n";
    if (!request.headers.Has("Accept")) out += "Accept: */*\r\n";
    for (const auto& [name, value] : request.headers.Fields()) {
        // The framing is the client's own.
        if (EqualsIgnoringCase(name, "Content-Length") || EqualsIgnoringCase(name, "Transfer-Encoding") ||
            EqualsIgnoringCase(name, "Connection"))
            continue;
        // A line break in a caller's value would start a header or a request of its own.
        if (!HttpWire::IsToken(name) || !HttpWire::IsFieldValue(value)) return false;
        out += name + ": " + value + "\r\n";
    }
    const bool post = request.method == HttpMethod::Post;
    if (post) {
        const std::string type = request.contentType.empty() ? "application/octet-stream" : request.contentType;
        if (!HttpWire::IsFieldValue(type)) return false;
        if (!request.headers.Has("Content-Type")) out += "Content-Type: " + type + "\r\n";
        // Sent for an empty body too, as 0, so the server knows where the request ends.
        out += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
    }
    // Asks the server to close after replying, which is what ends a body without a Content-Length
    // in Perform.
    out += "Connection: close\r\n\r\n";
    if (post) out += request.body;
    return true;
}

}  // namespace

HttpResponse LoopbackExchange::Perform(const Url& url, const HttpRequest& request, int timeoutSeconds) {
    const auto waitLimit = std::chrono::seconds(timeoutSeconds);
    std::string wire;
    if (!Compose(url, request, wire)) return HttpResponse::ConnectionFailure("a request header that cannot be sent");

    Failure failure;
    UniqueFd fd = Connect(url, timeoutSeconds, cancel_, failure);
    if (!fd.Valid()) return HttpResponse::ConnectionFailure(failure.why, failure.timedOut);

    // Must run straight after the failing call, because the default case reads errno.
    auto failed = [](Io io, const char* closedWhy) {
        switch (io) {
            case Io::TimedOut: return HttpResponse::ConnectionFailure("timed out", true);
            case Io::Woken: return HttpResponse::ConnectionFailure("cancelled");
            case Io::Closed: return HttpResponse::ConnectionFailure(closedWhy);
            default: return HttpResponse::ConnectionFailure(SocketIo::Describe(errno));
        }
    };
    const Io sent = SocketIo::SendAll(fd.Get(), wire, waitLimit, &cancel_);
    // A server that answers before taking the whole body (a refusal) may close its side
    // early; its reply is still worth reading.
    if (sent != Io::Done && sent != Io::Closed) return failed(sent, "failed while sending the request");

    std::string buffer;
    char chunk[16 * 1024];
    // Appends the next bytes; `io` says why there were none.
    auto readMore = [&](size_t most, Io& io) {
        size_t got = 0;
        // The deadline starts anew with each read, so the limit is on silence and not on the whole
        // exchange: at 10 seconds, a reply that sends a little every 9 goes on.
        io = SocketIo::ReceiveSome(fd.Get(), chunk, std::min(most, sizeof chunk), got, Clock::now() + waitLimit,
                                   &cancel_);
        if (io == Io::Done) buffer.append(chunk, got);
        return io == Io::Done;
    };

    HttpWire::StatusHead head;
    size_t headEnd = 0;
    Io io = Io::Done;
    for (;;) {
        while ((headEnd = HttpWire::HeadEnd(buffer)) == std::string::npos) {
            // Past this check the buffer holds at most kMaxHeadBytes, so the subtraction below
            // cannot wrap: with 65,530 bytes held, at most 10 more are asked for.
            if (buffer.size() > kMaxHeadBytes)
                return HttpResponse::ConnectionFailure("the reply's headers are too large");
            if (!readMore(kMaxHeadBytes + 4 - buffer.size(), io))
                return failed(io, buffer.empty() ? "the server closed the connection without a reply"
                                                 : "the reply was cut short");
        }
        if (headEnd > kMaxHeadBytes) return HttpResponse::ConnectionFailure("the reply's headers are too large");
        std::string why;
        head = {};
        if (!HttpWire::ParseStatusHead(std::string_view(buffer).substr(0, headEnd), head, why))
            return HttpResponse::ConnectionFailure("an unreadable reply: " + why);
        // An interim reply ("100 Continue") comes before the real one.
        if (head.status >= 200 || head.status == 101) break;
        // Removes the interim head alone; the real one may already be behind it in the buffer.
        buffer.erase(0, headEnd);
    }
    if (head.status == 101) return HttpResponse::ConnectionFailure("the server switched protocols");

    // These replies end with their head even when a Content-Length is given. Waiting for the 500
    // bytes a HEAD reply announces would last until the close or the time-out.
    const bool noBody = request.method == HttpMethod::Head || head.status == 204 || head.status == 304;
    std::string body;
    if (!noBody) {
        if (head.headers.Has("Transfer-Encoding"))
            return HttpResponse::ConnectionFailure("a reply in a transfer coding (chunked) this client does not read");
        std::string why;
        const auto length = HttpWire::ContentLength(head.headers, why);
        if (!length && !why.empty()) return HttpResponse::ConnectionFailure("an unreadable reply: " + why);
        if (length.value_or(0) > kMaxBodyBytes) return HttpResponse::ConnectionFailure("the reply is too large");
        if (length) {
            // A 200-byte head and a length of 1,000 make 1,200; with 500 already in the buffer,
            // 700 are still asked for, in pieces of at most 16 KB.
            const size_t whole = headEnd + *length;
            while (buffer.size() < whole)
                if (!readMore(whole - buffer.size(), io)) return failed(io, "the reply was cut short");
            body = buffer.substr(headEnd, *length);
        } else {
            // No length: the body runs to the close.
            while (readMore(sizeof chunk, io))
                if (buffer.size() - headEnd > kMaxBodyBytes)
                    return HttpResponse::ConnectionFailure("the reply is too large");
            // Only Closed completes such a body; a time-out or a cancel discards what came. Closed
            // never reaches `failed` here, hence the empty text.
            if (io != Io::Closed) return failed(io, "");
            body = buffer.substr(headEnd);
        }
    }
    return HttpResponse::Status(head.status, std::move(body), std::move(head.headers));
}

}  // namespace Platform
