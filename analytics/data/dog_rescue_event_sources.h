#pragma once

#include <optional>
#include <string>

#include "analytics/data/feature_snapshot_sources.h"
#include "analytics/data/sdk_snapshot_sources.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Analytics {

// What the SDK's snapshot and its list of running events read of dog rescue, answered from the
// event's handler (features/dog_rescue/), which sits below the analytics: the running name
// "DogRescue" while the event started in this run, and the snapshot's state while a record and
// a goal set are in use.
class DogRescueEventSources : public KestrunFramework::CustomBehaviour,
                              public IDogRescueSnapshotSource,
                              public IRunningEventSource {
public:
    std::optional<DogRescueSnapshotState> GetDogRescueSnapshotState() const override;
    std::string RunningEventName() const override;
    bool IsEventRunningNow() const override;
};

}  // namespace Orvyn::Analytics
