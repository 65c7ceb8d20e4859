/*
 * Resolves the set families that the daily tasks choose from, taking directly wired ones before
 * those loaded by address.
 */
#include "features/daily_tasks/daily_task_data_so.h"

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"

namespace Orvyn::Feature::DailyTask {

namespace {

Engine::Ref<DailyTaskSetDataSO> LoadFamily(const std::string& address) {
    // An empty address names nothing, so it gives no family and no error.
    if (address.empty()) return {};
    Engine::Ref<DailyTaskSetDataSO> family = Engine::DataAssets::Load<DailyTaskSetDataSO>(address);
    if (!family) Engine::Log::Error("DailyTaskDataSO: no daily task set asset at \"" + address + "\"; it is left out");
    return family;
}

}  // namespace

std::vector<Engine::Ref<DailyTaskSetDataSO>> DailyTaskDataSO::Families() const {
    // The two sources are not mixed: a single wired family is enough to leave the whole address
    // list unread.
    if (!families.empty()) return families;
    std::vector<Engine::Ref<DailyTaskSetDataSO>> loaded;
    for (const std::string& address : _dailyTaskDataSOs)
        if (Engine::Ref<DailyTaskSetDataSO> family = LoadFamily(address)) loaded.push_back(family);
    return loaded;
}

Engine::Ref<DailyTaskSetDataSO> DailyTaskDataSO::DefaultFamily() const {
    return defaultFamily ? defaultFamily : LoadFamily(_defaultDailyTaskDataSO);
}

}  // namespace Orvyn::Feature::DailyTask
