/*
 * Turns a JSON document and key=value overrides into typed settings. The document is the source of
 * truth: loading and overriding edit it, and Interpret then derives the typed fields from it
 * afresh, beginning with their defaults. The loopback server's addresses are kept apart and merged
 * in when Endpoints is called, so a later override does not lose them. A value that cannot be used
 * is logged and costs just that setting, not the rest of the document.
 */
#include "platform/settings/platform_settings.h"

#include <limits>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/json/json_detail.h"
#include "platform/http/url.h"
#include "source_paths.h"

namespace Platform {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Without the build-time definition the folder is relative, so it depends on the directory the
// program was started in.
fs::path DefaultAssetsRoot() {
#ifdef MZ_SOURCE_ASSETS_DIR
    return fs::path(MZ_SOURCE_ASSETS_DIR);
#else
    return fs::path("assets");
#endif
}

// Reads typed fields out of the document; a field that is there but unusable is reported
// once and leaves the target as it was.
class FieldReader {
public:
    // Holds a reference to the document, so the reader must not outlive it; Interpret makes a new
    // one for each pass.
    FieldReader(const Json& document, std::string_view source) : document_(document), source_(source) {}

    // An empty section name means the top level. A missing key and a section that is not an object
    // both give nullptr without a log line, so the defaults stay quietly. A key that holds JSON
    // null is found, and the typed readers then warn about it.
    const Json* Find(std::string_view section, std::string_view key) const {
        const Json* scope = &document_;
        if (!section.empty()) {
            auto it = document_.find(section);
            if (it == document_.end() || !it->is_object()) return nullptr;
            scope = &*it;
        }
        auto it = scope->find(key);
        return it == scope->end() ? nullptr : &*it;
    }

    void Bool(std::string_view section, std::string_view key, bool& out) const {
        const Json* v = Find(section, key);
        if (!v) return;
        if (v->is_boolean()) out = v->get<bool>();
        else Warn(section, key, "true or false");
    }

