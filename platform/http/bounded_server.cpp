#include "platform/http/bounded_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>

#include "engine/core/log.h"
#include "platform/http/backend_workers.h"
#include "platform/http/socket_io.h"

namespace Platform {

using SocketIo::Clock;
using SocketIo::Io;

namespace {

std::string Serialise(const ServerReply& reply, bool close, bool withBody) {
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + HttpWire::ReasonPhrase(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers.Fields()) {
        // The framing is the server's own; a handler's copy could contradict it.
        if (EqualsIgnoringCase(name, "Content-Length") || EqualsIgnoringCase(name, "Connection") ||
            EqualsIgnoringCase(name, "Transfer-Encoding"))
            continue;
        if (!HttpWire::IsToken(name) || !HttpWire::IsFieldValue(value)) continue;
        out += name + ": " + value + "\r\n";
    }
    if (!reply.body.empty() && !reply.contentType.empty() && HttpWire::IsFieldValue(reply.contentType))
        out += "Content-Type: " + reply.contentType + "\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    out += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    if (withBody) out += reply.body;
    return out;
}

}  // namespace

// One client's connection: what has arrived and not been used yet, read within the limits
// of the request being read.
struct BoundedServer::Connection {
    const BoundedServer& server;
    const int fd;
    std::string buffer;
    Clock::time_point deadline;

    // More bytes, at most `most`; false when the client fell silent, ran out of time, left,
    // or the server stops.
    bool ReadMore(size_t most) {
        const auto silence = Clock::now() + std::chrono::seconds(server.limits_.readTimeoutSeconds);
        char chunk[4096];
        size_t got = 0;
        const Io io = SocketIo::ReceiveSome(fd, chunk, std::min(most, sizeof chunk), got, std::min(deadline, silence),
                                            server.stop_.get());
        if (io != Io::Done) return false;
        buffer.append(chunk, got);
        return true;
    }

    void Send(const ServerReply& reply, bool close, bool withBody) const {
        SocketIo::SendAll(fd, Serialise(reply, close, withBody),
                          std::chrono::seconds(server.limits_.writeTimeoutSeconds), nullptr);
    }

    void Refuse(int status, const std::string& why) const {
        Engine::Log::Warning(server.name_ + ": refused a request: " + why);
        ServerReply reply;
        reply.status = status;
        Send(reply, true, true);
    }
};

BoundedServer::BoundedServer(std::string name, Limits limits, HeadCheck headCheck, Handler handler)
    : name_(std::move(name)),
      limits_(limits),
      headCheck_(std::move(headCheck)),
      handler_(std::move(handler)),
      stop_(std::make_unique<WakeSignal>()) {}

BoundedServer::~BoundedServer() { Stop(); }

int BoundedServer::Start(const std::string& ipv4Address) {
    if (running_) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    if (::inet_pton(AF_INET, ipv4Address.c_str(), &address.sin_addr) != 1) {
        Engine::Log::Error(name_ + ": '" + ipv4Address + "' is not an IPv4 address");
        return 0;
    }
    UniqueFd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    socklen_t length = sizeof address;
    // A long queue of connections waiting to be accepted, so that a burst of clients does not
    // make the next one retry its connect.
    if (!listener.Valid() || ::bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener.Get(), SOMAXCONN) != 0 ||
        ::getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        Engine::Log::Error(name_ + ": could not listen on " + ipv4Address + ": " + SocketIo::Describe(errno));
        return 0;
    }
    listener_ = std::move(listener);
    workers_ = std::make_unique<BackendWorkers>(limits_.maxWorkers);
    running_ = true;
    acceptor_ = std::thread([this] { Accept(); });
    return ntohs(address.sin_port);
}

void BoundedServer::Stop() {
    if (!acceptor_.joinable()) return;
    stop_->Raise();
    acceptor_.join();
    workers_->Shutdown();
    workers_.reset();
    listener_.Reset();
    running_ = false;
}

