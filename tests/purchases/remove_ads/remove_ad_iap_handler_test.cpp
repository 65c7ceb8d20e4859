// The remove-ads product over the store road: ownership restored from the store at start (also
// for a player whose saved data is gone), the daily offer after an interstitial, and the
// purchase applied with a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "foundation/time/time_handler.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"
#include "purchases/remove_ads/remove_ad_iap_handler.h"
#include "purchases/remove_ads/remove_ad_popup.h"
#include "purchases/remove_ads/remove_ad_purchase_button.h"
#include "purchases/remove_ads/remove_ad_success_popup.h"
#include "purchases/remove_ads/remove_ads_prefabs.h"
#include "tests/purchases/iap/iap_scene.h"
#include "ui/xp/xp_neighbours.h"

namespace {

using namespace IAPScene;
using Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef;
using Orvyn::CoreGame::IAP::RemoveAdIapHandler;
using Orvyn::CoreGame::IAP::RemoveAdPurchaseButton;
using Orvyn::CoreGame::IAP::RemoveAdsPrefabs;

constexpr const char* kRecordKey = "RemoveAdIAPPlayerData";

// The automatic popup queue's front and the scene loader, as far as the handler reaches them.
class QueueAndLoader : public Orvyn::KestrunFramework::CustomBehaviour,
                       public Orvyn::UI::IAutoPopupImmediateQueue,
                       public Orvyn::Persistence::ISceneLoader {
public:
    std::vector<std::function<void()>> queued;
    int restarts = 0;
    void AddImmediateNextInAutoPopupList(Orvyn::UI::BaseView*, std::function<void()> open) override {
        queued.push_back(std::move(open));
    }
    void RestartGame() override { ++restarts; }
    // The queue's turn: the oldest entry opens.
    void OpenNext() {
        ASSERT_FALSE(queued.empty());
        auto open = std::move(queued.front());
        queued.erase(queued.begin());
        open();
    }
};

class RemoveAdIapHandlerTest : public IAPSceneTest {
protected:
    RemoveAdIapHandler* removal = nullptr;
    QueueAndLoader* queue = nullptr;
    Orvyn::Foundation::TimeHandler* time = nullptr;
    bool dayChanged = false;
    // The product ids of the asset the handler names: the control one and a variant's.
    std::string controlId = kNoAds;
    std::string variantId = kNoAds;

    void SetUp() override {
        IAPSceneTest::SetUp();
        extraContent = [this](Engine::GameObject* services) {
            auto product = std::make_shared<IAPPurchaseDataSO>();
            product->_packIdAndroid = controlId;
            product->_packIdAndroidAB1 = variantId;
            product->productType = Platform::ProductType::NonConsumable;
            removal = services->AddComponent<RemoveAdIapHandler>();
            removal->_removeAdIapData = IAPPurchaseDataRef::InPlace(product);
            removal->_removeAdPopup = RemoveAdsPrefabs::BuildRemoveAdPopup(nullptr);
            removal->_removeAdSuccessPopup = RemoveAdsPrefabs::BuildRemoveAdSuccessPopup(nullptr);
            Engine::GameObject* icon = Engine::GameObject::Create("RemoveAdsIcon");
            auto* button = Engine::GameObject::Create("RemoveAdsButton")->AddComponent<RemoveAdPurchaseButton>();
            button->_icon = icon;
            icon->SetActive(false);
            removal->_removeAdPurchaseButton = button;
            queue = services->AddComponent<QueueAndLoader>();
            time = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            time->IsDayChanged = dayChanged;
        };
    }

    // A process's start: the store's connection, then the handler's Init to its end.
    bool Start() {
        NewProcess();
        if (!Connect()) return false;
        bool done = false;
        removal->Init([&done] { done = true; });
        Seconds(1);
        return done;
    }
    std::string SavedRecord() const { return Engine::PlayerPrefs::GetString(kRecordKey, ""); }
    bool IconShown() const { return removal->_removeAdPurchaseButton->_icon->activeSelf(); }
    void BuyInAnEarlierProcess() {
        outcomes.clear();
        NewProcess();
        ASSERT_TRUE(Connect());
        iap->FetchAllProducts(nullptr);
        Seconds(0.2);
        Buy(kNoAds);
        Seconds(1);
        ASSERT_EQ(outcomes, std::vector<std::string>{"granted " + std::string(kNoAds)});
    }
};

}  // namespace

