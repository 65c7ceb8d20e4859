#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

// An owned file descriptor: closed once, by its last owner.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { Reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release();
    void Reset(int fd = -1);

private:
    int fd_ = -1;
};

// A flag other threads raise to end every wait that watches it: a stopping server, a
// cancelled request. Once raised it stays raised.
class WakeSignal {
public:
    WakeSignal();
    void Raise();
    bool Raised() const;
    // For poll: readable once raised; -1 when no descriptor could be had (waits then only
    // see the flag at their end).
    int Fd() const { return fd_.Get(); }

private:
    UniqueFd fd_;
};

// Socket waits with deadlines, shared by the loopback server and client. Every wait also
// ends when the wake signal is raised.
namespace SocketIo {

using Clock = std::chrono::steady_clock;

enum class Wait { Ready, TimedOut, Woken };

Wait Await(int fd, short events, Clock::time_point deadline, const WakeSignal* wake);

enum class Io { Done, TimedOut, Woken, Closed, Failed };

// One read of at most `size` bytes once the socket is readable; `got` is the count read.
// Closed when the peer ended its side.
Io ReceiveSome(int fd, char* buffer, size_t size, size_t& got, Clock::time_point deadline, const WakeSignal* wake);
// All the bytes, each wait for room bounded by `waitLimit`.
Io SendAll(int fd, std::string_view bytes, std::chrono::milliseconds waitLimit, const WakeSignal* wake);

// "connection refused" and the like, for errno.
std::string Describe(int error);

}  // namespace SocketIo

}  // namespace Platform
