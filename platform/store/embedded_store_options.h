#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/result_delivery.h"

namespace Platform {

// How the store stand-in answers a purchase of a product.
enum class PurchaseOutcome {
    Success,            // pending, then confirmed
    Cancel,             // the player cancels (in a window the player decides instead)
    Declined,           // the payment is declined
    Unavailable,        // the product cannot be bought now
    NeverAnswer,        // no event at all
    PendingOnly,        // pending, and a confirmation never answers: the order stays pending
    ConfirmationFails,  // pending, and the confirmation ends in a failed order; it stays pending
};

const char* PurchaseOutcomeName(PurchaseOutcome outcome);
std::optional<PurchaseOutcome> ParsePurchaseOutcome(std::string_view text);

struct StoreProductBehaviour {
    std::optional<PurchaseOutcome> outcome;  // none: the store's default outcome
    // The first this many fetch requests that name the product find it missing.
    int failFetches = 0;
    // Of its purchase and confirmation answers; none: the store's latency.
    std::optional<double> latencySeconds;
};

// Settings of the store stand-in; the "store" section of platform.json fills them:
//
//   "store": {"catalogueFile": "store/catalogue.json", "latencyFrames": 1, "latencySeconds": 0,
//             "connectFails": false, "connectFailureMessage": "...", "gamingServicesFail": false,
//             "confirmationSheet": true, "outcome": "success",
//             "products": {"mz.gems.small": {"outcome": "success|cancel|declined|unavailable|
//                          neverAnswer|pendingOnly|confirmationFails", "failFetches": 2,
//                          "latencySeconds": 1.5}}}
//
// A value of the wrong kind keeps its default, with a warning naming it.
struct EmbeddedStoreOptions {
    // The store's books are the device's, not the player's saves: they live beside the data
    // folder ("merge-zelkin.store"), so a player who deletes the data folder still owns what
    // they bought.
    static constexpr const char* kFolderSuffix = ".store";

    // Empty: DataPath::Beside(kFolderSuffix), looked up when first needed.
    std::filesystem::path folder;
    // Empty: the assets' "store/catalogue.json"; a relative path is below the assets folder.
    std::filesystem::path catalogueFile;
    Latency latency;
    bool connectFails = false;
    std::string connectFailureMessage = "The store cannot be reached";
    bool gamingServicesFail = false;
    // A desktop session: a purchase asks the player on the store's own sheet, unless the
    // sheet is switched off.
    bool windowed = false;
    bool confirmationSheet = true;
    PurchaseOutcome outcome = PurchaseOutcome::Success;
    std::map<std::string, StoreProductBehaviour, std::less<>> products;

    PurchaseOutcome OutcomeFor(std::string_view productId) const;

    static EmbeddedStoreOptions FromJson(const nlohmann::json& section);
};

}  // namespace Platform
