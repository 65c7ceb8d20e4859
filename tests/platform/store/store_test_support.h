/*
 * Sets a store up on a fresh engine and turns its callbacks into short lines that tests compare as
 * whole lists. MakeStore hands over the catalogue, StoreEvents subscribes, ConnectNow steps frames
 * until the store answers, and After returns what its own frames added. Subscribe before
 * connecting: orders still owed from an earlier start can be raised while ConnectNow runs.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/connection.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/ui/screen.h"
#include "platform/services.h"
#include "platform/store/embedded_store_service.h"

// A fresh engine and data folder for each test, and a store of its own with a small
// catalogue: a consumable, a non-consumable and a product not for sale.
class StoreTest : public ::testing::Test {
protected:
    static constexpr const char* kGems = "test.gems";
    static constexpr const char* kNoAds = "test.no_ads";
    static constexpr const char* kRetired = "test.retired";

    // Created with the fixture and destroyed after TearDown, so the folder is there for as long as
    // the services and the engine are.
    std::unique_ptr<Engine::ScopedTempDataPath> data = std::make_unique<Engine::ScopedTempDataPath>();

    void SetUp() override {
        Engine::ResetEngine();
        Platform::Services::Reset();
    }
    void TearDown() override {
        Platform::Services::Reset();
        Engine::ResetEngine();
        // A test may set its own screen size, which must not reach the next one.
        Engine::Screen::Reset();
    }

    static Platform::StoreCatalogue TestCatalogue() {
        using namespace Platform;
        return StoreCatalogue({
            Product{{kGems, ProductType::Consumable}, true, {"$0.99", "USD", 0.99, "Gems", "50 gems"}},
            Product{{kNoAds, ProductType::NonConsumable}, true, {"$2.99", "USD", 2.99, "No Adverts", ""}},
            Product{{kRetired, ProductType::Consumable}, false, {"$9.99", "USD", 9.99, "Old", ""}},
        });
    }

    // The caller owns the store and ends it by destroying the pointer. Stores made with default
    // options in one test share a folder, so the second one reads the books the first left.
    static std::unique_ptr<Platform::EmbeddedStoreService> MakeStore(Platform::EmbeddedStoreOptions options = {}) {
        auto store = std::make_unique<Platform::EmbeddedStoreService>(std::move(options));
        store->SetCatalogue(TestCatalogue());
        return store;
    }
};

// Everything the store raised, in order, as short lines ("pending test.gems"), with the
// orders and answers kept for the checks.
struct StoreEvents {
    std::vector<std::string> lines;
    std::vector<Platform::PendingOrder> pending;
    std::vector<Platform::ConfirmationResult> confirmed;
    std::vector<Platform::FailedOrder> failed;
    std::vector<Platform::ProductFetchFailure> fetchFailures;
    std::vector<std::vector<Platform::Product>> fetched;
    std::vector<Platform::Entitlement> entitlements;
    // The callbacks capture this, so the object must stay where it was built. Declared last, the
    // connections are dropped first, before the lists the callbacks write to.
    std::vector<Engine::ScopedConnection> connections;

    explicit StoreEvents(Platform::StoreService& store) {
        using namespace Platform;
        connections.push_back(store.onPurchasePending.Connect([this](const PendingOrder& order) {
            pending.push_back(order);
            // An order may come without a product id; the question mark keeps its line in the
            // list.
            lines.push_back("pending " + order.cart.productId.value_or("?"));
        }));
        connections.push_back(store.onPurchaseConfirmed.Connect([this](const ConfirmationResult& result) {
            confirmed.push_back(result);
            if (const auto* ok = std::get_if<ConfirmedOrder>(&result))
                lines.push_back("confirmed " + ok->cart.productId.value_or("?"));
            else
                lines.push_back(std::string("confirmation failed ") +
                                PurchaseFailureReasonName(std::get<FailedOrder>(result).reason));
        }));
        connections.push_back(store.onPurchaseFailed.Connect([this](const FailedOrder& order) {
            failed.push_back(order);
            lines.push_back("failed " + order.cart.productId.value_or("?") + " " +
                            PurchaseFailureReasonName(order.reason));
        }));
        connections.push_back(store.onStoreDisconnected.Connect(
            [this](const std::string& message) { lines.push_back("disconnected " + message); }));
        connections.push_back(store.onProductsFetched.Connect([this](const std::vector<Product>& products) {
            fetched.push_back(products);
            std::string line = "fetched";
            for (const Product& p : products) line += " " + p.definition.id;
            lines.push_back(line);
        }));
        connections.push_back(store.onProductsFetchFailed.Connect([this](const ProductFetchFailure& failure) {
            fetchFailures.push_back(failure);
            // Failed ids stand before the slash and fetched ones after it, as in "fetch failed
            // test.retired / test.gems test.no_ads". With nothing fetched the line ends at the
            // slash.
            std::string line = "fetch failed";
            for (const ProductDefinition& d : failure.failedProducts) line += " " + d.id;
            line += " /";
            for (const Product& p : failure.fetchedProducts) line += " " + p.definition.id;
            lines.push_back(line);
        }));
        connections.push_back(store.onCheckEntitlement.Connect([this](const Entitlement& entitlement) {
            entitlements.push_back(entitlement);
            lines.push_back("entitlement " + entitlement.productId + " " + EntitlementStatusName(entitlement.status));
        }));
    }

    // Lines raised from here on, after a few frames.
    std::vector<std::string> After(int frames = 3) {
        // Only lines added during the frames count. With four lines held and one raised while
        // stepping, the fifth alone is returned; a line raised earlier, say inside Purchase, has
        // to be read from lines.
        const size_t before = lines.size();
        Engine::StepFrames(frames);
        return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
    }
};

// Connects and runs frames until the store answers; true when it connected.
inline bool ConnectNow(Platform::StoreService& store) {
    // Shared with both callbacks, so an answer that comes after this function has returned still
    // has somewhere to write. Empty means no answer yet, which differs from a refusal.
    auto connected = std::make_shared<std::optional<bool>>();
    store.Connect([connected] { *connected = true; }, [connected](const std::string&) { *connected = false; });
    EXPECT_FALSE(connected->has_value()) << "answered inside the call";
    // After 120 frames without an answer the wait ends, and the result is false, as for a refusal.
    for (int i = 0; i < 120 && !connected->has_value(); ++i) Engine::StepFrames(1);
    return connected->value_or(false);
}
