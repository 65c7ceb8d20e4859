#pragma once

#include "analytics/data/core_game_analytics_data.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Analytics {

// The keeper of the analytics record of the device: the one place that reads it from its file
// and writes it back (what changed, once a batch, as AnalyticsRecordJournal says; only the level
// clock's seconds wait for the next save, a pause or the quit). The parts
// (`AnalyticsRecordPart`) keep its fields; the SDK analytics handler, the time-based analytics
// and the snapshot records read it here.
class AnalyticsRecord : public KestrunFramework::CustomBehaviour {
public:
    // Reads the record (a fresh one at the gem balance when there is none), then lets each part
    // complete what a stored record lacks, in the order the parts were added.
    void LoadData();
    // The parts start hearing what they count; a second call adds no listener.
    void Init();
    // Marks the record changed; the writer's next batch holds what changed (see
    // AnalyticsRecordJournal). With the writer stopped, written at once.
    void SaveData();
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    CoreGameAnalyticsData coreGameAnalyticsData;
    TessaraSDKPlayerData& SdkData() { return coreGameAnalyticsData.tessaraSDKPlayerData; }
    const TessaraSDKPlayerData& SdkData() const { return coreGameAnalyticsData.tessaraSDKPlayerData; }

private:
    void Fold();

    bool changed_ = false;
};

}  // namespace Orvyn::Analytics
