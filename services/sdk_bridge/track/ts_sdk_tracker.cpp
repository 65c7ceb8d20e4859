#include "services/sdk_bridge/track/ts_sdk_tracker.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/json/json_engine_profile.h"
#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "platform/http/http_client.h"
#include "platform/http/url.h"
#include "platform/services.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/track/track_text.h"

namespace Orvyn::TessaraSdk::Track {

namespace {

constexpr std::string_view kLog = "TessaraSDK: Kivra: TsSdkTracker: ";

std::string& EndpointSetting() {
    static std::string endpoint;
    return endpoint;
}

// Where records may go: https anywhere, plain http only to this machine.
bool IsAllowedEndpoint(std::string_view url) {
    const std::optional<Platform::Url> parsed = Platform::Url::Parse(url);
    return parsed && (parsed->IsHttps() || Platform::IsLoopbackHost(parsed->host));
}

}  // namespace

Engine::Ref<TsSdkTracker> TsSdkTracker::_instance;

TsSdkTracker* TsSdkTracker::Instance() {
    if (TsSdkTracker* live = _instance.get()) return live;
    Engine::GameObject* holder = Engine::GameObject::Create("TsSdkTracker");
    Engine::DontDestroyOnLoad(holder);
    _instance = holder->AddComponent<TsSdkTracker>();
    return _instance.get();
}

void TsSdkTracker::SetEndpoint(std::string baseUrl) {
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
    EndpointSetting() = std::move(baseUrl);
}

const std::string& TsSdkTracker::Endpoint() { return EndpointSetting(); }

std::filesystem::path TsSdkTracker::QueuePath() { return Engine::DataPath::Persistent() / FolderName / FileName; }

std::filesystem::path TsSdkTracker::JournalPath(std::uint64_t number) {
    return Engine::DataPath::Persistent() / FolderName / ("trkuni." + std::to_string(number) + ".journal");
}

void TsSdkTracker::Initialise() {
    if (_initDone) return;
    _initDone = true;
    LoadData();
    StartCoroutine(RepeatSync());
}

Engine::Routine TsSdkTracker::RepeatSync() {
    co_await Engine::WaitForSeconds(FirstSyncDelay);
    while (true) {
        SyncPendingTracking();
        co_await Engine::WaitForSeconds(SyncInterval);
    }
}

void TsSdkTracker::LoadData() {
    const std::filesystem::path path = QueuePath();
    if (std::optional<std::string> text = Engine::SaveWriter::ReadText(path)) {
        std::optional<TrackData> data = Engine::EngineJson::FromJson<TrackData>(*text);
        if (data) {
            _trackingCounter = data->tc;
            _trackings = TrackText::SplitDropEmpty(data->td, Sep);
        } else if (!text->empty()) {
            // Never silently replaced: the next save would overwrite what could still be read by hand.
            Engine::Files::CopyAside(path, ".corrupt");
            Engine::Log::Error(std::string(kLog) + "LoadData: the queue file cannot be read; it was kept aside");
        }
    }
    if (_trackings.size() > MaxQueuedTrackings) {
        const size_t dropped = _trackings.size() - MaxQueuedTrackings;
        _trackings.erase(_trackings.begin(), _trackings.begin() + static_cast<std::ptrdiff_t>(dropped));
        Engine::Log::Warning(std::string(kLog) + "LoadData: the queue held more than " +
                             std::to_string(MaxQueuedTrackings) + " records; dropped the " + std::to_string(dropped) +
                             " oldest");
    }
    if (ReplayJournals()) Fold();
    Engine::Log::Info(std::string(kLog) + "LoadData: data being loaded: " + std::to_string(_trackings.size()));
    _dataLoaded = true;
    if (!_beforeInitPendingTrackings.empty()) {
        const std::string early = std::move(_beforeInitPendingTrackings);
        _beforeInitPendingTrackings.clear();
        UpdateInPendingTracking(early);
    }
}

bool TsSdkTracker::ReplayJournals() {
    const std::filesystem::path folder = QueuePath().parent_path();
    std::vector<std::pair<std::uint64_t, std::filesystem::path>> journals;
    for (const std::filesystem::path& path : Engine::Files::ListFiles(folder, "trkuni.*.journal")) {
        const std::string name = path.filename().string();
        const std::string digits = name.substr(7, name.size() - 7 - 8);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 18)
            continue;
        journals.emplace_back(std::stoull(digits), path);
    }
    std::sort(journals.begin(), journals.end());
    bool applied = false;
    size_t unreadable = 0;
    for (const auto& [number, path] : journals) {
        _journalNumber = number + 1;
        const std::optional<std::string> text = Engine::Files::ReadAllText(path);
        if (!text || text->empty()) {
            // Folded by a batch that landed: the queue file holds its lines.
            Engine::Files::DeleteFile(path);
            continue;
        }
        _foldedJournals.push_back(number);
        size_t from = 0;
        while (from < text->size()) {
            size_t end = text->find('\n', from);
            // A line without its end is one a kill cut short.
            const bool whole = end != std::string::npos;
            if (!whole) end = text->size();
            const std::string_view line(text->data() + from, end - from);
            from = end + 1;
            if (line.empty()) continue;
            const nlohmann::json change = whole ? nlohmann::json::parse(line, nullptr, false) : nlohmann::json();
            const auto tc = change.is_object() ? change.find("tc") : change.end();
            if (!change.is_object() || tc == change.end() || !tc->is_number_integer()) {
                ++unreadable;
                continue;
            }
            if (const auto added = change.find("a"); added != change.end() && added->is_array()) {
                std::vector<std::string> records;
                for (const auto& record : *added)
                    if (record.is_string() && !record.get<std::string>().empty())
                        records.push_back(record.get<std::string>());
                Append(records);
            } else if (const auto dropped = change.find("d"); dropped != change.end() && dropped->is_number_integer()) {
                CleanSyncedTrackings(
                    static_cast<std::int32_t>(std::clamp<std::int64_t>(dropped->get<std::int64_t>(), 0, INT32_MAX)));
            } else {
                ++unreadable;
                continue;
            }
            _trackingCounter =
                static_cast<std::int32_t>(std::clamp<std::int64_t>(tc->get<std::int64_t>(), INT32_MIN, INT32_MAX));
            applied = true;
        }
    }
    if (unreadable > 0)
        Engine::Log::Error(std::string(kLog) + "LoadData: " + std::to_string(unreadable) +
                           " line(s) of the queue's journal could not be read (a write cut short); left out");
    return applied;
}

