/*
 * Puts time limits and a wake signal around socket reads and writes. ReceiveSome and SendAll call
 * Await before each transfer and return to it when the kernel has nothing to give or no room after
 * all. Await tests the wake signal before the socket, so a stop is noticed even while data keeps
 * flowing.
 */
#include "platform/http/socket_io.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Platform {

namespace SocketIo {

Wait Await(int fd, short events, Clock::time_point deadline, const WakeSignal* wake) {
    // poll skips a negative descriptor, so a missing wake signal needs no case of its own.
    pollfd waits[2] = {{fd, events, 0}, {wake ? wake->Fd() : -1, POLLIN, 0}};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Rounded up, so a wait never ends a little before its deadline and spins.
        const int ms = static_cast<int>(std::clamp<int64_t>(left.count() + 1, 0, 1 << 30));
        // A deadline already past still gets one poll without waiting, so a ready socket is not
        // reported as timed out.
        const int result = ::poll(waits, 2, Clock::now() >= deadline ? 0 : ms);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return Wait::Ready;  // the read or write that follows reports the fault
        if (waits[1].revents) return Wait::Woken;
        if (waits[0].revents) return Wait::Ready;
        if (Clock::now() >= deadline) return Wait::TimedOut;
    }
}

Io ReceiveSome(int fd, char* buffer, size_t size, size_t& got, Clock::time_point deadline, const WakeSignal* wake) {
    got = 0;
    for (;;) {
        switch (Await(fd, POLLIN, deadline, wake)) {
            case Wait::TimedOut: return Io::TimedOut;
            case Wait::Woken: return Io::Woken;
            case Wait::Ready: break;
        }
        // MSG_DONTWAIT keeps a readiness report that no longer holds from blocking past the
        // deadline; the loop waits again under the same deadline.
        const ssize_t n = ::recv(fd, buffer, size, MSG_DONTWAIT);
        if (n > 0) {
            got = static_cast<size_t>(n);
            return Io::Done;
        }
        if (n == 0) return Io::Closed;
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        return errno == ECONNRESET ? Io::Closed : Io::Failed;
    }
}

Io SendAll(int fd, std::string_view bytes, std::chrono::milliseconds waitLimit, const WakeSignal* wake) {
    while (!bytes.empty()) {
        // The limit starts afresh for each wait: with 5 seconds, three waits of 4 seconds still
        // succeed.
        switch (Await(fd, POLLOUT, Clock::now() + waitLimit, wake)) {
            case Wait::TimedOut: return Io::TimedOut;
            case Wait::Woken: return Io::Woken;
            case Wait::Ready: break;
        }
        // MSG_NOSIGNAL makes a closed peer show up as EPIPE; the SIGPIPE raised otherwise ends the
        // process by default.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        return (n < 0 && (errno == EPIPE || errno == ECONNRESET)) ? Io::Closed : Io::Failed;
    }
    return Io::Done;
}

std::string Describe(int error) {
    switch (error) {
        case ECONNREFUSED: return "connection refused";
        case ECONNRESET: return "connection reset";
        case ENETUNREACH:
        case EHOSTUNREACH: return "unreachable";
        case ETIMEDOUT: return "timed out";
        default: return std::strerror(error);
    }
}

}  // namespace SocketIo

}  // namespace Platform
