#include "platform/http/local_backend.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/io/files.h"
#include "engine/time/clock.h"
#include "platform/http/bounded_server.h"
#include "platform/http/url.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {
constexpr const char* kHost = "127.0.0.1";

// A field of the form in the body (when it is one) or else of the query; empty when absent.
std::string RequestField(const ServerRequest& req, std::string_view name) {
    // Only the prefix is compared, so a charset may follow it. A field present in the form wins
    // even when empty; the query is asked when the form lacks the name or the body is no form.
    const bool form = req.headers.Get("Content-Type").value_or("").starts_with("application/x-www-form-urlencoded");
    if (form)
        if (auto value = FormValue(req.body, name)) return *value;
    return FormValue(req.query, name).value_or("");
}

std::string ContentTypeFor(const fs::path& path) {
    const std::string ext = path.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace

// Compares whole components, not text, so "/a/bc" is not inside "/a/b": "bc" differs from "b". A
// folder counts as within itself. Both paths must already be canonical, as ".." and links are not
// resolved here.
bool IsWithinFolder(const fs::path& root, const fs::path& inner) {
    auto r = root.begin();
    auto i = inner.begin();
    for (; r != root.end(); ++r, ++i) {
        // "/a/b/" ends in an empty component that "/a/b/c" has as "c".
        if (r->empty() && std::next(r) == root.end()) break;
        if (i == inner.end() || *r != *i) return false;
    }
    return true;
}

// Splits the header into name and port, checks both, and leaves the final decision on the name to
// IsLoopbackHost. "localhost:8080" gives the name "localhost" and port 8080. "::1" without
// brackets is split at its first colon and fails on the port ":1".
bool IsLoopbackHostHeader(std::string_view host) {
    // host [":" port], nothing else: a user part, a path, a second port or a stray character
    // would let a header that is not ours pass for ours once the port is cut off.
    std::string_view name = host;
    std::string_view port;
    bool hasPort = false;
    if (host.starts_with('[')) {
        const size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        name = host.substr(1, close - 1);
        const std::string_view rest = host.substr(close + 1);
        if (!rest.empty()) {
            if (!rest.starts_with(':')) return false;
            hasPort = true;
            port = rest.substr(1);
        }
        // Only the loopback address, written the one way.
        if (name != "::1") return false;
    } else {
        const size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            hasPort = true;
            name = host.substr(0, colon);
            port = host.substr(colon + 1);
        }
        for (char c : name) {
            const bool allowed =
                (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
            if (!allowed) return false;
        }
        // One final dot, the root of a full domain name, is dropped: "localhost." is looked up as
        // "localhost".
        if (name.ends_with('.')) name.remove_suffix(1);
    }
    if (hasPort) {
        // Five digits at most keep value well within an int: the largest is 99999, which the range
        // test then refuses. A colon with nothing after it is refused too.
        if (port.empty() || port.size() > 5) return false;
        int value = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return false;
    }
    return IsLoopbackHost(name);
}

struct LocalBackend::Impl {
    fs::path assetsRoot;
    fs::path remoteConfigFile;
    std::unique_ptr<BoundedServer> server;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    LocalBackendBehaviour behaviour;
    std::atomic<size_t> requests{0};
    std::deque<std::string> trackedRecords;  // guarded by mutex
    bool droppedRecords = false;             // guarded by mutex

    // Applies the delay and the injected error; false when the reply is already made.
    bool Prelude(ServerReply& res, LocalBackendBehaviour& snapshot) {
        // Refusals in headCheck do not come through here and count themselves; the 404 that route
        // gives for an unknown path is not counted.
        ++requests;
        std::unique_lock lock(mutex);
        // Handlers work from this copy, so a SetBehaviour during the delay does not change a reply
        // under way.
        snapshot = behaviour;
        if (snapshot.delaySeconds > 0) {
            // wait_for releases the mutex while it sleeps, so other requests and setters can go
            // on. It ends early only when stopping is set.
            wake.wait_for(lock, std::chrono::duration<double>(snapshot.delaySeconds), [&] { return stopping; });
            if (stopping) {
                res.status = 503;
                return false;
            }
        }
        if (snapshot.errorStatus >= 400 && snapshot.errorStatus <= 599) {
            res.status = snapshot.errorStatus;
            res.SetContent("injected error", "text/plain");
            return false;
        }
        return true;
    }

    static void ClockHeaders(ServerReply& res, const LocalBackendBehaviour& snapshot, Engine::DateTime now) {
        if (!snapshot.omitDate) res.headers.Set("Date", Engine::Culture::FormatDate(now, "r"));
        if (snapshot.ageSeconds) res.headers.Set("Age", std::to_string(*snapshot.ageSeconds));
    }

    void Connectivity(ServerReply& res) {
        LocalBackendBehaviour snapshot;
        if (!Prelude(res, snapshot)) return;
        ClockHeaders(res, snapshot, Engine::Clocks::Device().UtcNow());
        res.SetContent("ok", "text/plain");
    }

    void Time(ServerReply& res) {
        LocalBackendBehaviour snapshot;
        if (!Prelude(res, snapshot)) return;
        // Read once, so the Date header and the body name the same moment.
        const Engine::DateTime now = Engine::Clocks::Device().UtcNow();
        ClockHeaders(res, snapshot, now);
        nlohmann::json body = {{"utc", now.ToIsoString()}, {"unixTimeSeconds", now.ToUnixTimeSeconds()}};
        res.SetContent(body.dump(), "application/json");
    }

    void RemoteConfig(ServerReply& res) {
        LocalBackendBehaviour snapshot;
        if (!Prelude(res, snapshot)) return;
        std::error_code ec;
        // A missing file is a normal state and gives an empty object; a file that is there but
        // cannot be read gives 500.
        if (remoteConfigFile.empty() || !fs::is_regular_file(remoteConfigFile, ec)) {
            res.SetContent("{}", "application/json");
            return;
        }
        auto content = Engine::Files::ReadAllText(remoteConfigFile);
        if (!content) {
            res.status = 500;
            return;
        }
        res.SetContent(std::move(*content), "application/json");
    }

    // Expects JSON in the field "data", shaped {"a":"sync","c":"tracker","d":{"td":"..."}}, where
    // td holds records joined by '^'. The reply carries s for success, sc for the number of
    // records taken and ls for the current Unix time.
    void Track(const ServerRequest& req, ServerReply& res) {
        LocalBackendBehaviour snapshot;
        if (!Prelude(res, snapshot)) return;
        nlohmann::json reply = {{"s", false}, {"a", "sync"}, {"c", "tracker"}};
        // With exceptions turned off, bad or empty text parses to a discarded value, which
        // is_object refuses below.
        const nlohmann::json payload = nlohmann::json::parse(RequestField(req, "data"), nullptr, false);
        const bool valid = payload.is_object() && payload.value("a", "") == "sync" &&
                           payload.value("c", "") == "tracker" && payload.contains("d") && payload["d"].is_object() &&
                           payload["d"].contains("td") && payload["d"]["td"].is_string();
        if (!valid) {
            res.status = 400;
            res.SetContent(reply.dump(), "application/json");
            return;
        }
        const std::string td = payload["d"]["td"].get<std::string>();
        int32_t taken = 0;
        {
            std::lock_guard lock(mutex);
            size_t start = 0;
            // "a^^b" keeps "a" and "b" and gives taken = 2, as the empty piece is skipped. Without
            // a further '^', end is the size, so start becomes size + 1 and the loop stops.
            while (start <= td.size()) {
                size_t end = td.find('^', start);
                if (end == std::string::npos) end = td.size();
                if (end > start) {
                    Keep(td.substr(start, end - start));
                    ++taken;
                }
                start = end + 1;
            }
        }
        reply["s"] = true;
        reply["d"] = {{"sc", taken}, {"ls", Engine::Clocks::Device().UtcNow().ToUnixTimeSeconds()}};
        res.SetContent(reply.dump(), "application/json");
    }

    // Under the mutex.
    void Keep(std::string record) {
        // The new record goes in first and then the oldest leaves, so the deque settles at
        // kKeptTrackRecords. The flag keeps the log message to one for each backend object.
        trackedRecords.push_back(std::move(record));
        if (trackedRecords.size() <= kKeptTrackRecords) return;
        trackedRecords.pop_front();
        if (droppedRecords) return;
        droppedRecords = true;
        Engine::Log::Info("Local backend: " + std::to_string(kKeptTrackRecords) +
                          " tracker records kept; from now on the oldest make room for the newest");
    }

    // Refuses from the headers alone a body that is too large or of unknown length, so that
    // nothing of it is read; 0 when the request may go on.
    static int BodyRefusal(const ServerRequest& req) {
        // A transfer coding leaves the length unknown in advance, hence 411 even if Content-Length
        // is there too.
        if (req.headers.Has("Transfer-Encoding")) return 411;
        if (!req.headers.Has("Content-Length")) return 0;
        const std::string length = req.headers.Get("Content-Length").value_or("");
        size_t value = 0;
        const auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), value);
        // Syntax goes before size: "12x" stops short of the end and gives 400, and so does "-1". A
        // run of digits too long for size_t is still read to its end and falls through to 413.
        if (length.empty() || ec == std::errc::invalid_argument || end != length.data() + length.size()) return 400;
        if (ec == std::errc::result_out_of_range || value > kMaxRequestBodyBytes) return 413;
        return 0;
    }

    void Catalogue(const std::string& relative, ServerReply& res) {
        LocalBackendBehaviour snapshot;
        if (!Prelude(res, snapshot)) return;
        const fs::path rel(relative);
        // Together with the loop below, this judges the path as written. ".." is refused as a
        // whole component wherever it stands, so "a/../b" is turned down though it stays inside,
        // while "a..b" passes.
        bool refused = relative.empty() || rel.is_absolute() || rel.has_root_name() ||
                       relative.find('\\') != std::string::npos || relative.find('\0') != std::string::npos;
        for (const auto& part : rel)
            if (part == "..") refused = true;
        std::error_code ec;
        // Both sides are made canonical with links resolved, or the comparison would be between
        // different spellings. If the root fails, ec stays set, full stays empty and the path is
        // refused.
        const fs::path root = fs::weakly_canonical(assetsRoot, ec);
        const fs::path full = ec ? fs::path() : fs::weakly_canonical(assetsRoot / rel, ec);
        if (!refused && (ec || !IsWithinFolder(root, full))) refused = true;  // a link that points out
        if (refused) {
            Engine::Log::Warning("Local backend: refused the catalogue path '" + relative + "'");
            res.status = 403;
            return;
        }
        if (!fs::is_regular_file(full, ec)) {
            res.status = 404;
            return;
        }
        auto content = Engine::Files::ReadAllText(full);
        if (!content) {
            res.status = 500;
            return;
        }
        res.SetContent(std::move(*content), ContentTypeFor(full).c_str());
    }
};

