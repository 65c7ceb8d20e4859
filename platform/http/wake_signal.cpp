#include "platform/http/wake_signal.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace Platform {

WakeSignal::WakeSignal() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void WakeSignal::Raise() {
    if (!fd_.Valid()) return;
    const uint64_t one = 1;
    // Never read back: the descriptor stays readable, so every later wait ends at once too.
    [[maybe_unused]] const ssize_t written = ::write(fd_.Get(), &one, sizeof one);
}

bool WakeSignal::Raised() const {
    if (!fd_.Valid()) return false;
    pollfd check{fd_.Get(), POLLIN, 0};
    return ::poll(&check, 1, 0) > 0;
}

}  // namespace Platform
