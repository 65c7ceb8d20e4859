#include "platform/http/bounded_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <list>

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

// New connections taken at one wake of the watching thread, so that the requests of those
// already held are read between bursts.
constexpr int kAcceptsAtOnce = 64;

// Ends a connection the server gives up on with a reset: an orderly close would leave its
// port pair waiting for a minute, and a flood's thousands of those would use up the ports
// the game's own client connects from.
void Abort(int fd) {
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

}  // namespace

// A connection, with what it has sent of its next request, between the watching thread and
// the workers. The last holder closes it.
struct BoundedServer::Handoff {
    UniqueFd fd;
    std::string buffer;
    size_t served = 0;  // requests answered on it
};

// A connection the watching thread holds until its request's headers are in.
struct BoundedServer::Waiting {
    std::shared_ptr<Handoff> handoff;
    Clock::time_point since;      // held since
    Clock::time_point firstByte;  // of the request, once one came
    Clock::time_point lastByte;
};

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
      stop_(std::make_unique<WakeSignal>()),
      handedBackSignal_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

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
    {
        std::lock_guard lock(handedBackMutex_);
        watching_ = true;
    }
    watcher_ = std::thread([this] { Watch(); });
    return ntohs(address.sin_port);
}

void BoundedServer::Stop() {
    if (!watcher_.joinable()) return;
    stop_->Raise();
    watcher_.join();
    workers_->Shutdown();
    workers_.reset();
    {
        std::lock_guard lock(handedBackMutex_);
        handedBack_.clear();
    }
    listener_.Reset();
    running_ = false;
}

void BoundedServer::HandBack(std::shared_ptr<Handoff> handoff) {
    std::lock_guard lock(handedBackMutex_);
    if (!watching_) return;  // stopping: the connection closes with its last holder
    handedBack_.push_back(std::move(handoff));
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(handedBackSignal_.Get(), &one, sizeof one);
}

