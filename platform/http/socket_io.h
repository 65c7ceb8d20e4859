#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/http/wake_signal.h"

namespace Platform {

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
