#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/ref.h"
#include "platform/store/store_service.h"

namespace Orvyn::Plugins_InAppPurchase {

class IAPManager;

// The store purchase service's state that outlives one IAPManager: the connection, the store
// it goes through, which manager hears the store's events, and the products the store has
// delivered. One for the process; Reset puts it back as a new process finds it (tests).
class IAPStoreState {
public:
    static IAPStoreState& Instance();
    static void Reset();

    // The store has been connected successfully.
    bool IsInitialized = false;
    // Obtained on the first initialisation.
    std::shared_ptr<Platform::StoreService> m_StoreController;
    // The one manager subscribed to the store's events.
    Engine::Ref<IAPManager> _storeCallbackOwner;
    // Every product the store has delivered, by id.
    std::map<std::string, Platform::Product, std::less<>> fetchedProducts;
    // Ids whose last fetch failed and that are not fetched yet.
    std::set<std::string, std::less<>> failedProductIds;
};

}  // namespace Orvyn::Plugins_InAppPurchase
