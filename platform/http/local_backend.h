#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// How the loopback server misbehaves on purpose, for tests and for trying the game's
// offline paths by hand.
struct LocalBackendBehaviour {
    double delaySeconds = 0;                // every reply waits this long
    int errorStatus = 0;                    // 400..599: every reply is this error
    bool omitDate = false;                  // the connectivity and time replies carry no "Date"
    std::optional<int64_t> ageSeconds;      // an "Age" header on the connectivity and time replies
};

// True when `inner` is `root` or below it, component by component; both should already be
// canonical (a "..", a link) for the answer to mean anything.
bool IsWithinFolder(const std::filesystem::path& root, const std::filesystem::path& inner);
// A Host header that names this machine: "localhost", 127.0.0.0/8 or [::1], with or
// without a port.
bool IsLoopbackHostHeader(std::string_view host);

// The in-process server the game talks to when no real endpoint is configured: the
// connectivity check, the server time and the catalogue files, on 127.0.0.1 at a port the
// system picks. It answers only requests whose Host names this machine (421 otherwise), so
// a web page cannot reach it through a name of its own. Its clock is the device clock
// (Engine::Clocks::Device()), so tests that set the device time set the server's as well.
class LocalBackend {
public:
    // HEAD or GET: 200 with "Date" (an HTTP date) and "Age" when set.
    static constexpr const char* kConnectivityPath = "/connectivity";
    // GET: {"utc": "<ISO 8601>", "unixTimeSeconds": n}, with the same headers.
    static constexpr const char* kTimePath = "/time";
    // GET kCataloguePath + relative path: the file under the assets folder. Paths that
    // leave the folder (.., absolute, links pointing out) are refused with 403.
    static constexpr const char* kCataloguePath = "/assets/";
    // GET: the remote configuration's values, the JSON object of the file given with
    // SetRemoteConfigFile; "{}" (no values) when there is no file.
    static constexpr const char* kRemoteConfigPath = "/remote-config";
    // POST, a form whose "data" is the tracker's sync payload ({"a":"sync","c":"tracker",
    // "d":{..., "td": records joined by '^'}}): the records are kept and confirmed with
    // {"s":true,"a":"sync","c":"tracker","d":{"sc":<records taken>,"ls":<unix seconds>}};
    // a payload that is not one gets 400 with "s" false.
    static constexpr const char* kTrackPath = "/track/rest";

    // Any local process can post here, so what the server keeps is bounded: the newest
    // tracker records this many, the older dropped (logged once).
    static constexpr size_t kKeptTrackRecords = 1000;
    // A body above this is refused with 413 from its headers, before any of it is read, on
    // every route; one of unknown length (chunked) gets 411. A tracker batch is a few KB.
    static constexpr size_t kMaxRequestBodyBytes = 1024 * 1024;
    // The request line and headers of one request together.
    static constexpr size_t kMaxHeaderBytes = 64 * 1024;
    // A client that sends nothing for this long loses its connection, and one whose request
    // has not fully arrived after kRequestSeconds as well.
    static constexpr int kReadTimeoutSeconds = 2;
    static constexpr int kRequestSeconds = 5;
    // Connections served at once; a slow client holds one worker, never the game's requests.
    static constexpr size_t kMaxWorkers = 64;
    // Connections held while their request's headers arrive: past this the one silent the
    // longest is closed, so that a flood of idle connections never shuts the game's out. One
    // that sends nothing is closed after kIdleSeconds.
    static constexpr size_t kMaxWaitingConnections = 256;
    static constexpr int kIdleSeconds = 1;

    explicit LocalBackend(std::filesystem::path assetsRoot, LocalBackendBehaviour behaviour = {});
    // Stop().
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // Binds and starts serving; false (logged) when the socket cannot be had. A second
    // call while running does nothing and returns true.
    bool Start();
    // Wakes delayed replies, stops serving and waits for the server's threads.
    void Stop();
    bool IsRunning() const;

    int Port() const;                   // 0 when not running
    std::string BaseUrl() const;        // "http://127.0.0.1:<port>"
    std::string ConnectivityUrl() const;
    std::string TimeUrl() const;
    std::string CatalogueUrl() const;   // ends with '/'
    std::string RemoteConfigUrl() const;
    std::string TrackUrl() const;

    // The file the remote-configuration route serves; set before Start.
    void SetRemoteConfigFile(std::filesystem::path file);

    void SetBehaviour(const LocalBackendBehaviour& behaviour);
    LocalBackendBehaviour Behaviour() const;
    // Requests received since the start (any path).
    size_t RequestCount() const;
    // The newest tracker records taken (at most kKeptTrackRecords), oldest first.
    std::vector<std::string> TrackedRecords() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
