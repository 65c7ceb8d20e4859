// The loopback backend's request handling as any local process may reach it: any bytes sent
// on one connection to the running server, read to the server's answer or its close. The
// server never faults on a request, and the game's own request for the time is answered
// within 5 s after each one. The Host check runs on the input's bytes too.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/http/local_backend.h"
#include "source_paths.h"

using FuzzSupport::Require;

namespace {

Platform::LocalBackend& Backend() {
    static Platform::LocalBackend* backend = [] {
        auto* made = new Platform::LocalBackend(std::filesystem::path(MZ_SOURCE_ASSETS_DIR));
        made->SetRemoteConfigFile(FuzzSupport::FreshDataFolder() / "remote_config.json");
        if (!made->Start()) {
            std::fprintf(stderr, "local_backend_fuzz: the backend did not start\n");
            std::abort();
        }
        return made;
    }();
    return *backend;
}

// Sends the bytes on a new connection and reads until the server closes it (or the given
// seconds of silence); what came back. With halfClose the sending side is shut at once, so that a
// request cut short ends at once instead of at the server's read time-out; the server then
// handles what it read but, finding the client gone, writes no answer.
std::string Exchange(int port, std::string_view request, bool halfClose, long waitSeconds) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    Require(socket >= 0);
    timeval wait{waitSeconds, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Closed with a reset, so that millions of connections leave no port waiting.
    const linger reset{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
    // A connection refused for want of a free port is the machine's, not the server's fault:
    // tried again for a while.
    int tries = 0;
    while (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        if (errno == EISCONN) break;  // an interrupted connect that went through meanwhile
        Require(++tries < 200);
        ::usleep(10000);
    }
    std::size_t sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    if (halfClose) ::shutdown(socket, SHUT_WR);
    std::string reply;
    char buffer[4096];
    while (true) {
        const ssize_t n = ::recv(socket, buffer, sizeof(buffer), 0);
        // libFuzzer's time-out alarm interrupts a wait; only the server's close or silence ends it.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(socket);
    return reply;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    Platform::LocalBackend& backend = Backend();
    const std::string_view request = FuzzSupport::Text(data, size);
    (void)Platform::IsLoopbackHostHeader(request);

    Exchange(backend.Port(), request, true, 1);
    Require(backend.IsRunning());
    const std::string time =
        Exchange(backend.Port(), "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", false, 5);
    if (time.rfind("HTTP/1.1 200", 0) != 0) {
        std::fprintf(stderr, "local_backend_fuzz: the time request got: %.300s\n", time.c_str());
        std::abort();
    }
    return 0;
}