void BoundedServer::Watch() {
    using std::chrono::seconds;
    const size_t bound = std::max<size_t>(limits_.maxConnections, 1);
    std::list<Waiting> waiting;  // the longest held first
    bool full = false;           // the bound was met and not yet left well behind
    auto deadlineOf = [this](const Waiting& w) {
        if (w.handoff->buffer.empty()) return w.since + seconds(limits_.keepAliveSeconds);
        return std::min(w.firstByte + seconds(limits_.requestSeconds), w.lastByte + seconds(limits_.readTimeoutSeconds));
    };
    // The one to close for room: the longest silent, else the longest held.
    auto victim = [&waiting] {
        auto it = std::find_if(waiting.begin(), waiting.end(), [](const Waiting& w) { return w.handoff->buffer.empty(); });
        return it != waiting.end() ? it : waiting.begin();
    };
    auto drop = [&waiting](std::list<Waiting>::iterator it) {
        Abort(it->handoff->fd.Get());
        return waiting.erase(it);
    };
    auto dispatch = [this](std::shared_ptr<Handoff> handoff) {
        workers_->Enqueue([this, handoff] { Serve(handoff); });
    };
    auto hold = [&](std::shared_ptr<Handoff> handoff) {
        const bool headIn = HttpWire::HeadEnd(handoff->buffer) != std::string::npos;
        if (headIn || handoff->buffer.size() >= limits_.headerBytes) return dispatch(std::move(handoff));
        if (waiting.size() >= bound) {
            if (!full)
                Engine::Log::Warning(name_ + ": " + std::to_string(bound) +
                                     " connections wait for a request; the longest silent ones are closed for new ones");
            full = true;
            drop(victim());
        } else if (waiting.size() < bound / 2) {
            full = false;
        }
        const auto now = Clock::now();
        waiting.push_back(Waiting{std::move(handoff), now, now, now});
    };

    std::vector<pollfd> polls;
    std::vector<std::list<Waiting>::iterator> polled;
    auto listenAgainAt = Clock::now();
    for (;;) {
        auto now = Clock::now();
        const bool listening = now >= listenAgainAt;
        polls.assign({{stop_->Fd(), POLLIN, 0},
                      {handedBackSignal_.Get(), POLLIN, 0},
                      {listening ? listener_.Get() : -1, POLLIN, 0}});
        polled.clear();
        auto next = listening ? now + seconds(1) : listenAgainAt;
        for (auto it = waiting.begin(); it != waiting.end(); ++it) {
            polls.push_back({it->handoff->fd.Get(), POLLIN, 0});
            polled.push_back(it);
            next = std::min(next, deadlineOf(*it));
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1;
        const int result = ::poll(polls.data(), polls.size(), static_cast<int>(std::clamp<int64_t>(left, 0, 1000)));
        if (stop_->Raised()) break;
        if (result < 0 && errno != EINTR) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        now = Clock::now();

        // What the held connections sent, before any new one can push them out.
        for (size_t i = 0; result > 0 && i < polled.size(); ++i) {
            if (!polls[3 + i].revents) continue;
            const auto it = polled[i];
            Handoff& handoff = *it->handoff;
            char chunk[4096];
            const size_t room = limits_.headerBytes + 4 - std::min(handoff.buffer.size(), limits_.headerBytes);
            const ssize_t got = ::recv(handoff.fd.Get(), chunk, std::min(room, sizeof chunk), MSG_DONTWAIT);
            if (got > 0) {
                if (handoff.buffer.empty()) it->firstByte = now;
                it->lastByte = now;
                handoff.buffer.append(chunk, static_cast<size_t>(got));
                if (HttpWire::HeadEnd(handoff.buffer) != std::string::npos ||
                    handoff.buffer.size() >= limits_.headerBytes) {
                    dispatch(it->handoff);
                    waiting.erase(it);
                }
            } else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                waiting.erase(it);  // the client left
            }
        }

        std::vector<std::shared_ptr<Handoff>> back;
        {
            std::lock_guard lock(handedBackMutex_);
            back.swap(handedBack_);
        }
        if (polls[1].revents) {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(handedBackSignal_.Get(), &count, sizeof count);
        }
        for (auto& handoff : back) hold(std::move(handoff));

        if (listening && (polls[2].revents & POLLIN)) {
            for (int i = 0; i < kAcceptsAtOnce; ++i) {
                const int client = ::accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (client < 0) {
                    // Out of descriptors: the longest silent connection makes room, or, with
                    // none held, the workers get a moment to end theirs.
                    if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                        if (!waiting.empty())
                            drop(victim());
                        else
                            listenAgainAt = now + std::chrono::milliseconds(10);
                    }
                    break;
                }
                auto handoff = std::make_shared<Handoff>();
                handoff->fd.Reset(client);
                hold(std::move(handoff));
            }
        }

        // Silent too long, or headers not in by the request's deadline: closed without an answer.
        for (auto it = waiting.begin(); it != waiting.end();)
            it = deadlineOf(*it) <= now ? drop(it) : std::next(it);
    }
    std::lock_guard lock(handedBackMutex_);
    watching_ = false;
    handedBack_.clear();
}

void BoundedServer::Serve(std::shared_ptr<Handoff> handoff) {
    const int fd = handoff->fd.Get();
    Connection connection{*this, fd, std::move(handoff->buffer), {}};
    while (handoff->served < limits_.requestsPerConnection) {
        size_t headEnd = HttpWire::HeadEnd(connection.buffer);
        if (headEnd == std::string::npos && connection.buffer.size() < limits_.headerBytes) {
            // Between requests, or the next one begun: the watching thread waits for the rest,
            // so that a client slow to send it holds no worker.
            if (stop_->Raised()) break;
            handoff->buffer = std::move(connection.buffer);
            HandBack(std::move(handoff));
            return;
        }
        ++handoff->served;
        connection.deadline = Clock::now() + std::chrono::seconds(limits_.requestSeconds);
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
        bool cutOff = false;
        while (connection.buffer.size() < whole)
            if (!connection.ReadMore(whole - connection.buffer.size())) {
                cutOff = true;
                break;
            }
        if (cutOff) break;  // a client that stops half-way gets no answer, only the close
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
            handoff->served == limits_.requestsPerConnection || stop_->Raised();
        connection.Send(reply, close, !isHead);
        if (close) break;
    }
    ::shutdown(fd, SHUT_RDWR);
}

}  // namespace Platform
