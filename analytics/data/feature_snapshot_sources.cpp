/*
 * Finds the analytics record and the feature sources in the current scene library, and looks up
 * slot machine thresholds.
 */
#include "analytics/data/feature_snapshot_sources.h"

#include <algorithm>

#include "analytics/data/analytics_record.h"
#include "analytics/data/library_lookup.h"

namespace Orvyn::Analytics {

CoreGameAnalyticsData* FindHeldCoreGameAnalyticsData() {
    auto* record = FindInCurrentLibrary<AnalyticsRecord>();
    return record == nullptr ? nullptr : &record->coreGameAnalyticsData;
}

template <class Source>
Source* FindSnapshotSource() {
    return FindInCurrentLibrary<Source>();
}

// The template's body is visible only in this source file, so each source type used elsewhere
// needs its instantiation here or linking fails.
template ISlotMachineSnapshotSource* FindSnapshotSource<ISlotMachineSnapshotSource>();
template ITileBreakerSnapshotSource* FindSnapshotSource<ITileBreakerSnapshotSource>();
template IDogRescueSnapshotSource* FindSnapshotSource<IDogRescueSnapshotSource>();
template ISeasonPassSnapshotSource* FindSnapshotSource<ISeasonPassSnapshotSource>();
template IAdPassSnapshotSource* FindSnapshotSource<IAdPassSnapshotSource>();

std::int32_t SlotMachineSnapshotState::GetIndexPoint(std::int32_t index) const {
    if (index < 0 || milestonePoints.empty()) return 0;
    // With points 10, 25 and 60, index 1 gives 25 and index 7 gives 60.
    return milestonePoints[std::min<std::size_t>(static_cast<std::size_t>(index), milestonePoints.size() - 1)];
}

}  // namespace Orvyn::Analytics
