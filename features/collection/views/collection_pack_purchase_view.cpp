/*
 * Fills the shop's entries from the seller's offer, matching packs to entries by index. The
 * seller's Init calls SetView, which asks the seller in turn for the offered packs and the price
 * of each.
 */
#include "features/collection/views/collection_pack_purchase_view.h"

#include <string>

#include "engine/core/log.h"
#include "features/collection/views/collection_pack_purchase_handler.h"
#include "features/collection/views/collection_pack_purchase_item.h"

namespace Orvyn::Collections {

CollectionPackPurchaseHandler* CollectionPackPurchaseView::Handler() {
    // The lookup runs only while the reference is unset, so later calls reuse the seller found
    // first.
    if (!handler) handler = Engine::Ref<CollectionPackPurchaseHandler>(FindOne<CollectionPackPurchaseHandler>());
    return handler.get();
}

void CollectionPackPurchaseView::SetView() {
    gameObject()->SetActive(true);
    CollectionPackPurchaseHandler* seller = Handler();
    if (!seller) return;
    const std::vector<std::string>& offered = seller->GetPurchaseItems();
    for (std::size_t i = 0; i < offered.size(); ++i) {
        CollectionPackPurchaseItem* item =
            i < _collectionPackPurchaseItems.size() ? _collectionPackPurchaseItems[i].get() : nullptr;
        const CollectionPackPurchaseData* price = seller->GetCollectionPackPurchaseData(offered[i]);
        if (!item || !price) {
            Engine::Log::Error("[CollectionPackPurchaseView] pack " + offered[i] +
                               (item ? " has no price" : " has no shop entry") + "; it is not offered");
            // Skipping a pack does not shift the later ones: if pack 1 has no price, pack 2 still
            // goes to entry 2.
            continue;
        }
        item->SetView(*price);
    }
}

}  // namespace Orvyn::Collections