void TsSdkTracker::Fold() {
    if (_linesInJournal > 0 &&
        std::find(_foldedJournals.begin(), _foldedJournals.end(), _journalNumber) == _foldedJournals.end())
        _foldedJournals.push_back(_journalNumber);
    Engine::Log::Info(std::string(kLog) + "SaveData: data being saved: " + std::to_string(_trackings.size()));
    TrackData data;
    data.td = TrackText::Join(_trackings, Sep);
    data.tc = _trackingCounter;
    const std::string queue = Engine::EngineJson::ToJson(data);
    const std::filesystem::path path = QueuePath();
    const bool folder = Engine::Files::CreateDirectories(path.parent_path());
    bool written = false;
    if (folder && Engine::SaveWriter::Running()) {
        // In the queue file's batch, so the queue and the journals it now holds land together.
        written = Engine::SaveWriter::Write(path, queue);
        for (const std::uint64_t number : _foldedJournals)
            Engine::SaveWriter::Write(JournalPath(number), std::string());
    } else if (folder) {
        std::vector<std::filesystem::path> journals;
        for (const std::uint64_t number : _foldedJournals) journals.push_back(JournalPath(number));
        std::vector<Engine::Files::TextWrite> writes{{path, queue}};
        for (const std::filesystem::path& journal : journals) writes.push_back({journal, std::string_view()});
        // Written whole through temporary files, so a write cut short leaves the last complete queue.
        written = Engine::Files::WriteAllTexts(writes);
        // Emptied, they hold nothing the queue file does not.
        if (written)
            for (const std::filesystem::path& journal : journals) Engine::Files::DeleteFile(journal);
    }
    if (!written) {
        Engine::Log::Error(std::string(kLog) + "SaveData: the queue could not be written; it stays in memory");
        return;
    }
    if (std::find(_foldedJournals.begin(), _foldedJournals.end(), _journalNumber) != _foldedJournals.end())
        ++_journalNumber;
    _foldedJournals.clear();
    _linesInJournal = 0;
}

