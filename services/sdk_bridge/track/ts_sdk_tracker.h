#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "engine/json/ordered_map.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace Platform {
class HttpOperation;
struct HttpResponse;
}  // namespace Platform

namespace Orvyn::TessaraSdk::Track {

// The queue file: every pending record joined by '^', and the counter.
struct TrackData {
    std::string td;
    std::int32_t tc = 0;
};
MZ_JSON_RECORD(TrackData, td, tc)

struct PayloadData {
    std::string gid;
    std::string cli;
    std::string rid;
    std::string co;
    std::string b;
    std::string coc;
    std::string cohort;
    std::string utco;
    std::string td;
};
MZ_JSON_RECORD(PayloadData, gid, cli, rid, co, b, coc, cohort, utco, td)

struct Payload {
    std::string a;
    std::string c;
    PayloadData d;
};
MZ_JSON_RECORD(Payload, a, c, d)

// Keeps the shared records on the device ("tssdk/trkuni.json") and uploads them in batches
// to "/track/rest" of the tracking endpoint, dropping what the service confirms. Also holds
// the sampling fraction of each shared tracker. A hidden object of its own, kept across
// scene loads; everything runs on the main thread.
//
// The queue holds up to a thousand records and a merge tracks several: written whole at every
// batch it cost each event the whole queue. So, while the save writer batches, a batch appends
// only what changed, one line a change ({"a":[records],"tc":n} added, {"d":count,"tc":n} the
// oldest confirmed and dropped), to the journal "trkuni.<n>.journal" beside the queue file. A
// start replays the journals over the queue file in order and folds: the queue written whole
// and the journals it holds written empty, in one batch, while new lines go to the next
// journal. So after a kill every line is in the queue file or in its journal, never in both,
// and none is applied twice; a line cut short by a kill is left out with an error line. A
// journal of kFoldAfterLines lines is folded the same way during play.
class TsSdkTracker : public Engine::Behaviour {  // not a CustomBehaviour: made on demand, in no library
public:
    static constexpr const char* FileName = "trkuni.json";
    static constexpr const char* FolderName = "tssdk";
    static constexpr const char* SyncPath = "/track/rest";
    static constexpr int MaxTrackingsToSyncInBatch = 20;
    static constexpr float SyncInterval = 30.0f;
    static constexpr float FirstSyncDelay = 10.0f;
    static constexpr char Sep = '^';
    // The queue keeps at most this many records; past it the oldest go, so a device that
    // never reaches the service cannot grow the file (rewritten whole) without end.
    static constexpr size_t MaxQueuedTrackings = 1000;
    static constexpr int RequestTimeoutSeconds = 30;
    static constexpr size_t kFoldAfterLines = 1000;

    // The one uploader, made on first use.
    static TsSdkTracker* Instance();  // Static: the SDK manager and trackers, no component.
    // The tracking service's base address (the platform settings' endpoint). Records go
    // only to https addresses or, in plain http, to this machine (the loopback backend).
    static void SetEndpoint(std::string baseUrl);
    static const std::string& Endpoint();

    static std::filesystem::path QueuePath();
    // The journal with this number, beside the queue file.
    static std::filesystem::path JournalPath(std::uint64_t number);

    void Initialise();
    void UpdateInPendingTracking(std::string_view records);
    void SetTrackingFractions(std::string_view text);
    std::int32_t GetTrackingFractionForName(std::string_view name) const;
    // The repeating upload tick.
    void SyncPendingTracking();

    const std::vector<std::string>& Trackings() const { return _trackings; }
    std::int32_t TrackingCounter() const { return _trackingCounter; }
    bool RequestInProgress() const { return _reqInProgress; }
    bool InitDone() const { return _initDone; }

private:
    void LoadData();
    // Replays the journals over the loaded queue; true when any line applied.
    bool ReplayJournals();
    // Adds a journal line for the writer's next batch (at once while it is stopped: then the
    // queue is written whole, as before).
    void Journal(std::string line);
    void WriteJournalLines();
    // The queue whole and the journals it now holds emptied, as one batch; new lines go to the
    // next journal. Stopped, the emptied journals then go.
    void Fold();
    void Append(const std::vector<std::string>& records);
    void HandleResponse(const std::string& text);
    void CleanSyncedTrackings(std::int32_t count);
    void OnRequestDone(const Platform::HttpResponse& response, const std::string& sentTo);
    Engine::Routine RepeatSync();

    static Engine::Ref<TsSdkTracker> _instance;

    std::vector<std::string> _trackings;
    std::int32_t _trackingCounter = 0;
    std::string _beforeInitPendingTrackings;
    bool _initDone = false;
    bool _dataLoaded = false;
    bool _reqInProgress = false;
    std::string _journalLines;
    std::uint64_t _journalNumber = 1;
    size_t _linesInJournal = 0;
    std::vector<std::uint64_t> _foldedJournals;
    float _lastRequestAt = 0;
    Engine::OrderedMap<std::string, std::int32_t> _trackingFractions;
    std::shared_ptr<Platform::HttpOperation> _request;
};

}  // namespace Orvyn::TessaraSdk::Track
