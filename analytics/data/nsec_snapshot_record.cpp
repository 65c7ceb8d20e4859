/*
 * Saves the held analytics record through the journal, keeping that dependency out of the header.
 */
#include "analytics/data/nsec_snapshot_record.h"

#include "analytics/data/analytics_record_journal.h"

namespace Orvyn::Analytics {

void SaveHeldCoreGameAnalyticsData(CoreGameAnalyticsData& data) { AnalyticsRecordJournal::Save(data); }

}  // namespace Orvyn::Analytics
