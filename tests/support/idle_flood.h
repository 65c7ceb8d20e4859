#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

// Any local process flooding the loopback backend: `count` connections to its port that
// never send a byte, each one the server closes opened again at once, so that the server
// faces the whole flood for as long as it lasts and new idle connections keep arriving.
class IdleFlood {
public:
    // The connections this process can hold beside what the test itself needs: the soft limit
    // on descriptors is raised to the hard one where allowed, and `wanted` cut down to fit.
    static size_t Fitting(size_t wanted) {
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return std::min<size_t>(wanted, 512);
        if (limit.rlim_cur < limit.rlim_max) {
            rlimit raised = limit;
            raised.rlim_cur = limit.rlim_max;
            if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
        }
        // The server's own connections, files, pipes and the game's requests.
        constexpr size_t kKeptFree = 2048;
        const size_t room = limit.rlim_cur > kKeptFree ? static_cast<size_t>(limit.rlim_cur) - kKeptFree : 0;
        return std::min(wanted, room);
    }

    IdleFlood(int port, size_t count) : port_(port), count_(count) {
        thread_ = std::thread([this] { Run(); });
    }
    ~IdleFlood() {
        running_ = false;
        thread_.join();
    }
    IdleFlood(const IdleFlood&) = delete;
    IdleFlood& operator=(const IdleFlood&) = delete;

    // Waits until `made` connections have been opened, reopened ones included; false when the
    // time ran out first.
    bool WaitOpened(size_t made, std::chrono::seconds limit) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (opened_ < made && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return opened_ >= made;
    }
    // Connections made so far, reopened ones included.
    size_t Opened() const { return opened_; }

private:
    int Connect() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return -1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // In progress is as good as made: a flood does not wait for the server.
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    void Run() {
        std::vector<pollfd> connections;
        connections.reserve(count_);
        while (running_) {
            while (running_ && connections.size() < count_) {
                const int fd = Connect();
                if (fd < 0) break;
                connections.push_back({fd, POLLIN, 0});
                ++opened_;
            }
            ::poll(connections.data(), connections.size(), 10);
            // Closed by the server (or refused): opened again at the next round.
            auto closed = std::partition(connections.begin(), connections.end(),
                                         [](const pollfd& p) { return p.revents == 0; });
            for (auto it = closed; it != connections.end(); ++it) Close(it->fd);
            connections.erase(closed, connections.end());
        }
        for (const pollfd& p : connections) Close(p.fd);
    }

    // With a reset, not the orderly end that leaves the port waiting a minute: ten thousand
    // of those would take the ports every other test on the machine connects from.
    static void Close(int fd) {
        const linger reset{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(fd);
    }

    const int port_;
    const size_t count_;
    std::atomic<bool> running_{true};
    std::atomic<size_t> opened_{0};
    std::thread thread_;
};