    void Integer(std::string_view section, std::string_view key, int& out, int64_t min, int64_t max) const {
        const Json* v = Find(section, key);
        if (!v) return;
        // The range is tested in 64 bits before the cast to int, so 4294967297 is refused instead
        // of wrapping to 1. A value written as 10.0 is a floating-point number in JSON terms and
        // is refused too.
        if (v->is_number_integer() && v->get<int64_t>() >= min && v->get<int64_t>() <= max)
            out = static_cast<int>(v->get<int64_t>());
        else
            Warn(section, key, "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }

    void Number(std::string_view section, std::string_view key, double& out, double min) const {
        const Json* v = Find(section, key);
        if (!v) return;
        // Whole numbers pass as well as fractions, and the upper limit of 1e9 is exclusive. With
        // min 0, both 2 and 0.25 are taken, while -1 warns.
        if (v->is_number() && v->get<double>() >= min && v->get<double>() < 1e9) out = v->get<double>();
        else Warn(section, key, "a number of at least " + std::to_string(static_cast<int>(min)));
    }

    // True means that a text was read, even an empty one; callers that need content test for it
    // themselves. False covers both a missing key and a wrong type, and only the latter is logged.
    bool Text(std::string_view section, std::string_view key, std::string& out) const {
        const Json* v = Find(section, key);
        if (!v) return false;
        if (!v->is_string()) {
            Warn(section, key, "a text");
            return false;
        }
        out = v->get<std::string>();
        return true;
    }

    // `httpsOnly`, when given, says why the address must be https or this machine.
    void Endpoint(std::string_view key, std::string& out, const char* httpsOnly) const {
        // Read into a local first, so that out changes only after the checks below have passed. An
        // empty address counts as unset and is not logged.
        std::string value;
        if (!Text("endpoints", key, value) || value.empty()) return;
        if (!Url::Parse(value)) {
            Engine::Log::Error(Prefix() + "endpoints." + std::string(key) + " '" + RedactUrl(value) +
                               "' is not an http or https address; it stays unset");
            return;
        }
        // The reason text doubles as the switch: nullptr skips this check, so plain http to
        // another machine is accepted for that endpoint.
        if (httpsOnly && !IsTrustedClockEndpoint(value)) {
            Engine::Log::Error(Prefix() + "endpoints." + std::string(key) + " '" + RedactUrl(value) +
                               "' is refused: " + httpsOnly + "; it stays unset");
            return;
        }
        out = value;
    }

    void Warn(std::string_view section, std::string_view key, const std::string& expected) const {
        const std::string name = section.empty() ? std::string(key) : std::string(section) + "." + std::string(key);
        Engine::Log::Warning(Prefix() + name + " must be " + expected + "; the default stays");
    }

    std::string Prefix() const { return "Platform settings: " + source_ + ": "; }

private:
    const Json& document_;
    std::string source_;
};

// Sets document[a][b]... = value for the path "a.b...", making objects on the way.
bool SetPath(Json& document, std::string_view assignment, std::string& why) {
    // The first '=' ends the path, so the value may hold more of them: "a.b=c=d" sets a.b to
    // "c=d".
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        why = "needs the form key=value";
        return false;
    }
    const std::string_view path = assignment.substr(0, equals);
    const std::string text(assignment.substr(equals + 1));
    std::vector<std::string> parts;
    // Splits the path at its dots: "http.timeoutSeconds" has its dot at 4, giving "http", and the
    // next part starts at 5. An empty path or a leading, trailing or doubled dot yields an empty
    // part, which is refused before the document is touched.
    for (size_t start = 0;;) {
        const size_t dot = path.find('.', start);
        parts.emplace_back(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (parts.back().empty()) {
            why = "has an empty key";
            return false;
        }
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // Parsing without exceptions returns a discarded value for text that is not JSON, which is
    // then stored as it stands. So "key=" stores an empty text, and digits meant as text need JSON
    // quotes around them.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) value = text;
    Json* scope = &document;
    // Stops one short of the last part, which is the key to be set and may replace a whole
    // section. A missing or null step becomes an object. Once one has been created, the steps
    // below it are new as well, so the refusal can only come before anything was created, and a
    // failed call leaves the document unchanged.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        Json& next = (*scope)[parts[i]];
        if (next.is_null()) next = Json::object();
        if (!next.is_object()) {
            why = "goes through '" + parts[i] + "', which is not a section";
            return false;
        }
        scope = &next;
    }
    (*scope)[parts.back()] = std::move(value);
    return true;
}

}  // namespace

// Interpreting the empty document sets the typed fields to their defaults, so an object that never
// loads a file is usable.
PlatformSettings::PlatformSettings() : assetsRoot_(DefaultAssetsRoot()) { Interpret(); }

bool PlatformSettings::IsAllowedAssetsRoot(const fs::path& root) const {
    // The loopback server hands out whatever is below this folder to anyone who asks, so a
    // file that anything can write must not point it at the player's home.
    std::error_code ec;
    // weakly_canonical also accepts a path whose last parts do not exist yet, so a folder that is
    // still to be created can be judged.
    const fs::path wanted = fs::weakly_canonical(root, ec);
    if (ec) return false;
    std::vector<fs::path> allowed{DefaultAssetsRoot(), Engine::Assets::Root()};
    // The data folder is empty unless Load set it, so settings from FromText can name only the
    // assets folders.
    if (!dataDir_.empty()) allowed.push_back(dataDir_);
    for (const fs::path& folder : allowed) {
        const fs::path canonical = fs::weakly_canonical(folder, ec);
        // A candidate folder that cannot be resolved is passed over; the remaining ones can still
        // match.
        if (!ec && IsWithinFolder(canonical, wanted)) return true;
    }
    return false;
}

PlatformSettings PlatformSettings::Load(const fs::path& dataDir, const std::optional<fs::path>& configFile,
                                        const std::vector<std::string>& overrides) {
    PlatformSettings settings;
    // Must come before Interpret, which accepts an assetsRoot below the data folder only when that
    // folder is known.
    settings.dataDir_ = dataDir;
    if (configFile) {
        if (auto text = Engine::Files::ReadAllText(*configFile)) settings.ReadDocument(*text, configFile->string());
        else Engine::Log::Error("Platform settings: could not read " + configFile->string() + "; using the defaults");
    } else {
        const fs::path path = dataDir / kFileName;
        if (auto text = Engine::Files::ReadAllText(path)) settings.ReadDocument(*text, path.string());
    }
    // Applied in order, so the last override of the same key wins. One that fails is logged by its
    // key and the others still apply; a single Interpret afterwards covers file and overrides
    // together.
    for (const auto& assignment : overrides) {
        std::string why;
        if (!SetPath(settings.document_, assignment, why))
            Engine::Log::Error("Platform settings: the override '" + assignment.substr(0, assignment.find('=')) + "' " + why);
    }
    settings.Interpret();
    return settings;
}

PlatformSettings PlatformSettings::FromText(std::string_view text, std::string_view source) {
    PlatformSettings settings;
    settings.ReadDocument(text, source);
    settings.Interpret();
    return settings;
}

void PlatformSettings::ReadDocument(std::string_view text, std::string_view source) {
    // Set before the checks, so that later messages name this source even when its text is
    // rejected.
    source_ = std::string(source);
    // Tested on the raw text, before the parser builds any values from it.
    if (Engine::JsonDetail::ExceedsMaxDepth(text, false)) {
        Engine::Log::Error("Platform settings: " + source_ + " is nested too deep; using the defaults");
        return;
    }
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        Engine::Log::Error("Platform settings: " + source_ + " is not valid JSON (" + e.what() + "); using the defaults");
        return;
    }
    // A bare number or an array is valid JSON too, but Find and SetPath look up keys, so document_
    // must remain an object. It is replaced only after this last check.
    if (!document.is_object()) {
        Engine::Log::Error("Platform settings: " + source_ + " must hold a JSON object; using the defaults");
        return;
    }
    document_ = std::move(document);
}

// True means the document took the value, not that the value is usable: "http.timeoutSeconds=0"
// returns true, then Interpret warns and the default stays. On failure the document is unchanged,
// so nothing needs deriving again.
bool PlatformSettings::ApplyOverride(std::string_view assignment) {
    std::string why;
    if (!SetPath(document_, assignment, why)) {
        Engine::Log::Error("Platform settings: the override '" + std::string(assignment.substr(0, assignment.find('='))) +
                           "' " + why);
        return false;
    }
    Interpret();
    return true;
}

// Each target is reset before it is read, because the readers leave it alone when a key is missing
// or bad; without the reset, a value from an earlier pass would survive. Warnings about bad fields
// are logged again on each pass.
void PlatformSettings::Interpret() {
    const FieldReader read(document_, source_);
    useLocalBackend_ = true;
    read.Bool("", "useLocalBackend", useLocalBackend_);
    assetsRoot_ = DefaultAssetsRoot();
    if (std::string root; read.Text("", "assetsRoot", root) && !root.empty()) {
        // assetsRoot_ already holds the default here, so a refusal needs no more than the log
        // line.
        if (IsAllowedAssetsRoot(root))
            assetsRoot_ = root;
        else
            Engine::Log::Error("Platform settings: assetsRoot '" + root +
                               "' is neither in the game's assets folder nor in the data folder; using " +
                               assetsRoot_.string());
    }

    configured_ = {};
    constexpr const char* kClock = "the game clock trusts only https or this machine";
    read.Endpoint("connectivity", configured_.connectivity, kClock);
    read.Endpoint("time", configured_.time, kClock);
    read.Endpoint("catalogue", configured_.catalogue, nullptr);
    read.Endpoint("remoteConfig", configured_.remoteConfig, nullptr);
    read.Endpoint("cloud", configured_.cloud, nullptr);
    read.Endpoint("tracking", configured_.tracking, "tracker records leave only over https or to this machine");
    // Callers can append a file name directly: a base ending in "files" becomes "files/". The
    // empty test protects back(), which must not be called on an empty string, and keeps an unset
    // address unset.
    if (!configured_.catalogue.empty() && configured_.catalogue.back() != '/') configured_.catalogue += '/';

    http_ = {};
    read.Integer("http", "timeoutSeconds", http_.defaultTimeoutSeconds, 1, 3600);
    read.Text("http", "caCertificatesFile", http_.caCertificatesFile);

    backend_ = {};
    read.Number("localBackend", "delaySeconds", backend_.delaySeconds, 0);
    // Integer takes one continuous range and cannot express 0 or 400 to 599, so this field is
    // checked by hand: 0 and 503 are taken, 200 warns.
    if (const Json* status = read.Find("localBackend", "errorStatus")) {
        if (status->is_number_integer() && (status->get<int64_t>() == 0 ||
                                             (status->get<int64_t>() >= 400 && status->get<int64_t>() <= 599)))
            backend_.errorStatus = static_cast<int>(status->get<int64_t>());
        else
            read.Warn("localBackend", "errorStatus", "0 or an error status from 400 to 599");
    }
    read.Bool("localBackend", "omitDate", backend_.omitDate);
    // Null is a proper value here and means no age, so it is let through without a warning. The
    // start value -1 lies outside the accepted range and marks that nothing was read, which keeps
    // an age of 0 distinct from none.
    if (const Json* age = read.Find("localBackend", "ageSeconds"); age && !age->is_null()) {
        int seconds = -1;
        read.Integer("localBackend", "ageSeconds", seconds, 0, std::numeric_limits<int>::max());
        if (seconds >= 0) backend_.ageSeconds = seconds;
    }

    remoteConfig_ = {};
    read.Number("remoteConfig", "fetchDelaySeconds", remoteConfig_.fetchDelaySeconds, 0);
    remoteConfigFromLocalBackend_ = false;
    read.Bool("remoteConfig", "fromLocalBackend", remoteConfigFromLocalBackend_);
    read.Number("remoteConfig", "throttleSeconds", remoteConfig_.throttleSeconds, 0);
    read.Integer("remoteConfig", "timeoutSeconds", remoteConfig_.timeoutSeconds, 1, 3600);
    if (std::string name; read.Text("remoteConfig", "fileName", name)) {
        // A name that sanitizing would alter is refused, not silently changed, so the file used is
        // the one that was written in the settings.
        if (!name.empty() && Engine::Files::SanitizeFileName(name) == name) remoteConfig_.fileName = name;
        else read.Warn("remoteConfig", "fileName", "a plain file name");
    }
    if (std::string mode; read.Text("remoteConfig", "failure", mode)) {
        if (auto parsed = ParseFetchFailureMode(mode)) remoteConfig_.failureMode = *parsed;
        else read.Warn("remoteConfig", "failure", "one of none, error, throttled, pending");
    }
    if (std::string status; read.Text("remoteConfig", "dependencyStatus", status)) {
        if (auto parsed = ParseDependencyStatus(status)) remoteConfig_.dependencyStatus = *parsed;
        else read.Warn("remoteConfig", "dependencyStatus", "a dependency status name such as Available");
    }
}

PlatformEndpoints PlatformSettings::Endpoints() const {
    // Works on a copy, so configured_ keeps just what the document said, and a configured address
    // wins over the server's. Before PointAt the fallbacks are empty and change nothing. The cloud
    // address has no fallback and stays empty when unset.
    PlatformEndpoints e = configured_;
    if (useLocalBackend_) {
        if (e.connectivity.empty()) e.connectivity = backendEndpoints_.connectivity;
        if (e.time.empty()) e.time = backendEndpoints_.time;
        if (e.catalogue.empty()) e.catalogue = backendEndpoints_.catalogue;
        if (e.remoteConfig.empty() && remoteConfigFromLocalBackend_) e.remoteConfig = backendEndpoints_.remoteConfig;
        if (e.tracking.empty()) e.tracking = backendEndpoints_.tracking;
    }
    return e;
}

// Stores the addresses as they are now; if the server's addresses change, this must be called
// again.
void PlatformSettings::PointAt(const LocalBackend& backend) {
    backendEndpoints_.connectivity = backend.ConnectivityUrl();
    backendEndpoints_.time = backend.TimeUrl();
    backendEndpoints_.catalogue = backend.CatalogueUrl();
    backendEndpoints_.remoteConfig = backend.RemoteConfigUrl();
    backendEndpoints_.tracking = backend.BaseUrl();
}

RemoteConfigOptions PlatformSettings::RemoteConfig() const {
    RemoteConfigOptions options = remoteConfig_;
    options.dataDir = dataDir_;
    options.assetsRoot = assetsRoot_;
    // Taken from the merged endpoints, so options fetched before PointAt do not gain the server's
    // address later.
    options.endpoint = Endpoints().remoteConfig;
    return options;
}

const Json& PlatformSettings::Section(std::string_view name) const {
    // Static, because a reference is returned and must stay valid after the call. A reference into
    // the document, by contrast, should not be kept across ApplyOverride, which may replace that
    // section.
    static const Json empty = Json::object();
    auto it = document_.find(name);
    return it != document_.end() && it->is_object() ? *it : empty;
}

}  // namespace Platform
