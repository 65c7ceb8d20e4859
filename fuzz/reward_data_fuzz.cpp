// "GameData/RewardDataManager.json" (or its cloud part) as a crash, a hand edit or another
// device may leave it: any bytes through the shipped reward store's reader. A record that
// reads, written and read again, is the same record; a cloud text that does not read leaves
// the store as it was.
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/data_assets.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/time/custome_timer.h"
#include "fuzz/fuzz_support.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/rewards/reward_data_manager_builder.h"

using FuzzSupport::Require;
using Orvyn::Persistence::RewardDataManager;

namespace {

// The shipped store, built once as the main scene builds it.
RewardDataManager& Store() {
    static RewardDataManager* store = [] {
        Engine::Assets::SetRoot({});
        Orvyn::Persistence::CharacterDataHandler::RegisterHandlerClass();
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        RewardDataManager* built = Orvyn::Persistence::RewardDataManagerBuilder::BuildFromAsset();
        Require(built != nullptr);
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
        built->Init();
        FuzzSupport::ResetEngineAtExit();
        return built;
    }();
    return *store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    RewardDataManager& store = Store();
    const std::string text(FuzzSupport::Text(data, size));

    Require(store.SetSaveData(""));
    const std::string freshCloud = store.GetCloudSyncData();
    if (!store.SetCloudSyncData(text)) Require(store.GetCloudSyncData() == freshCloud);

    store.SetSaveData(text);
    const std::string written = store.GetSaveData();
    Require(store.SetSaveData(written));
    Require(store.GetSaveData() == written);
    for (const char* id : {"Coin", "Gem", "Leaf", "Energy", "XP Level", "XP Point"}) (void)store.GetRewardValue(id);
    return 0;
}