void TsSdkTracker::Journal(std::string line) {
    if (!Engine::SaveWriter::Running()) {
        Fold();
        return;
    }
    static const bool registered = (Engine::SaveWriter::AddRecordBuilder([] {
                                        if (TsSdkTracker* tracker = _instance.get()) tracker->WriteJournalLines();
                                    }),
                                    true);
    (void)registered;
    _journalLines += line;
    _journalLines += '\n';
}

void TsSdkTracker::WriteJournalLines() {
    if (_journalLines.empty()) return;
    const size_t lines = static_cast<size_t>(std::count(_journalLines.begin(), _journalLines.end(), '\n'));
    Engine::Log::Info(std::string(kLog) + "SaveData: data being saved: " + std::to_string(_trackings.size()) + " (" +
                      std::to_string(lines) + " change(s) appended)");
    const std::filesystem::path path = JournalPath(_journalNumber);
    if (!Engine::Files::CreateDirectories(path.parent_path()) || !Engine::Files::AppendText(path, _journalLines)) {
        // The lines stay for the next batch; the queue in memory is whole.
        Engine::Log::Error(std::string(kLog) + "SaveData: the queue could not be written; it stays in memory");
        return;
    }
    _journalLines.clear();
    _linesInJournal += lines;
    if (_linesInJournal >= kFoldAfterLines) Fold();
}

void TsSdkTracker::UpdateInPendingTracking(std::string_view records) {
    if (!_initDone || records.empty()) return;
    if (!_dataLoaded) {
        if (!_beforeInitPendingTrackings.empty()) _beforeInitPendingTrackings += Sep;
        _beforeInitPendingTrackings += records;
        return;
    }
    const std::vector<std::string> parts = TrackText::SplitDropEmpty(records, Sep);
    if (parts.empty()) return;
    Append(parts);
    Journal(nlohmann::json{{"a", parts}, {"tc", _trackingCounter}}.dump(-1, ' ', false,
                                                                        nlohmann::json::error_handler_t::replace));
}

void TsSdkTracker::Append(const std::vector<std::string>& records) {
    _trackings.insert(_trackings.end(), records.begin(), records.end());
    _trackingCounter = static_cast<std::int32_t>(static_cast<std::uint32_t>(_trackingCounter) +
                                                 static_cast<std::uint32_t>(records.size()));
    if (_trackings.size() <= MaxQueuedTrackings) return;
    const size_t dropped = _trackings.size() - MaxQueuedTrackings;
    _trackings.erase(_trackings.begin(), _trackings.begin() + static_cast<std::ptrdiff_t>(dropped));
    Engine::Log::Warning(std::string(kLog) + "the queue is full (" + std::to_string(MaxQueuedTrackings) +
                         " records); dropped the " + std::to_string(dropped) + " oldest");
}

void TsSdkTracker::SetTrackingFractions(std::string_view text) {
    _trackingFractions = {};
    for (const std::string& part : TrackText::SplitDropEmpty(text, ':')) {
        const std::vector<std::string> pieces = TrackText::SplitDropEmpty(part, '=');
        if (pieces.size() == 2) _trackingFractions[pieces[0]] = TrackText::ParseInt(pieces[1]);
    }
    std::string entries;
    for (const auto& [name, fraction] : _trackingFractions) {
        if (!entries.empty()) entries += ", ";
        entries += name + "=" + std::to_string(fraction);
    }
    Engine::Log::Info(std::string(kLog) + "Tracking fractions: " + entries);
}

std::int32_t TsSdkTracker::GetTrackingFractionForName(std::string_view name) const {
    const auto it = _trackingFractions.find(std::string(name));
    return it == _trackingFractions.end() ? 0 : it->second;
}

