#pragma once

#include <optional>
#include <string>

#include "analytics/data/feature_snapshot_sources.h"
#include "analytics/data/sdk_snapshot_sources.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Analytics {

// What the SDK's snapshot and its list of running events read of the slot machine, answered
// from the event's manager (features/slot_machine/), which sits below the analytics: the
// running name "SlotMachine" while the window runs, and the snapshot's state while a record and
// the event data are held.
class SlotMachineEventSources : public KestrunFramework::CustomBehaviour,
                                public ISlotMachineSnapshotSource,
                                public IRunningEventSource {
public:
    std::optional<SlotMachineSnapshotState> GetSlotMachineSnapshotState() const override;
    std::string RunningEventName() const override;
    bool IsEventRunningNow() const override;
};

}  // namespace Orvyn::Analytics
