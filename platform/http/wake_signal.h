#pragma once

#include "platform/http/unique_fd.h"

namespace Platform {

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

}  // namespace Platform