LocalBackend::LocalBackend(fs::path assetsRoot, LocalBackendBehaviour behaviour) : impl_(std::make_unique<Impl>()) {
    impl_->assetsRoot = std::move(assetsRoot);
    impl_->behaviour = behaviour;
}

// Stopping here ends the server while impl_, which its callbacks refer to, still exists.
LocalBackend::~LocalBackend() { Stop(); }

bool LocalBackend::Start() {
    if (IsRunning()) return true;
    Impl& impl = *impl_;
    {
        std::lock_guard lock(impl.mutex);
        // A backend stopped earlier may start again, and a leftover flag would turn delayed
        // requests into 503.
        impl.stopping = false;
    }
    BoundedServer::Limits limits;
    // The sum leaves room for a body of the full size behind headers of the full size.
    limits.requestBytes = kMaxRequestBodyBytes + kMaxHeaderBytes;
    limits.headerBytes = kMaxHeaderBytes;
    limits.requestSeconds = kRequestSeconds;
    limits.readTimeoutSeconds = kReadTimeoutSeconds;
    limits.keepAliveSeconds = kIdleSeconds;
    limits.maxWorkers = kMaxWorkers;
    limits.maxConnections = kMaxWaitingConnections;
    // Any page the player opens can make the browser send requests here; with a name of its
    // own resolving to 127.0.0.1 it could read the answers too. Only our own names get one.
    auto headCheck = [&impl](const ServerRequest& req, ServerReply& res) {
        if (!IsLoopbackHostHeader(req.headers.Get("Host").value_or(""))) {
            ++impl.requests;
            Engine::Log::Warning("Local backend: refused a request for a host that is not this machine");
            res.status = 421;
            return true;
        }
        if (const int refusal = Impl::BodyRefusal(req)) {
            ++impl.requests;
            const char* why = refusal == 413   ? "larger than the limit of "
                              : refusal == 411 ? "of unknown length (the limit is "
                                               : "of an unreadable length (the limit is ";
            Engine::Log::Warning(std::string("Local backend: refused a request body ") + why +
                                 std::to_string(kMaxRequestBodyBytes) + (refusal == 413 ? " bytes" : " bytes)"));
            res.status = refusal;
            return true;
        }
        return false;
    };
    auto route = [&impl](const ServerRequest& req, ServerReply& res) {
        // HEAD is GET without the body, which the server leaves out.
        const bool get = req.method == "GET" || req.method == "HEAD";
        if (get && req.path == kConnectivityPath) return impl.Connectivity(res);
        if (get && req.path == kTimePath) return impl.Time(res);
        if (get && req.path == kRemoteConfigPath) return impl.RemoteConfig(res);
        if (req.method == "POST" && req.path == kTrackPath) return impl.Track(req, res);
        const std::string_view catalogue = kCataloguePath;
        // Matches a prefix, unlike the exact paths above. The rest of the path becomes the
        // relative name; for the bare prefix that is empty, which Catalogue refuses.
        if (get && req.path.starts_with(catalogue)) return impl.Catalogue(req.path.substr(catalogue.size()), res);
        res.status = 404;
    };
    impl.server = std::make_unique<BoundedServer>("Local backend", limits, headCheck, route);
    const int port = impl.server->Start(kHost);
    if (port <= 0) {
        Engine::Log::Error("Local backend: could not listen on 127.0.0.1");
        impl.server.reset();
        return false;
    }
    // Must precede the log line: BaseUrl is empty until the port is set.
    impl.port = port;
    Engine::Log::Info("Local backend: serving on " + BaseUrl());
    return true;
}

