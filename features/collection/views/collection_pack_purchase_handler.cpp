/*
 * Links the shop's view to the price asset and the collection manager. Init finds the view and
 * tells it to fill itself, during which the view comes back here for the offered packs and their
 * prices. Once a pack is paid for, OnPurchasePack passes it on to the manager.
 */
#include "features/collection/views/collection_pack_purchase_handler.h"

#include "features/collection/collection_manager.h"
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
    // With no price asset set, a pack counts as having no price, and the view logs it and passes
    // over it.
    return _collectionPackPurchaseDataSO ? _collectionPackPurchaseDataSO->GetCollectionPackPurchaseData(packId)
                                         : nullptr;
}

void CollectionPackPurchaseHandler::OnPurchasePack(const std::string& packId) {
    if (auto* manager = Require<CollectionManager>()) manager->OpenPurchasedPack(packId);
}

bool CollectionPackPurchaseHandler::CanOpenPack() const { return FindOne<CollectionManager>() != nullptr; }

}  // namespace Orvyn::Collections
