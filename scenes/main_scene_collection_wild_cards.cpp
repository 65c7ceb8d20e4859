/*
 * Sets up the pack shop and the wild card views of the main scene. Types and templates are
 * registered first, then the price asset is loaded and handed to a new purchase handler under the
 * services, and last the views are built on the popup canvas. The price asset drives both the
 * handler's data pointer and its list of packs on offer.
 */
#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/collection/views/collection_pack_purchase_data_so.h"
#include "features/collection/views/collection_pack_purchase_handler.h"
#include "features/collection/views/collection_shop_prefabs.h"
#include "features/collection/views/wild_card_prefabs.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddCollectionShopAndWildCards(MainSceneParts& parts) {
    Collections::CollectionPackPurchaseDataSO::RegisterType();
    Collections::WildCardPrefabs::RegisterTemplates();
    const Engine::Ref<Collections::CollectionPackPurchaseDataSO> prices =
        Engine::DataAssets::Load<Collections::CollectionPackPurchaseDataSO>(
            Collections::CollectionPackPurchaseDataSO::kAddress);
    // A failed load is logged but does not stop the setup: the handler is still created and the
    // views are still built.
    if (!prices)
        Engine::Log::Error(std::string("GameScenes: no pack prices at \"") +
                           Collections::CollectionPackPurchaseDataSO::kAddress + "\"; the pack shop sells nothing");
    auto* seller = Service<Collections::CollectionPackPurchaseHandler>(parts.services, "CollectionPackPurchaseHandler");
    // Null after a failed load, and _purchaseItems then gains no entries here. Otherwise each
    // price entry appends its packId, so two entries with the same packId would list that pack
    // twice.
    seller->_collectionPackPurchaseDataSO = prices.get();
    // The shop offers every priced pack, in the prices' order.
    if (prices)
        for (const Collections::CollectionPackPurchaseData& price : prices->_collectionPackPurchaseDatas)
            seller->_purchaseItems.push_back(price.packId);

    Collections::CollectionShopPrefabs::BuildInfoView(parts.canvas);
    Collections::WildCardPrefabs::BuildWonView(parts.canvas);
    Collections::WildCardPrefabs::BuildUseView(parts.canvas);
    Collections::WildCardPrefabs::BuildWildCardView(parts.canvas);
    Collections::WildCardPrefabs::BuildRevelView(parts.canvas);
    Collections::WildCardPrefabs::BuildWildCardUI(parts.canvas);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
