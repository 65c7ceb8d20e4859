#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace PlatformTest {

// A plain TCP connection, for clients that do what no HTTP library would: stop half-way
// through their headers, announce bodies they never send.
class RawConnection {
public:
    explicit RawConnection(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~RawConnection() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return fd_ >= 0; }
    // False once the server has closed its side.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
        return true;
    }
    // What the server sends until it closes the connection or the time is up.
    std::string ReadUntilClosed(std::chrono::milliseconds limit) {
        std::string reply;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd wait{fd_, POLLIN, 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (::poll(&wait, 1, static_cast<int>(std::max<int64_t>(left.count(), 1))) <= 0) break;
            char buffer[4096];
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got <= 0) {
                closed_ = true;
                break;
            }
            reply.append(buffer, static_cast<size_t>(got));
        }
        return reply;
    }
    bool ClosedByServer() const { return closed_; }
    // Ends the sending side, so that the server sees the request end where the bytes did.
    void FinishSending() { ::shutdown(fd_, SHUT_WR); }

private:
    int fd_ = -1;
    bool closed_ = false;
};

// One request's bytes on a connection of their own, and what the server sent back until it
// closed the connection or the time was up.
struct RawExchange {
    bool connected = false;
    bool sent = false;  // every byte went out before the server closed its side
    std::string reply;
    bool closedByServer = false;
};

// Whether the sending side is shut once the bytes are out, so that the server sees the request
// end where the bytes do; left open, the server only has what the bytes announce.
enum class AfterSending { KeepOpen, Shut };

inline RawExchange Exchange(int port, std::string_view bytes, std::chrono::milliseconds limit,
                            AfterSending after = AfterSending::Shut) {
    RawExchange exchange;
    RawConnection connection(port);
    exchange.connected = connection.Connected();
    if (!exchange.connected) return exchange;
    exchange.sent = connection.Send(bytes);
    if (after == AfterSending::Shut) connection.FinishSending();
    exchange.reply = connection.ReadUntilClosed(limit);
    exchange.closedByServer = connection.ClosedByServer();
    return exchange;
}

inline int StatusOf(const std::string& reply) {
    // "HTTP/1.1 413 Payload Too Large"
    if (reply.size() < 12 || !reply.starts_with("HTTP/1.")) return 0;
    return std::stoi(reply.substr(9, 3));
}

}  // namespace PlatformTest