// Who owns the product at start: the saved record, or the store's entitlement when the record
// is gone (a reinstall), whichever product id of the asset holds it; the store's denial never
// takes a saved purchase back.
TEST_F(RemoveAdIapHandlerTest, OwnershipAtStartComesFromTheRecordOrTheStore) {
    struct Case {
        const char* name;
        bool boughtEarlier;
        bool clearSavedData;
        const char* savedRecord;
        bool storeOffline;
        bool owned;
    };
    const std::vector<Case> cases = {
        {"a new player", false, false, "", false, false},
        {"bought, then the game's data cleared", true, true, "", false, true},
        {"bought and saved", true, false, "", false, true},
        {"saved as owned, the store offline", false, false, R"({"isPopupShownInDay":false,"isRemoveAdPurchased":true})",
         true, true},
        {"saved as owned, the store denies it", false, false,
         R"({"isPopupShownInDay":false,"isRemoveAdPurchased":true})", false, true},
        {"an unreadable record, nothing bought", false, false, "{not json", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case on a fresh store: its books in a folder of their own.
        options.folder = dataPath->Path() / (std::string("books-") + c.name);
        options.connectFails = c.storeOffline;
        Engine::PlayerPrefs::DeleteAll();
        if (c.boughtEarlier) {
            ASSERT_NO_FATAL_FAILURE(BuyInAnEarlierProcess());
        }
        if (c.clearSavedData) Engine::PlayerPrefs::DeleteAll();
        if (*c.savedRecord) Engine::PlayerPrefs::SetString(kRecordKey, c.savedRecord);
        ASSERT_TRUE(Start());
        EXPECT_EQ(removal->IsRemoveAdPurchase(), c.owned);
        EXPECT_EQ(SavedRecord(), std::string(R"({"isPopupShownInDay":false,"isRemoveAdPurchased":)") +
                                     (c.owned ? "true" : "false") + "}");
        // Shown at the end of the start whatever the answer; the home view's check hides it.
        EXPECT_TRUE(IconShown());
        removal->_removeAdPurchaseButton->CheckShowIcon();
        EXPECT_EQ(IconShown(), !c.owned && removal->CanShowRemoveAdOffer());
    }
}

// The store is asked about each product id of the asset in turn: an entitlement held under a
// variant's id counts.
TEST_F(RemoveAdIapHandlerTest, AnEntitlementUnderAVariantIdCounts) {
    ASSERT_NO_FATAL_FAILURE(BuyInAnEarlierProcess());
    Engine::PlayerPrefs::DeleteAll();
    controlId = kCoins;  // a product the store never holds as the player's
    variantId = kNoAds;
    ASSERT_TRUE(Start());
    EXPECT_EQ(removal->ProductIdsToCheck(), (std::vector<std::string>{kCoins, kNoAds}));
    EXPECT_TRUE(removal->IsRemoveAdPurchase());
}

// After an interstitial the offer goes to the front of the popup queue once a day: a second
// interstitial, before or after the offer opened, queues nothing; the next day's start clears
// the mark while the product is not owned.
TEST_F(RemoveAdIapHandlerTest, TheOfferOpensAtMostOnceADay) {
    ASSERT_TRUE(Start());
    removal->ShowRemoveAdOffer();
    removal->ShowRemoveAdOffer();
    ASSERT_EQ(queue->queued.size(), 1u);
    queue->OpenNext();
    EXPECT_TRUE(removal->_removeAdPopup->IsActive());
    EXPECT_EQ(SavedRecord(), R"({"isPopupShownInDay":true,"isRemoveAdPurchased":false})");
    removal->ShowRemoveAdOffer();
    EXPECT_TRUE(queue->queued.empty());

    ASSERT_TRUE(Start());  // the same day
    removal->ShowRemoveAdOffer();
    EXPECT_TRUE(queue->queued.empty());

    dayChanged = true;
    ASSERT_TRUE(Start());
    EXPECT_EQ(SavedRecord(), R"({"isPopupShownInDay":false,"isRemoveAdPurchased":false})");
    removal->ShowRemoveAdOffer();
    EXPECT_EQ(queue->queued.size(), 1u);
}

// Bought from the offer: the popup closes, the product is owned and saved, the icon hides, and
// the confirmation's button (the back key does nothing) restarts the game once.
TEST_F(RemoveAdIapHandlerTest, ABuyFromTheOfferRemovesAdvertsAndRestartsFromTheConfirmation) {
    ASSERT_TRUE(Start());
    iap->FetchAllProducts(nullptr);
    Seconds(0.2);
    removal->OpenRemoveAdPopup();
    auto* popup = removal->_removeAdPopup.get();
    ASSERT_TRUE(popup->IsActive());
    EXPECT_EQ(popup->_purchaseButton->PackageId(), kNoAds);
    popup->_purchaseButton->OnButtonClick();
    Seconds(1);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(removal->IsRemoveAdPurchase());
    EXPECT_EQ(SavedRecord(), R"({"isPopupShownInDay":false,"isRemoveAdPurchased":true})");
    EXPECT_FALSE(IconShown());
    auto* confirmation = removal->_removeAdSuccessPopup.get();
    ASSERT_TRUE(confirmation->IsActive());
    confirmation->OnBack();
    EXPECT_TRUE(confirmation->IsActive());
    EXPECT_EQ(queue->restarts, 0);
    confirmation->OnOkButtonClick();
    confirmation->OnOkButtonClick();
    EXPECT_EQ(queue->restarts, 1);
    // An owned product is never offered again.
    removal->ShowRemoveAdOffer();
    EXPECT_TRUE(queue->queued.empty());
}
