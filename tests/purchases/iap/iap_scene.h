/*
 * Builds a small in-app purchase scene over an embedded store and lets a test run it through
 * several simulated processes. SetUp only prepares a clean state. A test adjusts the options or
 * the extra content, calls Build, and then drives the handler and steps the engine. What happens
 * is noted in three places: the handler's purchase events become lines in the analytics recorder,
 * the buyer's own actions add to outcomes, and orders the store confirms become receipts.
 * ResetProcess drops the scene and the store but keeps the options, whose folder holds the store's
 * books, so the next Build continues from them.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/core/connection.h"
#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "persistence/cloud/cloud_sync_manager.h"
#include "persistence/cloud/i_cloud_service.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/services.h"
#include "platform/store/embedded_store_service.h"
#include "purchases/iap/game_iap_handler.h"
#include "purchases/iap/i_iap_analytics_handler.h"
#include "purchases/iap/i_iap_purchase_count.h"
#include "purchases/iap/i_iap_purchase_view_analytics.h"
#include "purchases/iap/iap_manager.h"
#include "purchases/iap/iap_owed_grant_data_manager.h"
#include "purchases/iap/iap_store_state.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "support/engine_fixture.h"
#include "ui/guards/buffering_screen.h"
#include "ui/guards/purchase_fail_popup.h"

namespace IAPScene {

using Orvyn::CommonPurchaseSystem::IAPPurchaseDataSO;
using Orvyn::CoreGame::IAP::GameIAPHandler;
using Orvyn::CoreGame::IAP::IAPOwedGrantDataManager;
using Orvyn::CoreGame::IAP::OwedGrantState;
using Orvyn::Plugins_InAppPurchase::IAPManager;
using Orvyn::Plugins_InAppPurchase::PurchaseReceipt;

// These ids tie Catalogue to the assets made in Build, so a changed or added id must be matched in
// both. The gems asset carries two of them, kGems and kGemsAB1, which is why four catalogue
// products need only three assets.
inline constexpr const char* kGems = "test.gems";
inline constexpr const char* kGemsAB1 = "test.gems.ab1";
inline constexpr const char* kCoins = "test.coins";
inline constexpr const char* kNoAds = "test.no_ads";

// What the analytics heard, as short lines ("IAP_Success test.gems default"), with the business
// events' prices and the lifetime count; a purchase's attempt and outcome it hears from
// onPurchased, as the shipped analytics handler does.
class AnalyticsRecorder : public Orvyn::KestrunFramework::CustomBehaviour,
                          public Orvyn::Plugins_InAppPurchase::IIAPAnalyticsHandler,
                          public Orvyn::Plugins_InAppPurchase::IIAPPurchaseViewAnalytics,
                          public Orvyn::Plugins_InAppPurchase::IIAPPurchaseCount {
public:
    // Kept in order of arrival across all the overrides, so a test can compare the whole sequence
    // and not just its parts.
    std::vector<std::string> lines;
    std::vector<Orvyn::Plugins_InAppPurchase::PurchasePrice> prices;
    int purchaseCount = 0;

    // The attempt comes through onPurchased; a call of its own is the old road.
    void IAP_Attempt(const std::string& id, const std::string& at) override {
        // The "direct" prefix keeps this line from being equal to the one Heard writes for the
        // same attempt, so a comparison of lines tells the two routes apart.
        lines.push_back("direct IAP_Attempt " + id + " " + at);
    }
    // Turns one purchase event into lines. A first Granted event for test.gems at default adds
    // "IAP_Success test.gems default" and then "count 1", because the lifetime count is raised
    // from here.
    void Heard(const Orvyn::CoreGame::StorePurchase& purchase) {
        using Orvyn::CoreGame::StorePurchaseOutcome;
        if (purchase.outcome == StorePurchaseOutcome::Attempted) {
            lines.push_back("IAP_Attempt " + purchase.productId + " " + purchase.location);
        } else if (purchase.outcome == StorePurchaseOutcome::Granted) {
            lines.push_back("IAP_Success " + purchase.productId + " " + purchase.location);
            IncreaseIAPPurchaseCount();
        } else if (purchase.outcome != StorePurchaseOutcome::Refused) {
            // A refused purchase leaves no line at all. Every outcome not named above, a cancelled
            // one included, is written as a failure.
            lines.push_back("IAP_Fail " + purchase.productId + " " + purchase.location);
        }
    }
    void IAPBusinessEvent(const Orvyn::Plugins_InAppPurchase::PurchasePrice& price) override {
        lines.push_back("business " + price.productId);
        // The line above holds just the product id, so the full price is kept here for tests that
        // check amounts or currency.
        prices.push_back(price);
    }
    void OnIapPurchaseView(const std::string& view) override { lines.push_back("view " + view); }
    void OnIapPurchaseButtonClick(const std::string& view, const std::string& price) override {
        lines.push_back("click " + view + " " + price);
    }
    void OnIapPurchaseSuccess(const std::string& view, const std::string& price) override {
        lines.push_back("bought " + view + " " + price);
    }
    void IncreaseIAPPurchaseCount() override {
        ++purchaseCount;
        lines.push_back("count " + std::to_string(purchaseCount));
    }
};

// The cloud save service: signed in or not, and what it was asked.
class CloudRecorder : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Persistence::ICloudService {
public:
    // Set by the test alone: neither Login nor Logout changes it, so IsLogin can stay false after
    // a login that reported success.
    bool loggedIn = false;
    std::vector<std::string> calls;

    float ServerDataVersion() const override { return 0; }
    bool CanAutoDeleteCurrentAccount() const override { return false; }
    void Init() override {}
    void ExpressLogIn(std::int64_t, Action onLoginDone) override {
        // The answer comes inside the call, before it returns, and the login is not noted in
        // calls.
        if (onLoginDone) onLoginDone();
    }
    std::string GetUserId() const override { return "player"; }
    void Login(const std::string& type, LoginDone done, Action, std::int64_t) override {
        calls.push_back("login " + type);
        if (done) done(true);
    }
    void Logout() override {}
    bool IsLogin() const override { return loggedIn; }
    Orvyn::Persistence::CloudDataMap GetUserData() const override { return {}; }
    // Only notes that a push was asked for. Neither of the two actions is run, so code waiting for
    // the push to end gets no answer from this service.
    void UpdateUserData(const Orvyn::Persistence::CloudDataMap&, Action, Action) override { calls.push_back("push"); }
    void DeleteAccount() override {}
};

// The store road alone: the embedded store with a small catalogue, the store purchase service
// with its catalogue assets, the game purchase handler with its owed record, the buffering
// screen and the purchase failed popup, and recorders for the analytics and the cloud. A "new
// process" keeps the data folder and the store's books and builds everything afresh.
class IAPSceneTest : public EngineTest {
protected:
    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    // Outlives ResetProcess, and each Build makes its store from it. A change made between two
    // processes therefore takes effect in the second.
    Platform::EmbeddedStoreOptions options;
    std::shared_ptr<Platform::EmbeddedStoreService> store;
    // Owns the purchase assets while the purchase service's product list refers to them.
    // ResetProcess therefore resets the engine before it empties this vector.
    std::vector<std::unique_ptr<IAPPurchaseDataSO>> assets;
    // This pointer and those below it are set by Build and own nothing. After ResetProcess they
    // still hold the old scene's addresses, so use them again only once Build has run.
    IAPManager* iap = nullptr;
    GameIAPHandler* handler = nullptr;
    IAPOwedGrantDataManager* owed = nullptr;
    AnalyticsRecorder* analytics = nullptr;
    CloudRecorder* cloud = nullptr;
    Orvyn::Persistence::CloudSyncManager* cloudSync = nullptr;
    Orvyn::UI::BufferingScreen* buffering = nullptr;
    Orvyn::UI::PurchaseFailPopUp* failPopup = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        // The books lie inside the test's own data folder, which is replaced per test and not per
        // process. That is how an order can survive NewProcess without reaching another test.
        options.folder = dataPath->Path() / "store-books";
        ResetProcess();
    }
    void TearDown() override {
        ResetProcess();
        EngineTest::TearDown();
        // The data folder goes last because ResetProcess above still saves the preferences and
        // needs the folder in place.
        dataPath.reset();
    }
    void ResetProcess() {
        // The store goes with the process: answers it still owed are never delivered.
        listening.clear();
        Orvyn::Plugins_InAppPurchase::IAPStoreState::Reset();
        // Services was handed this store as well, so both references are let go before the engine
        // is reset.
        store.reset();
        Platform::Services::Reset();
        Engine::ResetEngine();
        assets.clear();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Orvyn::Persistence::GameDataStorage::ResetState();
        // Saving comes before reloading so that values set in the ending process are written out
        // before the next one reads them.
        Engine::PlayerPrefs::Save();
        Engine::PlayerPrefs::Reload();
    }

    static Platform::StoreCatalogue Catalogue() {
        using namespace Platform;
        // The price texts equal the default prices given to the assets in Build, so a price read
        // from the store and a fallback price look the same here.
        return StoreCatalogue({
            Product{{kGems, ProductType::Consumable}, true, {"$0.99", "USD", 0.99, "Gems", ""}},
            Product{{kGemsAB1, ProductType::Consumable}, true, {"$1.09", "USD", 1.09, "Gems", ""}},
            Product{{kCoins, ProductType::Consumable}, true, {"$1.99", "USD", 1.99, "Coins", ""}},
            Product{{kNoAds, ProductType::NonConsumable}, true, {"$2.99", "USD", 2.99, "No Adverts", ""}},
        });
    }
    IAPPurchaseDataSO* Asset(const char* id, const char* price, Platform::ProductType type, const char* view) {
        auto asset = std::make_unique<IAPPurchaseDataSO>();
        asset->_packIdAndroid = id;
        asset->defaultPriceAndroid = price;
        asset->productType = type;
        asset->nsecEventLocationName = view;
        assets.push_back(std::move(asset));
        // The pointer stays valid while more assets are added, since the vector moves the owning
        // pointers and not the assets themselves. It ends with the next ResetProcess.
        return assets.back().get();
    }

    // What a test adds to the services of each process's scene, before the library scans it.
    std::function<void(Engine::GameObject* services)> extraContent;

    // The scene of one process; its store over the books of earlier ones.
    // Every order the store confirms in this process, read as the purchase service reads it.
    std::vector<PurchaseReceipt> receipts;
    std::vector<Engine::ScopedConnection> listening;
    // Expects a reset fixture. Assets are not emptied here, so a second Build without ResetProcess
    // would put six products in the purchase service's list where three belong.
    void Build() {
        store = std::make_shared<Platform::EmbeddedStoreService>(options);
        store->SetCatalogue(Catalogue());
        Platform::Services::SetStore(store);
        receipts.clear();
        // Connected before the scene exists, so an order left from an earlier process is caught
        // even if it is confirmed as soon as the handler connects.
        listening.push_back(store->onPurchaseConfirmed.Connect([this](const Platform::ConfirmationResult& result) {
            // Any other kind of confirmation result is passed over, so a failed confirmation adds
            // no receipt.
            if (const auto* order = std::get_if<Platform::ConfirmedOrder>(&result))
                receipts.push_back(IAPManager::BuildReceipt(order->cart.productId.value_or(""), order->info, nullptr));
        }));
        // Stays open until Build returns, so the library's scan and the handing over of the owed
        // record both happen inside it.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        auto* services = Engine::GameObject::Create("Services");
        iap = services->AddComponent<IAPManager>();
        IAPPurchaseDataSO* gems = Asset(kGems, "$0.99", Platform::ProductType::Consumable, "Shop");
        gems->_packIdAndroidAB1 = kGemsAB1;
        gems->defaultPriceAndroidAB1 = "$1.09";
        gems->iosPackId = "ios.gems";
        Asset(kCoins, "$1.99", Platform::ProductType::Consumable, "Shop");
        Asset(kNoAds, "$2.99", Platform::ProductType::NonConsumable, "RemoveAds");
        for (const auto& asset : assets) iap->products.emplace_back(asset.get());
        handler = services->AddComponent<GameIAPHandler>();
        owed = services->AddComponent<IAPOwedGrantDataManager>();
        analytics = services->AddComponent<AnalyticsRecorder>();
        // The recorder is captured as a pointer of its own, not through the fixture, so this
        // action keeps to its own process's recorder when a later Build sets analytics anew.
        handler->onPurchased.Add(analytics, [recorder = analytics](const Orvyn::CoreGame::StorePurchase& purchase) {
            recorder->Heard(purchase);
        });
        cloud = services->AddComponent<CloudRecorder>();
        cloudSync = services->AddComponent<Orvyn::Persistence::CloudSyncManager>();
        cloudSync->SetConfigData({.isEnable = true});
        // The service pointers above are already set for this process when the hook runs. The
        // buffering screen and the fail popup are not, so the hook must not use those two.
        if (extraContent) extraContent(services);
        buffering = Engine::GameObject::Create("BufferingScreen")->AddComponent<Orvyn::UI::BufferingScreen>();
        // Starts hidden, as the popup below does, so BufferingShown and FailPopupShown are true
        // only after something in the run has shown them.
        buffering->gameObject()->SetActive(false);
        failPopup = Engine::GameObject::Create("PurchaseFailPopUp")->AddComponent<Orvyn::UI::PurchaseFailPopUp>();
        failPopup->gameObject()->SetActive(false);
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Comes after every object is created, the hook's additions included, so that the scan can
        // find them all.
        library->ScanScene();
        // As the data manager's loader hands it its file at start.
        owed->SetSaveData(Orvyn::Persistence::GameDataStorage::LoadData(owed->GetId()).value_or(""));
    }
    void NewProcess() {
        // Options, extraContent and outcomes carry over, while Build empties receipts. A test
        // spanning two processes thus sees the buyer's actions of both but the receipts of the
        // latest alone.
        ResetProcess();
        Build();
    }

    static void Seconds(double seconds) {
        constexpr double kDt = 1.0 / 30.0;
        // Steps whole frames and rounds up: Seconds(0.05) runs two, at t = 0 and t = 0.033. Zero
        // or less runs none.
        for (double t = 0; t < seconds; t += kDt) Engine::Step(kDt);
    }
    // Connects through the handler's Init; true once the attempt ended.
    bool Connect() {
        bool ended = false;
        handler->Init([&] { ended = true; });
        // Waits at most 60 frames, two seconds of game time, so an attempt that never ends gives
        // false and not a hung test. If Init answers at once, no frame is run.
        for (int i = 0; i < 60 && !ended; ++i) Engine::Step(1.0 / 30.0);
        return ended;
    }
    void ConnectAndFetch() {
        // A failed assertion leaves this function only. The caller carries on unless it wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Connect());
        iap->FetchAllProducts(nullptr);
        Seconds(0.2);
    }

    // The handler's purchase with actions that note what ran.
    std::vector<std::string> outcomes;
    void Buy(const std::string& productId, const std::string& tag = "") {
        // The tag tells apart purchases of the same product: Buy(kGems, "second") notes "granted
        // second" or "failed second". Both actions keep a copy of the name, as the answer may come
        // frames after Buy has returned.
        const std::string name = tag.empty() ? productId : tag;
        handler->Buy({productId, "", nullptr},
                     Orvyn::CoreGame::IStorePurchases::Either([this, name] { outcomes.push_back("granted " + name); },
                                                              [this, name] { outcomes.push_back("failed " + name); }));
    }
    bool BufferingShown() const { return buffering->gameObject()->activeSelf(); }
    bool FailPopupShown() const { return failPopup->gameObject()->activeSelf(); }

    // No log line holds a receipt, purchase token, order id or transaction id.
    static void ExpectNoSecretsLogged(const Engine::LogCapture& log, const std::vector<PurchaseReceipt>& receipts) {
        // Without a receipt the loops below would compare nothing and the check would pass for no
        // reason.
        ASSERT_FALSE(receipts.empty());
        for (const PurchaseReceipt& receipt : receipts) {
            // An empty text is found at position 0 of every message, so a missing identifier would
            // show up as a leak. Stopping here names the real cause.
            ASSERT_FALSE(receipt.storeIdentifier.empty());
            ASSERT_FALSE(receipt.orderIdValue.empty());
            for (const auto& entry : log.Entries())
                for (const std::string* secret :
                     {&receipt.storeIdentifier, &receipt.orderIdValue, &receipt.purchaseToken, &receipt.receipt})
                    EXPECT_EQ(entry.message.find(*secret), std::string::npos) << entry.message;
        }
    }
};

}  // namespace IAPScene
