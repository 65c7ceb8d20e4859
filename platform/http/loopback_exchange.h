#pragma once

#include <cstddef>

#include "platform/http/http_types.h"
#include "platform/http/url.h"
#include "platform/http/wake_signal.h"

namespace Platform {

// One plain http request to this machine (the loopback backend) over a socket of its own:
// HTTP/1.1, the connection closed after the reply, a body framed by Content-Length or by the
// close. A reply in chunks, with headers over kMaxHeadBytes or a body over kMaxBodyBytes is a
// connection error, not a guess. The time-out bounds the connect and every wait for data.
// Redirects are the caller's to follow. Cancel() may come from any thread.
class LoopbackExchange {
public:
    static constexpr size_t kMaxHeadBytes = 64 * 1024;
    static constexpr size_t kMaxBodyBytes = 256u * 1024 * 1024;

    // The reply as the game sees it (a status of 400 or more is an HttpError), or a
    // connection failure that says why.
    HttpResponse Perform(const Url& url, const HttpRequest& request, int timeoutSeconds);
    // Ends the exchange's waits; it then fails as "cancelled".
    void Cancel() { cancel_.Raise(); }

private:
    WakeSignal cancel_;
};

}  // namespace Platform