void TsSdkTracker::SyncPendingTracking() {
    if (!_initDone || _reqInProgress) return;
    if (Engine::Time::time() - _lastRequestAt < SyncInterval) return;
    // An empty queue has nothing to send or report; it is asked every half minute of every
    // screen, so it builds nothing.
    if (_trackings.empty()) return;
    const size_t count = std::min<size_t>(MaxTrackingsToSyncInBatch, _trackings.size());
    std::string batch;
    batch.reserve(count * 200);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) batch += Sep;
        batch += _trackings[i];
    }
    Engine::Log::Info(std::string(kLog) + "Sync: Length: " + std::to_string(batch.size()));
    if (batch.empty()) return;

    const std::string endpoint = Endpoint();
    if (!IsAllowedEndpoint(endpoint)) {
        Engine::Log::Error(std::string(kLog) + "Sync: the tracking endpoint '" + Platform::RedactUrl(endpoint) +
                           "' is neither https nor this machine; the records stay queued");
        _lastRequestAt = Engine::Time::time();
        return;
    }
    const std::shared_ptr<Platform::HttpClient> http = Platform::Services::Http();
    if (!http) {
        Engine::Log::Error(std::string(kLog) + "Sync: no HTTP client; the records stay queued");
        _lastRequestAt = Engine::Time::time();
        return;
    }

    const SdkManager& sdk = *SdkManager::Instance();
    Payload payload;
    payload.a = "sync";
    payload.c = "tracker";
    payload.d = {std::to_string(sdk.Gid),
                 std::to_string(sdk.Cli),
                 sdk.UserId,
                 sdk.CompanyName,
                 std::to_string(sdk.BuildNumber),
                 sdk.Country,
                 std::to_string(sdk.CalendarDay),
                 std::to_string(sdk.UtcOffset),
                 std::move(batch)};

    const std::string url = endpoint + SyncPath;
    Platform::HttpRequest request =
        Platform::HttpRequest::PostForm(url, {{"data", Engine::EngineJson::ToJson(payload)}}, RequestTimeoutSeconds);
    // A redirect would hand the confirmation to another server's word.
    request.followRedirects = false;
    _reqInProgress = true;
    _request = http->Send(std::move(request), Engine::BindTo(this, [this, url](const Platform::HttpResponse& response) {
                              OnRequestDone(response, url);
                          }));
}

void TsSdkTracker::OnRequestDone(const Platform::HttpResponse& response, const std::string& sentTo) {
    // Only a plain answer of the endpoint still configured may confirm records.
    const bool fromEndpoint = sentTo == Endpoint() + SyncPath;
    if (response.Succeeded() && response.status >= 200 && response.status < 300 && fromEndpoint)
        HandleResponse(response.body);
    else if (response.Succeeded() && !fromEndpoint)
        Engine::Log::Warning(std::string(kLog) + "Sync: the reply came for an endpoint no longer configured; ignored");
    _reqInProgress = false;
    _lastRequestAt = Engine::Time::time();
    _request.reset();
}

void TsSdkTracker::HandleResponse(const std::string& text) {
    nlohmann::json reply;
    try {
        reply = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("TessaraSDK: Kivra: TsSdkTracker HandleResponse error: ") + e.what());
        _lastRequestAt = Engine::Time::time();
        return;
    }
    const auto textOf = [&reply](const char* key) {
        const auto it = reply.find(key);
        return it != reply.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto success = reply.is_object() ? reply.find("s") : reply.end();
    if (!reply.is_object() || success == reply.end() || !success->is_boolean() || !success->get<bool>()) {
        _lastRequestAt = Engine::Time::time();
        return;
    }
    if (textOf("c") != "tracker" || textOf("a") != "sync") return;
    const auto data = reply.find("d");
    if (data == reply.end() || !data->is_object()) return;
    std::int32_t synced = 0;
    if (const auto sc = data->find("sc"); sc != data->end() && sc->is_number_integer()) {
        const std::int64_t value = sc->get<std::int64_t>();
        synced = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    }
    Engine::Log::Info(std::string(kLog) + "HandleResponse: Synced Count: " + std::to_string(synced));
    CleanSyncedTrackings(synced);
    _lastRequestAt = Engine::Time::time();
    Journal(nlohmann::json{{"d", synced}, {"tc", _trackingCounter}}.dump());
}

void TsSdkTracker::CleanSyncedTrackings(std::int32_t count) {
    if (count > 0 && static_cast<size_t>(count) < _trackings.size())
        _trackings.erase(_trackings.begin(), _trackings.begin() + count);
    else
        _trackings.clear();
    _trackingCounter = static_cast<std::int32_t>(_trackings.size());
}

}  // namespace Orvyn::TessaraSdk::Track
