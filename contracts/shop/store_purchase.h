#pragma once

#include <string>

namespace Engine {
class Object;
}

namespace Orvyn::CoreGame {

// How far a store purchase came, as the store road knows it: asked of the store, then how it
// ended. A purchase the store leaves pending (never confirmed in this run) has no end yet: it
// ends when the store hands it over again, granted through its product's registered grant.
enum class StorePurchaseOutcome {
    Attempted,  // asked of the store; how it ends is told next
    Granted,    // paid and confirmed; the grant is due now
    Cancelled,  // the player cancelled on the store's sheet
    Failed,     // the store refused or failed it ("Not initialized", "Product not found", its reason)
    Refused,    // another purchase was with the store; nothing was asked of the store
};

// A purchase the player asks for: the product, where it is bought (the purchase view of the
// product, or the seller's place) and the seller that waits for its answer. Once a named
// seller is gone, a confirmed order stays owed for the product's registered grant.
struct StoreOrder {
    std::string productId;
    std::string place;
    const Engine::Object* seller = nullptr;
};

// What a store purchase came to, raised when it is asked of the store and once more when it
// ends. An owed order (one no tap waits
// for: handed over again at a start, or one whose seller was gone) has no place and is
// `owed`; it is raised when its registered grant runs.
struct StorePurchase {
    std::string productId;
    std::string place;
    // The view location of the purchase analytics at the time ("default" unless a view set one).
    std::string location;
    StorePurchaseOutcome outcome = StorePurchaseOutcome::Failed;
    // The store's failure reason, or the road's own ("Not initialized", ...); empty when granted.
    std::string reason;
    bool owed = false;

    bool Granted() const { return outcome == StorePurchaseOutcome::Granted; }
};

}  // namespace Orvyn::CoreGame
