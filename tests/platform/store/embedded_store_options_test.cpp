/*
 * Checks the two inputs that shape the embedded store: the JSON section that sets its behaviour
 * and the catalogue of products it sells. Each parser gets good and bad text, and the tests
 * compare the result with the defaults and look for a warning naming the bad part. One test loads
 * the shipped catalogue and looks up the product ids found in the shipped data files. The last one
 * goes the whole way, from a platform.json on disk through PlatformRuntime to the installed store
 * service.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "platform/platform_runtime.h"
#include "platform/store/embedded_store_options.h"
#include "platform/store/store_catalogue.h"
#include "platform/store/store_test_support.h"

using namespace Platform;

TEST(EmbeddedStoreOptions, TheStoreSectionSetsEveryBehaviour) {
    const auto options = EmbeddedStoreOptions::FromJson(nlohmann::json::parse(R"({
        "catalogueFile": "elsewhere/catalogue.json", "latencyFrames": 3, "latencySeconds": 0.5,
        "connectFails": true, "connectFailureMessage": "down", "gamingServicesFail": true,
        "confirmationSheet": false, "outcome": "declined",
        "products": {"a": {"outcome": "pendingOnly", "failFetches": 2, "latencySeconds": 1.5}, "b": {}}})"));
    EXPECT_EQ(options.catalogueFile, "elsewhere/catalogue.json");
    EXPECT_EQ(options.latency.frames, 3);
    EXPECT_DOUBLE_EQ(options.latency.seconds, 0.5);
    EXPECT_TRUE(options.connectFails);
    EXPECT_EQ(options.connectFailureMessage, "down");
    EXPECT_TRUE(options.gamingServicesFail);
    EXPECT_FALSE(options.confirmationSheet);
    EXPECT_EQ(options.OutcomeFor("a"), PurchaseOutcome::PendingOnly);
    // "b" is listed without an outcome and so takes the store-wide "declined", just like a product
    // that is not listed. Only "a" has an outcome of its own, which wins over the store's.
    EXPECT_EQ(options.OutcomeFor("b"), PurchaseOutcome::Declined);
    EXPECT_EQ(options.OutcomeFor("unlisted"), PurchaseOutcome::Declined);
    EXPECT_EQ(options.products.at("a").failFetches, 2);
    EXPECT_EQ(options.products.at("a").latencySeconds, 1.5);
}

TEST(EmbeddedStoreOptions, ABadValueIsNamedInAWarningAndKeepsItsDefault) {
    struct Case {
        const char* section;
        const char* named;
    };
    // One bad value per case, so the warning can be tied to it. The second column is the full
    // dotted path expected in the message, down to the product's own field.
    const std::vector<Case> cases = {
        {R"({"latencyFrames": 0})", "store.latencyFrames"},
        {R"({"latencySeconds": -1})", "store.latencySeconds"},
        {R"({"connectFails": "yes"})", "store.connectFails"},
        {R"({"outcome": "refund"})", "store.outcome"},
        {R"({"catalogueFile": 4})", "store.catalogueFile"},
        {R"({"products": []})", "store.products"},
        {R"({"products": {"a": 1}})", "store.products.a"},
        {R"({"products": {"a": {"outcome": "maybe"}}})", "store.products.a.outcome"},
        {R"({"products": {"a": {"failFetches": -2}}})", "store.products.a.failFetches"},
        {R"({"products": {"a": {"latencySeconds": "slow"}}})", "store.products.a.latencySeconds"},
    };
    // Compared with a default-built object rather than fixed numbers, so a changed default needs
    // no change here.
    const EmbeddedStoreOptions defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        Engine::LogCapture log;
        const auto options = EmbeddedStoreOptions::FromJson(nlohmann::json::parse(c.section));
        EXPECT_TRUE(log.Contains(std::string(c.named) + " must be", Engine::LogLevel::Warning));
        EXPECT_EQ(options.latency.frames, defaults.latency.frames);
        EXPECT_EQ(options.latency.seconds, defaults.latency.seconds);
        EXPECT_EQ(options.connectFails, defaults.connectFails);
        EXPECT_EQ(options.catalogueFile, defaults.catalogueFile);
        // Success is the default outcome, and it must hold whether the bad outcome stood at store
        // level or under "a".
        EXPECT_EQ(options.OutcomeFor("a"), PurchaseOutcome::Success);
        // A product with a bad value may be left out or kept with default fields; both are
        // accepted.
        if (options.products.contains("a")) {
            EXPECT_EQ(options.products.at("a").failFetches, 0);
            // This field is optional and has to stay unset, which is not the same as a latency of
            // 0.
            EXPECT_FALSE(options.products.at("a").latencySeconds);
        }
    }
}

TEST(StoreCatalogue, EntriesThatDoNotReadAreLeftOutOrTakeTheirDefaultsWithAWarning) {
    Engine::LogCapture log;
    const StoreCatalogue catalogue = StoreCatalogue::FromText(R"({"products": [
        {"id": "a", "type": "nonConsumable", "price": "$1.00", "currency": "EUR", "decimalPrice": 1},
        {"type": "consumable"},
        {"id": "a", "type": "subscription"},
        {"id": "b", "type": "lifetime", "available": "no", "decimalPrice": -3, "title": 5}]})",
                                                              "test");
    // Four entries give two products: the one without an id and the second "a" are dropped, while
    // "b" is kept although its other fields are unusable.
    ASSERT_EQ(catalogue.Products().size(), 2u);
    const Product* a = catalogue.Find("a");
    ASSERT_NE(a, nullptr);
    // The first entry for an id wins; had the repeated one replaced it, the type would be a
    // subscription.
    EXPECT_EQ(a->definition.type, ProductType::NonConsumable);
    EXPECT_EQ(a->metadata.isoCurrencyCode, "EUR");
    const Product* b = catalogue.Find("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->definition.type, ProductType::Consumable);
    EXPECT_TRUE(b->availableToPurchase);
    EXPECT_EQ(b->metadata.localizedPrice, 0);
    EXPECT_EQ(b->metadata.localizedTitle, "");
    // Entries are counted from zero in the warnings, so "entry 1" is the second in the list.
    for (const char* named : {"entry 1 has no product id", "\"a\" is listed twice", "\"b\".type", "\"b\".available",
                              "\"b\".decimalPrice", "\"b\".title"})
        EXPECT_TRUE(log.Contains(named, Engine::LogLevel::Warning)) << named;

    // An object cut short, an array as root, and "products" given as an object instead of a list.
    for (const char* broken : {"{", "[]", R"({"products": {}})"}) {
        EXPECT_TRUE(StoreCatalogue::FromText(broken, "broken").Products().empty()) << broken;
    }
    EXPECT_TRUE(log.Contains("the store sells nothing", Engine::LogLevel::Error));
}

TEST(StoreCatalogue, TheShippedCatalogueSellsEveryProductIdOfTheShippedContent) {
    Engine::LogCapture log;
    const StoreCatalogue catalogue = StoreCatalogue::Load(Engine::Assets::Root() / StoreCatalogue::kDefaultFile);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);

    // Every product id the data files name, and those the shop's packs are built with.
    std::set<std::string> sold = {
        "mz.coins.small", "mz.coins.medium",        "mz.coins.large",         "mz.gems.small",    "mz.gems.medium",
        "mz.gems.large",  "mz.energy.bundle.small", "mz.energy.bundle.large", "mz.offer.starter", "mz.offer.energy",
        "mz.offer.gems",  "mz.offer.builder",       "mz.offer.once"};
    // The store product assets' variant ids ("_packIdAndroid", "_packIdAndroidAB1", ...) and the
    // older "PackId".
    const std::regex packId(R"re("(?:PackId|_packIdAndroid)[A-Za-z0-9]*"\s*:\s*"([^"]+)")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::Assets::DataFolder())) {
        if (entry.path().extension() != ".json") continue;
        // The text needs a name of its own because the regex iterators point into it. A file that
        // cannot be read counts as empty and adds no id.
        const std::string text = Engine::Files::ReadAllText(entry.path()).value_or("");
        // Group 1 is the quoted value, so "_packIdAndroidAB1": "x.y" adds x.y. Empty values do not
        // match, and the set drops repeats.
        for (std::sregex_iterator it(text.begin(), text.end(), packId), end; it != end; ++it) sold.insert((*it)[1]);
    }
    // The list above holds 13 ids, so the scan must have found at least one that is not in it.
    // Without this check, a pattern that matched nothing would go unnoticed.
    EXPECT_GT(sold.size(), 13u) << "no product id found in the data files";
    for (const std::string& id : sold) {
        const Product* product = catalogue.Find(id);
        ASSERT_NE(product, nullptr) << id;
        EXPECT_TRUE(product->availableToPurchase) << id;
        EXPECT_FALSE(product->metadata.localizedPriceString.empty()) << id;
        EXPECT_FALSE(product->metadata.isoCurrencyCode.empty()) << id;
        EXPECT_GT(product->metadata.localizedPrice, 0) << id;
    }
}

TEST_F(StoreTest, ThePlatformRuntimeInstallsTheStoreFromItsSettingsSection) {
    // Written before the runtime is built, because its constructor reads the settings and installs
    // the store.
    ASSERT_TRUE(Engine::Files::WriteAllText(data->Path() / "platform.json",
                                            R"({"useLocalBackend": false,
                                                "store": {"outcome": "cancel", "latencyFrames": "x"}})"));
    PlatformRuntime::Options options;
    options.dataDir = data->Path();
    options.windowed = true;
    Engine::LogCapture log;
    PlatformRuntime runtime(options);
    // The cast gives null when another kind of store is installed. The pointer is only borrowed
    // from the service.
    auto* store = dynamic_cast<EmbeddedStoreService*>(Services::Store().get());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Options().OutcomeFor("mz.gems.small"), PurchaseOutcome::Cancel);
    // The unusable "x" was dropped and the default of 1 frame stayed, while the outcome beside it
    // was still read.
    EXPECT_EQ(store->Options().latency.frames, 1);
    EXPECT_TRUE(log.Contains("store.latencyFrames must be", Engine::LogLevel::Warning));
    // This flag comes from the runtime's options, not from the JSON section.
    EXPECT_TRUE(store->Options().windowed);
    // The shipped catalogue is what it sells.
    EXPECT_NE(store->Catalogue().Find("mz.gems.small"), nullptr);
}
