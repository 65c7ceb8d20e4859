#include "features/collection/views/collection_pack_purchase_handler.h"

#include "engine/core/log.h"
#include "features/collection/collection_analytics_handler.h"
#include "features/collection/i_collection_views.h"
#include "features/collection/views/collection_pack_purchase_view.h"

namespace Orvyn::Collections {

void CollectionPackPurchaseHandler::Init() {
    // The shop belongs to the collection screen, which the scene may build after this seller.
    if (!_collectionPackPurchaseView)
        _collectionPackPurchaseView = Engine::Ref<CollectionPackPurchaseView>(FindOne<CollectionPackPurchaseView>());
    if (CollectionPackPurchaseView* view = _collectionPackPurchaseView.get()) view->SetView();
}

const CollectionPackPurchaseData* CollectionPackPurchaseHandler::GetCollectionPackPurchaseData(
    const std::string& packId) const {
    return _collectionPackPurchaseDataSO ? _collectionPackPurchaseDataSO->GetCollectionPackPurchaseData(packId)
                                         : nullptr;
}

void CollectionPackPurchaseHandler::OnPurchasePack(const std::string& packId) {
    // The price is already paid: a scene without the opening view still reports the purchase,
    // and says loudly that the cards were not drawn.
    if (auto* opening = Require<IPacketUnlockView>())
        opening->ShowView(packId);
    else
        Engine::Log::Error("[CollectionPackPurchaseHandler] pack " + packId + " was bought with no view to open it");
    if (auto* analytics = FindOne<CollectionAnalyticsHandler>())
        analytics->Collection_Pack_Collect(CollectionAnalyticsHandler::kPurchaseShop, packId);
}

}  // namespace Orvyn::Collections