void LocalBackend::Stop() {
    Impl& impl = *impl_;
    if (!impl.server) return;
    {
        std::lock_guard lock(impl.mutex);
        // Set under the mutex, so that a handler between testing the flag and going to sleep
        // cannot miss the wake-up. Delayed handlers then answer 503 at once instead of sitting out
        // the rest of the delay.
        impl.stopping = true;
    }
    impl.wake.notify_all();
    impl.server->Stop();
    impl.server.reset();
    impl.port = 0;
}

bool LocalBackend::IsRunning() const { return impl_->server && impl_->port != 0; }

int LocalBackend::Port() const { return impl_->port; }

std::string LocalBackend::BaseUrl() const {
    return IsRunning() ? std::string("http://") + kHost + ":" + std::to_string(impl_->port) : std::string();
}

// Without a running server these addresses are empty, so a caller never gets one with port 0.
std::string LocalBackend::ConnectivityUrl() const { return IsRunning() ? BaseUrl() + kConnectivityPath : ""; }
std::string LocalBackend::TimeUrl() const { return IsRunning() ? BaseUrl() + kTimePath : ""; }
std::string LocalBackend::CatalogueUrl() const { return IsRunning() ? BaseUrl() + kCataloguePath : ""; }
std::string LocalBackend::TrackUrl() const { return IsRunning() ? BaseUrl() + kTrackPath : ""; }

std::string LocalBackend::RemoteConfigUrl() const { return IsRunning() ? BaseUrl() + kRemoteConfigPath : ""; }

void LocalBackend::SetRemoteConfigFile(fs::path file) { impl_->remoteConfigFile = std::move(file); }

void LocalBackend::SetBehaviour(const LocalBackendBehaviour& behaviour) {
    std::lock_guard lock(impl_->mutex);
    impl_->behaviour = behaviour;
}

LocalBackendBehaviour LocalBackend::Behaviour() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->behaviour;
}

size_t LocalBackend::RequestCount() const { return impl_->requests; }

std::vector<std::string> LocalBackend::TrackedRecords() const {
    // Copied under the lock, as Keep may add a record or drop the oldest at any moment.
    std::lock_guard lock(impl_->mutex);
    return std::vector<std::string>(impl_->trackedRecords.begin(), impl_->trackedRecords.end());
}

}  // namespace Platform
