/*
 * Passes a descriptor between owners: Release gives it up unclosed, while Reset closes the held
 * one before taking the next.
 */
#include "platform/http/unique_fd.h"

#include <unistd.h>

namespace Platform {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
}

int UniqueFd::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void UniqueFd::Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

}  // namespace Platform
