// What a batch costs the frame that hands it over with an analytics record of weeks of play
// (more than a megabyte as text): the record's whole text, as each batch wrote it, against the
// piece of what a merge changed.

#include <benchmark/benchmark.h>

#include <string>

#include "analytics/data/analytics_record_journal.h"
#include "analytics/data/core_game_analytics_data_manager.h"

namespace {

using namespace Orvyn::Analytics;

CoreGameAnalyticsData GrownRecord() {
    CoreGameAnalyticsData data = CoreGameAnalyticsData::CreateDefault(40, Engine::DateTime(2026, 3, 1, 12, 0, 0));
    TessaraSDKPlayerData& sdk = data.tessaraSDKPlayerData;
    for (int i = 0; CoreGameAnalyticsDataManager::SerializeData(data).size() < 1024 * 1024; ++i)
        for (int j = 0; j < 1000; ++j) {
            const std::string id = "reward_" + std::to_string(i * 1000 + j);
            data.AddDayCurrency(id, j);
            data.AddSessionCurrency(id, j);
            data.AddLevelCurrency(id, j);
            for (CurrencyTrackingTable* table : {&sdk.levelCurrencyTracking, &sdk.orderCurrencyTracking,
                                                 &sdk.iapCurrencyTracking, &sdk.sessionCurrencyTracking,
                                                 &sdk.nSecCurrencyTracking})
                (*table)[id] = {id, "10", "1", "2", "3", "10"};
        }
    return data;
}

// What a merge changes in the record.
void Merge(CoreGameAnalyticsData& data) {
    data.AddDayCurrency("Coin", 1);
    data.AddSessionCurrency("Coin", 1);
    ++data.tessaraSDKPlayerData.noOfEarnActionsInSession;
}

void AnalyticsRecordWholeText(benchmark::State& state) {
    CoreGameAnalyticsData data = GrownRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        Merge(data);
        const std::string text = CoreGameAnalyticsDataManager::SerializeData(data);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(AnalyticsRecordWholeText)->Unit(benchmark::kMicrosecond);

void AnalyticsRecordChangedPiece(benchmark::State& state) {
    CoreGameAnalyticsData data = GrownRecord();
    AnalyticsRecordJournal::Rebase(data);
    std::size_t bytes = 0;
    for (auto _ : state) {
        Merge(data);
        const std::string piece = AnalyticsRecordJournal::Changes(data);
        bytes = piece.size();
        benchmark::DoNotOptimize(piece.data());
    }
    AnalyticsRecordJournal::ResetProcessState();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(AnalyticsRecordChangedPiece)->Unit(benchmark::kMicrosecond);

}  // namespace
