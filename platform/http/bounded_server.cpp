#include "platform/http/bounded_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace Platform {

namespace {

using Clock = std::chrono::steady_clock;

thread_local bool t_closeAfterReply = false;

// Waits for the events; true when they came before the time ran out.
bool Await(int fd, short events, std::chrono::milliseconds limit) {
    pollfd wait{fd, events, 0};
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        const int result = ::poll(&wait, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (result > 0) return true;
        if (result == 0 || errno != EINTR) return false;
    }
}

void AddressOf(int fd, bool local, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int got = local ? ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length)
                          : ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ip.clear();
    port = 0;
    if (got != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

// One request's view of the connection: reading stops at the request's byte budget, after
// a silence of the read time-out and at the request's deadline, whichever comes first.
class BoundedStream : public httplib::Stream {
public:
    BoundedStream(int fd, const BoundedServer::Limits& limits) : fd_(fd), limits_(limits) {}

    // Starts the next request's budget and deadline; bytes already buffered count toward it.
    void BeginRequest() {
        deadline_ = Clock::now() + std::chrono::seconds(limits_.requestSeconds);
        budget_ = limits_.requestBytes;
        const size_t buffered = end_ - begin_;
        budget_ = buffered >= budget_ ? 0 : budget_ - buffered;
    }
    bool HasBuffered() const { return begin_ < end_; }
    // The request ran out of bytes or time: what follows on the connection is no request.
    bool CutOff() const { return cutOff_; }

    bool is_readable() const override { return HasBuffered() || (!Overdue() && Await(fd_, POLLIN, ReadWait())); }
    bool is_writable() const override { return Await(fd_, POLLOUT, std::chrono::seconds(limits_.writeTimeoutSeconds)); }

    ssize_t read(char* ptr, size_t size) override {
        if (!HasBuffered()) {
            if (budget_ == 0 || Overdue() || !Await(fd_, POLLIN, ReadWait())) {
                cutOff_ = true;
                return -1;
            }
            ssize_t got;
            do {
                got = ::recv(fd_, buffer_, std::min(sizeof buffer_, budget_), 0);
            } while (got < 0 && errno == EINTR);
            if (got <= 0) return got;
            begin_ = 0;
            end_ = static_cast<size_t>(got);
            budget_ -= end_;
        }
        const size_t taken = std::min(size, end_ - begin_);
        std::memcpy(ptr, buffer_ + begin_, taken);
        begin_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t sent;
        do {
            sent = ::send(fd_, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(fd_, false, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(fd_, true, ip, port); }
    socket_t socket() const override { return fd_; }

private:
    bool Overdue() const { return Clock::now() >= deadline_; }
    std::chrono::milliseconds ReadWait() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        return std::clamp(left, std::chrono::milliseconds(0),
                          std::chrono::milliseconds(std::chrono::seconds(limits_.readTimeoutSeconds)));
    }

    const int fd_;
    const BoundedServer::Limits& limits_;
    Clock::time_point deadline_ = Clock::now();
    size_t budget_ = 0;
    char buffer_[4096];
    size_t begin_ = 0;
    size_t end_ = 0;
    bool cutOff_ = false;
};

}  // namespace

BoundedServer::BoundedServer(Limits limits) : limits_(limits) {
    set_read_timeout(limits_.readTimeoutSeconds);
    set_write_timeout(limits_.writeTimeoutSeconds);
    set_keep_alive_timeout(limits_.keepAliveSeconds);
    // What the library checks itself stays within the same bound.
    set_payload_max_length(limits_.requestBytes);
}

int BoundedServer::BindToAnyPort(const std::string& host) {
    const int port = bind_to_any_port(host);
    // Listening again on a listening socket only changes its queue length.
    if (port > 0) ::listen(svr_sock_, SOMAXCONN);
    return port;
}

void BoundedServer::CloseAfterReply() { t_closeAfterReply = true; }

bool BoundedServer::process_and_close_socket(socket_t sock) {
    BoundedStream stream(sock, limits_);
    bool served = true;
    for (size_t count = 1; count <= limits_.requestsPerConnection; ++count) {
        // Between requests: wait for the next one while the server runs.
        if (!stream.HasBuffered()) {
            bool ready = false;
            const auto idleUntil = Clock::now() + std::chrono::seconds(limits_.keepAliveSeconds);
            while (svr_sock_ != INVALID_SOCKET && Clock::now() < idleUntil)
                if ((ready = Await(sock, POLLIN, std::chrono::milliseconds(100)))) break;
            if (!ready) break;
        }
        stream.BeginRequest();
        t_closeAfterReply = false;
        bool connectionClosed = false;
        const bool last = count == limits_.requestsPerConnection || svr_sock_ == INVALID_SOCKET;
        served = process_request(stream, last, connectionClosed, nullptr);
        if (!served || connectionClosed || last || t_closeAfterReply || stream.CutOff()) break;
    }
    t_closeAfterReply = false;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace Platform
