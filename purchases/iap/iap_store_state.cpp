/*
 * Holds the process's one store state in a function-local static, built on first use and replaced
 * whole by Reset.
 */
#include "purchases/iap/iap_store_state.h"

namespace Orvyn::Plugins_InAppPurchase {

namespace {

std::unique_ptr<IAPStoreState>& Held() {
    static std::unique_ptr<IAPStoreState> state = std::make_unique<IAPStoreState>();
    return state;
}

}  // namespace

IAPStoreState& IAPStoreState::Instance() { return *Held(); }

// The old state is destroyed here, so references taken from Instance earlier must not be used
// afterwards.
void IAPStoreState::Reset() { Held() = std::make_unique<IAPStoreState>(); }

}  // namespace Orvyn::Plugins_InAppPurchase
