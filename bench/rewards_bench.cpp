// Saving the reward record: every grant and spend of the game writes it whole.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/time_boosters_data_handler.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "bench_budget.h"

namespace {

using namespace Orvyn::Persistence;

std::unique_ptr<RewardIdsSO> Ids(const std::string& prefix, int count, int start) {
    auto ids = std::make_unique<RewardIdsSO>();
    for (int i = 0; i < count; ++i) {
        ids->rewardIds.emplace_back(prefix + std::to_string(i));
        ids->defaultValue.push_back(start + i);
    }
    return ids;
}

template <class T>
T* AddHandler(RewardDataManager* manager, const std::string& key, bool sync, RewardIdsSO& ids) {
    T* handler = Engine::GameObject::Create(key, manager->gameObject()->transform())->template AddComponent<T>();
    handler->_prefsKeyString = Orvyn::KestrunFramework::ComponentId(key);
    handler->isSyncWithCloud = sync;
    handler->rewardIdHelperSO = Engine::Ref<RewardIdsSO>(&ids);
    manager->_dataHandlers.emplace_back(handler);
    return handler;
}

// A store the size of the game's: currencies, energy, tickets of every event, card packs,
// two running boosts.
struct RewardStore {
    Engine::ScopedTempDataPath dataPath;
    Engine::ScopedClock clock;
    std::unique_ptr<RewardIdsSO> currencies = Ids("Currency", 6, 100);
    std::unique_ptr<RewardIdsSO> energy = Ids("Energy", 1, 100);
    std::unique_ptr<RewardIdsSO> tickets = Ids("Ticket", 40, 0);
    std::unique_ptr<RewardIdsSO> packs = Ids("Pack", 20, 0);
    std::unique_ptr<RewardIdsSO> boosts = std::make_unique<RewardIdsSO>();
    RewardDataManager* manager = nullptr;

    RewardStore() {
        using namespace Orvyn::KestrunFramework;
        Reset();
        Engine::PlayerPrefs::Reload();
        clock->SetMonotonicMs(1000);
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        boosts->rewardIds = {ComponentId("EnergyCapBoost"), ComponentId("PuzzleMaster2x")};
        boosts->defaultValue = {0, 0};
        {
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<RootLibrary>();
            manager = Engine::GameObject::Create("RewardDataManager")->AddComponent<RewardDataManager>();
            manager->id = ComponentId("RewardDataManager");
            AddHandler<CurrencyDataHandler>(manager, "Currency", true, *currencies);
            AddHandler<EnergyDataHandler>(manager, "EnergySystemEnergy", true, *energy);
            AddHandler<EventTicketDataHandler>(manager, "EventTickets", true, *tickets);
            AddHandler<EventTicketDataHandler>(manager, "Packs", false, *packs);
            AddHandler<TimeBoostersDataHandler>(manager, "TimeBoosters", false, *boosts);
            auto* library = Engine::GameObject::Create("Scene Library")->AddComponent<StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            library->ScanScene();
        }
        manager->Init();
        manager->SetSaveData("");
        manager->AddRewardValue("EnergyCapBoost", 2, false, 3600);
        manager->AddRewardValue("PuzzleMaster2x", 2, false, 600);
    }
    ~RewardStore() { Reset(); }

    static void Reset() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
        Orvyn::Foundation::CustomeTimer::Reset();
    }
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The record itself: every handler's data refreshed and the whole record written as text.
void BuildTheRewardRecord(benchmark::State& state) {
    RewardStore store;
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.manager->GetSaveData());
        totalMs += MillisecondsSince(start);
    }
    state.counters["record_bytes"] = static_cast<double>(store.manager->GetSaveData().size());
    FailOverBudget(state, state.iterations() > 0 && totalMs / static_cast<double>(state.iterations()) >= 1.0,
                   "building the reward record takes 1 ms or more");
}
BENCHMARK(BuildTheRewardRecord)->Unit(benchmark::kMicrosecond);

// One grant as the game makes it: the change, its listeners, the record and its hand-over to
// the storage, which parks it in memory here (saving off, as during the first tutorial), so
// the figure is the game's own work and must stay under 1 ms.
void SaveTheRewardRecord(benchmark::State& state) {
    RewardStore store;
    GameDataStorage::SetCanDataSave(false);
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.manager->AddRewardValue("Currency0", 1, false);
        totalMs += MillisecondsSince(start);
    }
    FailOverBudget(state, state.iterations() > 0 && totalMs / static_cast<double>(state.iterations()) >= 1.0,
                   "saving the reward record takes 1 ms or more");
}
BENCHMARK(SaveTheRewardRecord)->Unit(benchmark::kMicrosecond);

// The same grant written through to the disk. The storage's atomic write flushes the file and
// its folder, so this follows the disk (a few ms on a busy machine); reported, not checked.
void SaveTheRewardRecordToDisk(benchmark::State& state) {
    RewardStore store;
    for (auto _ : state) store.manager->AddRewardValue("Currency0", 1, false);
}
BENCHMARK(SaveTheRewardRecordToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
