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

    // The one uploader, made on first use.
    static TsSdkTracker* Instance();  // Static: the SDK manager and trackers, no component.
    // The tracking service's base address (the platform settings' endpoint). Records go
    // only to https addresses or, in plain http, to this machine (the loopback backend).
    static void SetEndpoint(std::string baseUrl);
    static const std::string& Endpoint();

    static std::filesystem::path QueuePath();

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
    // Marks the queue changed (written with the writer's next batch; at once while it is stopped).
    void SaveData();
    void WriteQueue();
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
    bool _changed = false;
    float _lastRequestAt = 0;
    Engine::OrderedMap<std::string, std::int32_t> _trackingFractions;
    std::shared_ptr<Platform::HttpOperation> _request;
};

}  // namespace Orvyn::TessaraSdk::Track
