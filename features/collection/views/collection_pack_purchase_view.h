#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

class CollectionPackPurchaseHandler;
class CollectionPackPurchaseItem;

// The pack shop on the collection screen: one entry a pack offered, at the same index.
class CollectionPackPurchaseView : public KestrunFramework::CustomBehaviour {
public:
    // Editor-set; at least as many as the packs offered. Entries past the offer keep their state.
    std::vector<Engine::Ref<CollectionPackPurchaseItem>> _collectionPackPurchaseItems;
    // Found in the library when unset.
    Engine::Ref<CollectionPackPurchaseHandler> handler;

    // Activates the shop and gives each offered pack's entry its price.
    void SetView();

private:
    CollectionPackPurchaseHandler* Handler();
};

}  // namespace Orvyn::Collections
