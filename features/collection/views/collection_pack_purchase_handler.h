#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/collection/i_collection_views.h"
#include "features/collection/views/collection_pack_purchase_data_so.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

class CollectionPackPurchaseView;

// The pack shop's seller: which packs it offers, at which prices, and what a bought pack does.
// A bought pack is never counted: it opens at once in the pack opening view.
class CollectionPackPurchaseHandler : public KestrunFramework::CustomBehaviour, public ICollectionPackPurchaseHandler {
public:
    // The place a bought pack names in the currency purchases' event.
    static constexpr const char* kPurchasePlace = "CollectionPack";

    // Set by the scene builder.
    const CollectionPackPurchaseDataSO* _collectionPackPurchaseDataSO = nullptr;
    // The packs offered, in shop order.
    std::vector<std::string> _purchaseItems;
    Engine::Ref<CollectionPackPurchaseView> _collectionPackPurchaseView;

    // Fills the shop. The collection manager calls it whenever it starts an open system, once
    // the item pictures the prices show are loaded (at the scene's own start they are not).
    void Init() override;
    // Null for a pack without a price.
    const CollectionPackPurchaseData* GetCollectionPackPurchaseData(const std::string& packId) const;
    const std::vector<std::string>& GetPurchaseItems() const { return _purchaseItems; }
    // The price was taken: the manager opens the pack at once and reports it as bought.
    void OnPurchasePack(const std::string& packId);
    // Whether a bought pack has a manager to open it; asked before the price is taken.
    bool CanOpenPack() const;
};

}  // namespace Orvyn::Collections
