#include "analytics/data/analytics_record.h"

#include "analytics/data/analytics_record_journal.h"
#include "analytics/data/analytics_record_part.h"
#include "analytics/data/core_game_analytics_data_manager.h"
#include "engine/io/save_writer.h"
#include "engine/core/ref.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Analytics {

namespace {

// The record whose changes the writer's batch builds (one a process: the services' scene's).
Engine::Ref<AnalyticsRecord>& Current() {
    static Engine::Ref<AnalyticsRecord> current;
    return current;
}

}  // namespace

void AnalyticsRecord::LoadData() {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    coreGameAnalyticsData =
        CoreGameAnalyticsDataManager::LoadData(rewards ? rewards->GetRewardValue(AnalyticsRecordPart::kGem) : 0);
    AnalyticsRecordJournal::Rebase(coreGameAnalyticsData);
    Current() = Engine::Ref<AnalyticsRecord>(this);
    for (const auto& part : FindAll<AnalyticsRecordPart>())
        if (part) part->OnRecordLoaded();
}

void AnalyticsRecord::Init() {
    for (const auto& part : FindAll<AnalyticsRecordPart>())
        if (part) part->Listen();
}

void AnalyticsRecord::SaveData() {
    if (!Engine::SaveWriter::Running()) {
        AnalyticsRecordJournal::Save(coreGameAnalyticsData);
        return;
    }
    // Many changes of a frame (a merge's tallies, its spawn, its counters) make one piece, built
    // as the batch is handed over.
    static const bool registered = (Engine::SaveWriter::AddRecordBuilder([] {
                                        AnalyticsRecord* record = Current().get();
                                        if (record && record->changed_)
                                            record->changed_ = !AnalyticsRecordJournal::Save(record->coreGameAnalyticsData);
                                    }),
                                    true);
    (void)registered;
    if (Current().get() != this) Current() = Engine::Ref<AnalyticsRecord>(this);
    changed_ = true;
}

void AnalyticsRecord::OnApplicationPause(bool paused) {
    // The player left: the pieces of the session go into the record while nobody waits.
    if (paused) Fold();
}

void AnalyticsRecord::OnApplicationQuit() { Fold(); }

void AnalyticsRecord::Fold() {
    if (!Engine::SaveWriter::Running() || (!changed_ && AnalyticsRecordJournal::PiecesSinceFold() == 0)) return;
    if (AnalyticsRecordJournal::Fold(coreGameAnalyticsData)) changed_ = false;
}

}  // namespace Orvyn::Analytics