void BoundedServer::Accept() {
    for (;;) {
        const auto wait = SocketIo::Await(listener_.Get(), POLLIN, Clock::now() + std::chrono::hours(1), stop_.get());
        if (wait == SocketIo::Wait::Woken || stop_->Raised()) return;
        if (wait != SocketIo::Wait::Ready) continue;
        const int client = ::accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            // Out of descriptors: give the connections being served a moment to end.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // Owned by the job, so a job that never runs still closes its connection.
        auto owned = std::make_shared<UniqueFd>(client);
        workers_->Enqueue([this, owned] { Serve(owned->Get()); });
    }
}

void BoundedServer::Serve(int fd) {
    Connection connection{*this, fd, {}, {}};
    for (size_t count = 1; count <= limits_.requestsPerConnection; ++count) {
        // Between requests: wait for the next one while the server runs.
        if (connection.buffer.empty() &&
            SocketIo::Await(fd, POLLIN, Clock::now() + std::chrono::seconds(limits_.keepAliveSeconds), stop_.get()) !=
                SocketIo::Wait::Ready)
            break;
        connection.deadline = Clock::now() + std::chrono::seconds(limits_.requestSeconds);

        size_t headEnd;
        bool cutOff = false;
        while ((headEnd = HttpWire::HeadEnd(connection.buffer)) == std::string::npos) {
            if (connection.buffer.size() >= limits_.headerBytes) break;
            if (!connection.ReadMore(limits_.headerBytes - connection.buffer.size() + 4)) {
                cutOff = true;
                break;
            }
        }
        if (cutOff) break;  // a client that stops half-way gets no answer, only the close
        if (headEnd == std::string::npos || headEnd > limits_.headerBytes) {
            connection.Refuse(
                431, "its request line and headers are over " + std::to_string(limits_.headerBytes) + " bytes");
            break;
        }

        ServerRequest request;
        int failStatus = 400;
        std::string why;
        if (!HttpWire::ParseRequestHead(std::string_view(connection.buffer).substr(0, headEnd), request, failStatus,
                                        why)) {
            connection.Refuse(failStatus, why);
            break;
        }
        const bool isHead = request.method == "HEAD";
        ServerReply reply;
        if (headCheck_ && headCheck_(request, reply)) {
            connection.Send(reply, true, !isHead);
            break;
        }
        if (request.headers.Has("Transfer-Encoding")) {
            connection.Refuse(411, "a body of unknown length");
            break;
        }
        const auto length = HttpWire::ContentLength(request.headers, why);
        if (!length && !why.empty()) {
            connection.Refuse(400, why);
            break;
        }
        const size_t bodyBytes = length.value_or(0);
        if (headEnd > limits_.requestBytes || bodyBytes > limits_.requestBytes - headEnd) {
            connection.Refuse(413, "a body over the request's " + std::to_string(limits_.requestBytes) + " bytes");
            break;
        }
        const size_t whole = headEnd + bodyBytes;
        while (connection.buffer.size() < whole)
            if (!connection.ReadMore(whole - connection.buffer.size())) {
                cutOff = true;
                break;
            }
        if (cutOff) break;
        request.body = connection.buffer.substr(headEnd, bodyBytes);
        connection.buffer.erase(0, whole);

        try {
            handler_(request, reply);
        } catch (const std::exception& error) {
            Engine::Log::Error(name_ + ": a request for '" + request.path + "' failed: " + error.what());
            reply = ServerReply{};
            reply.status = 500;
        }
        const bool close =
            reply.close || HttpWire::HasOption(reply.headers, "Connection", "close") ||
            HttpWire::HasOption(request.headers, "Connection", "close") ||
            (request.minorVersion == 0 && !HttpWire::HasOption(request.headers, "Connection", "keep-alive")) ||
            count == limits_.requestsPerConnection || stop_->Raised();
        connection.Send(reply, close, !isHead);
        if (close) break;
    }
    ::shutdown(fd, SHUT_RDWR);
}

}  // namespace Platform
