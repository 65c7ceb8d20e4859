/*
 * Sets up the card collection's logic in the main scene: it registers the asset types, loads the
 * albums and the packs, checks them against each other, and then makes the manager, the card
 * drawer and the analytics handlers and links them. Either asset may be missing: the error is
 * logged, the check is skipped, and the services are made all the same with a null pointer in the
 * field concerned.
 */
#include <string>
#include <vector>

#include "analytics/events/collection_events_analytics_handler.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/collection/all_collection_album_data_so.h"
#include "features/collection/all_pack_data_so.h"
#include "features/collection/collection_analytics_handler.h"
#include "features/collection/collection_data_check.h"
#include "features/collection/collection_manager.h"
#include "features/collection/collection_packet_data_handler.h"
#include "features/collection/pack_card_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Collections::AllCollectionAlbumDataSO;
using Collections::AllPackDataSO;

// The reward ids of the pack counts, as the reward store's set-up names them.
constexpr const char* kPackIdsAddress = "collection/collection_pack_ids";

// Collects the plain string ids in the asset's order. A missing asset and an asset without ids
// both give an empty list, which the caller treats alike.
std::vector<std::string> PackRewardIds() {
    std::vector<std::string> ids;
    const Engine::Ref<Persistence::RewardIdsSO> asset =
        Engine::DataAssets::Load<Persistence::RewardIdsSO>(kPackIdsAddress);
    if (!asset) return ids;
    for (const KestrunFramework::ComponentId& id : asset->rewardIds) ids.push_back(id.stringId);
    return ids;
}

}  // namespace

// Stands apart from AddCollection so that the types can be registered without building the
// services. AddCollection calls it too, so it may run more than once.
void RegisterCollectionTypes() {
    AllCollectionAlbumDataSO::RegisterType();
    AllPackDataSO::RegisterType();
    Collections::CollectionPacketDataHandler::RegisterHandlerClass();
}

void AddCollection(MainSceneParts& parts) {
    RegisterCollectionTypes();
    const Engine::Ref<AllCollectionAlbumDataSO> albums =
        Engine::DataAssets::Load<AllCollectionAlbumDataSO>(AllCollectionAlbumDataSO::kAddress);
    const Engine::Ref<AllPackDataSO> packs = Engine::DataAssets::Load<AllPackDataSO>(AllPackDataSO::kAddress);
    if (!albums)
        Engine::Log::Error(std::string("GameScenes: no collection albums at \"") + AllCollectionAlbumDataSO::kAddress +
                           "\"; the collection stays locked");
    if (!packs)
        Engine::Log::Error(std::string("GameScenes: no collection packs at \"") + AllPackDataSO::kAddress +
                           "\"; packs open with no card");
    // The check takes both assets by reference, so it runs only when both have loaded.
    if (albums && packs) {
        const std::vector<std::string> packIds = PackRewardIds();
        // An empty id list is passed as null, so the check is told that there is no list and not
        // that no id is known.
        Collections::CheckCollectionData(*albums, *packs, packIds.empty() ? nullptr : &packIds);
    }

    // Its record is loaded by the main data manager before the game flow's Initialize.
    auto* manager = Service<Collections::CollectionManager>(parts.services, "CollectionManager",
                                                            Collections::CollectionManager::kId);
    manager->allCollectionAlbumDataSO = albums.get();
    auto* drawer = Service<Collections::PackCardHandler>(parts.services, "PackCardHandler");
    drawer->allPackDataSO = packs.get();
    // The manager and the drawer point at each other, so the manager is made first and gets its
    // side of the link once the drawer exists.
    drawer->manager = manager;
    manager->packCardHandler = drawer;
    manager->analyticsHandler =
        Service<Collections::CollectionAnalyticsHandler>(parts.services, "CollectionAnalyticsHandler");
    Service<Analytics::CollectionEventsAnalyticsHandler>(parts.services, "CollectionEventsAnalyticsHandler");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
