// The tracker's queue file ("tssdk/trkuni.json") as a crash or a hand edit may leave it: any
// bytes as the file. The queue read never holds more than its cap, an empty record or one
// holding the separator, and a record queued after it is written with the rest and read back
// at the next start.
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "fuzz/fuzz_support.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"

using FuzzSupport::Require;
using Orvyn::TessaraSdk::Track::TsSdkTracker;

namespace {

TsSdkTracker& StartedTracker() {
    // A new start: the tracker of the last one goes with its objects.
    Engine::ResetEngine();
    TsSdkTracker& tracker = *TsSdkTracker::Instance();
    tracker.Initialise();
    return tracker;
}

void RequireSoundQueue(const std::vector<std::string>& records) {
    Require(records.size() <= TsSdkTracker::MaxQueuedTrackings);
    for (const auto& record : records) Require(!record.empty() && record.find(TsSdkTracker::Sep) == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    FuzzSupport::WriteFile(TsSdkTracker::QueuePath(), FuzzSupport::Text(data, size));

    TsSdkTracker& tracker = StartedTracker();
    std::vector<std::string> expected = tracker.Trackings();
    RequireSoundQueue(expected);

    tracker.UpdateInPendingTracking("order_complete|L3_O1|1");
    expected.push_back("order_complete|L3_O1|1");
    if (expected.size() > TsSdkTracker::MaxQueuedTrackings) expected.erase(expected.begin());
    Require(tracker.Trackings() == expected);

    TsSdkTracker& next = StartedTracker();
    Require(next.Trackings() == expected);
    Engine::ResetEngine();
    return 0;
}
