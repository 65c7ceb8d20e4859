// The adverts of the shipped game through the SDK's stand-in: the energy purchase popup's
// advert watched to its end or closed early, the popup for a missing advert, and the
// interstitial on leaving the board for the map.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "contracts/tutorial/tutorial_type.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/energy_view.h"
#include "economy/energy/game_energy_handler.h"
#include "engine/io/data_path.h"
#include "engine/prefs/preferences.h"
#include "platform/sdk/embedded_sdk.h"
#include "purchases/adverts/game_ad_manager.h"
#include "purchases/adverts/interstitial_ad.h"
#include "purchases/adverts/interstitial_ad_controller_config.h"
#include "purchases/adverts/no_ad_available_popup.h"
#include "purchases/remove_ads/remove_ad_iap_handler.h"
#include "purchases/remove_ads/remove_ad_popup.h"
#include "purchases/remove_ads/remove_ad_success_popup.h"
#include "services/sdk_bridge/ads/ads_native_callbacks.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/quick_adverts.h"

using namespace BoardWalk;
using Orvyn::CoreGame::Economy::EnergyPurchaseView;
using Orvyn::CoreGame::Economy::EnergyView;
using Orvyn::CoreGame::Economy::GameEnergyHandler;
using Orvyn::CoreGame::IAP::RemoveAdIapHandler;
using Orvyn::CoreGame::IAP::RemoveAdPopup;
using Orvyn::CoreGame::IAP::RemoveAdSuccessPopup;
using Orvyn::CoreGame::Plugin::Ad::GameAdManager;
using Orvyn::CoreGame::Plugin::Ad::InterstitialAd;
using Orvyn::CoreGame::Plugin::Ad::NoAdAvailablePopup;
using Platform::Sdk::AdClose;

namespace {

class AdvertWalkTest : public BoardWalkTest {
protected:
    Platform::Sdk::EmbeddedSdkOptions sdkOptions;
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;

    void InstallServices() override {
        BoardWalkTest::InstallServices();
        InstallSdk();
    }
    void InstallSdk() { sdk = QuickAdverts::Install(sdkOptions); }
    void AdvertSeconds(double seconds) { QuickAdverts::Seconds(*sdk, seconds, kDt); }
    void BootToTheBoardWithAnAdvert() {
        InstallSdk();
        alsoCompleted = {Orvyn::CoreGame::Tutorials::TutorialType::OutOFEnergy};
        nlohmann::json cells = nlohmann::json::object();
        cells["43"] = {{"itemType", 2}, {"data", SavedFoodTruck()}};
        SaveLevelAndBoard(2, cells);
        SavePurse({.gems = 0, .energy = 40});
        Boot(Options());
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        AdvertSeconds(2);
        ASSERT_TRUE(View<GameAdManager>()->IsRewardedAdAvailable()) << "the stand-in's advert did not load";
        OpenTheBoard();
    }
    EnergyPurchaseView* OpenTheEnergyPopup() {
        Click(ButtonUnder(View<EnergyView>(), "EnergyView"), kDt);
        AdvertSeconds(1);
        auto* popup = View<EnergyPurchaseView>();
        EXPECT_TRUE(Shown<EnergyPurchaseView>());
        EXPECT_TRUE(popup->_adPurchaseGO->activeInHierarchy()) << "the advert pack does not show";
        return popup;
    }
    // Back on the map after the run's first pause: the interstitial shows and closes.
    void WatchTheMapsInterstitial() {
        AdvertSeconds(31);
        ASSERT_TRUE(View<InterstitialAd>()->_canShowAd) << "the run's first pause is not over";
        ASSERT_TRUE(View<GameAdManager>()->IsInterstitialAdAvailable()) << "the stand-in's interstitial did not load";
        ASSERT_NO_FATAL_FAILURE(LeaveTheBoard());
        AdvertSeconds(1);
    }
    static std::string SavedRemovalRecord() { return Engine::PlayerPrefs::GetString("RemoveAdIAPPlayerData", ""); }
};

}  // namespace

// The energy purchase popup's advert tapped and watched to its end pays the pack's energy once,
// though the SDK reports the close twice; the purse is saved with it.
TEST_F(AdvertWalkTest, TheEnergyPopupsAdvertWatchedToItsEndPaysOnce) {
    sdkOptions.ads.close = AdClose::DuplicateHidden;
    ASSERT_NO_FATAL_FAILURE(BootToTheBoardWithAnAdvert());
    EnergyPurchaseView* popup = OpenTheEnergyPopup();
    const long energy = Purse("Energy");
    const long pack = std::stol(popup->_energyByAdsText->text());
    Click(ButtonUnder(popup, "AdButton"), kDt);
    AdvertSeconds(2);
    EXPECT_FALSE(Shown<EnergyPurchaseView>());
    EXPECT_EQ(Purse("Energy"), energy + pack);
    EXPECT_EQ(View<GameEnergyHandler>()->AdWatchedCount(), 1);
    const auto record = ReadGameData("RewardDataManager");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["sync"]["EnergySystemEnergy"]["Energy"].get<long>(), energy + pack) << record->dump();
}

// An advert closed before its end pays nothing and leaves the popup open, with the energy
// handler no longer waiting for an advert.
TEST_F(AdvertWalkTest, AnAdvertClosedEarlyPaysNothing) {
    sdkOptions.ads.close = AdClose::ClosedEarly;
    ASSERT_NO_FATAL_FAILURE(BootToTheBoardWithAnAdvert());
    EnergyPurchaseView* popup = OpenTheEnergyPopup();
    const long energy = Purse("Energy");
    Click(ButtonUnder(popup, "AdButton"), kDt);
    AdvertSeconds(2);
    EXPECT_EQ(Purse("Energy"), energy);
    EXPECT_EQ(View<GameEnergyHandler>()->AdWatchedCount(), 0);
    EXPECT_FALSE(View<GameEnergyHandler>()->IsAdRunning);
    EXPECT_TRUE(Shown<EnergyPurchaseView>());
}

// The interstitials' key of remote configuration is part of the shipped scene and receives its
// value at the start, and the rules stay the SDK's: whatever the value says, the moments the
// SDK's rules switch on stay on.
TEST_F(AdvertWalkTest, TheInterstitialKeyReceivesItsValueAndTheRulesStayTheSdks) {
    ASSERT_NO_FATAL_FAILURE(BootToTheBoardWithAnAdvert());
    auto* config = View<Orvyn::InterstitialAdControllerConfig>();
    ASSERT_NE(config, nullptr) << "the shipped scene has no interstitial configuration";
    EXPECT_EQ(config->ReceivedCount(), 1) << "the start handed the key no value";
    EXPECT_EQ(config->defaultConfigString, "{}\n") << "the shipped default file was not read";
    auto* interstitial = View<InterstitialAd>();
    ASSERT_NE(interstitial, nullptr);
    const auto triggers = interstitial->interstitialAdTriger;
    config->Init(R"({"triggerMeta":false,"triggerOrderServe":false,"unlockLevel":999})");
    interstitial->OnLevelChange();
    EXPECT_EQ(interstitial->interstitialAdTriger, triggers);
    EXPECT_TRUE(interstitial->interstitialAdTriger[Orvyn::CoreGame::InterstitialAdPlaceType::META_IT]);
    EXPECT_TRUE(interstitial->IsInterstitialAdActive());
}

// The popup for a missing advert compensates its first two openings of a run with energy,
// whichever button closes it; the third only says that no advert is available.
TEST_F(AdvertWalkTest, TheNoAdvertPopupCompensatesItsFirstOpeningsOfARun) {
    SavePurse({.gems = 0, .energy = 40});
    Boot(Options());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    AdvertSeconds(2);
    auto* popup = View<NoAdAvailablePopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->noAdRewardCount, 2);
    const long energy = Purse("Energy");
    const long compensation = popup->_rewardEnergyData.quantity;
    for (const char* button : {"OkButton", "CloseButton", "OkButton"}) {
        SCOPED_TRACE(button);
        popup->ShowView();
        AdvertSeconds(1);
        ASSERT_TRUE(Shown<NoAdAvailablePopup>());
        const bool compensates = popup->_currentRewardGrantCount < 2;
        EXPECT_EQ(popup->_rewardCompanSationObject->activeInHierarchy(), compensates);
        EXPECT_EQ(popup->_noAdAvailable->activeInHierarchy(), !compensates);
        EXPECT_TRUE(Engine::RenderSystem::RenderToPng(
            TestScreenshots::Folder("purchases") /
            ("no_ad_available_" + std::to_string(popup->_currentRewardGrantCount) + ".png")));
        Click(ButtonUnder(popup, button), kDt);
        AdvertSeconds(2);
        EXPECT_FALSE(Shown<NoAdAvailablePopup>());
    }
    EXPECT_EQ(Purse("Energy"), energy + 2 * compensation);
}

// With the stand-in's shipped rules, leaving the board for the map once the run's first pause
// (30 s of real time) is over shows an interstitial; it closes, the next pause starts, and the
// player goes back to the board.
// The day's first interstitial is followed by the offer to remove adverts, which its close
// button closes.
TEST_F(AdvertWalkTest, LeavingTheBoardForTheMapShowsAnInterstitialAndTheGameGoesOn) {
    ASSERT_NO_FATAL_FAILURE(BootToTheBoardWithAnAdvert());
    auto* interstitial = View<InterstitialAd>();
    ASSERT_NE(interstitial, nullptr);
    auto& callbacks = Orvyn::TessaraSdk::Mediation::AdsNativeCallbacks::Instance();
    int hidden = 0;
    const auto token = callbacks.OnInterstitialAdHidden.Add([&hidden] { ++hidden; });
    ASSERT_NO_FATAL_FAILURE(WatchTheMapsInterstitial());
    callbacks.OnInterstitialAdHidden.Remove(token);
    EXPECT_EQ(interstitial->adLocation, "META_IT");
    EXPECT_EQ(hidden, 1) << "the stand-in's interstitial did not close";
    EXPECT_FALSE(interstitial->_interstitialAdData) << "the advert's request was not answered";
    EXPECT_FALSE(interstitial->_canShowAd) << "the pause after the interstitial did not start";
    ASSERT_TRUE(Shown<RemoveAdPopup>()) << "the offer to remove adverts did not follow the interstitial";
    Click(ButtonUnder(View<RemoveAdPopup>(), "CloseButton"), kDt);
    AdvertSeconds(1);
    EXPECT_FALSE(Shown<RemoveAdPopup>());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
}

// The offer after the interstitial bought with a tap on its drawn price: the confirmation's
// button restarts the game, which starts without the banner and interstitials; after the
// game's data folder is cleared (a reinstall), the store's entitlement still removes them.
TEST_F(AdvertWalkTest, RemovingAdvertsIsBoughtFromTheOfferAndOutlivesARestartAndClearedData) {
    ASSERT_NO_FATAL_FAILURE(BootToTheBoardWithAnAdvert());
    ASSERT_TRUE(View<GameAdManager>()->IsInterstitialAdActive());
    ASSERT_NO_FATAL_FAILURE(WatchTheMapsInterstitial());
    ASSERT_TRUE(Shown<RemoveAdPopup>());
    EXPECT_TRUE(Drawn("RemoveAdsButton")) << "the home screen does not offer the removal";
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("purchases") / "remove_ads_offer.png"));
    EXPECT_EQ(SavedRemovalRecord(), R"({"isPopupShownInDay":true,"isRemoveAdPurchased":false})");
    auto* button = View<RemoveAdPopup>()->_purchaseButton.get();
    EXPECT_EQ(button->_iapPriceText->text(), "$2.99");
    TapOn(button, kDt);
    AdvertSeconds(3);
    EXPECT_FALSE(Shown<RemoveAdPopup>());
    ASSERT_TRUE(Shown<RemoveAdSuccessPopup>()) << "the purchase was not confirmed";
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("purchases") / "remove_ads_done.png"));
    EXPECT_EQ(SavedRemovalRecord(), R"({"isPopupShownInDay":true,"isRemoveAdPurchased":true})");
    auto* before = game;
    Click(ButtonUnder(View<RemoveAdSuccessPopup>(), "OkButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return game != before; }, 10.0)) << "the game did not restart";
    reporter = nullptr;  // the earlier main scene's, gone with it
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    AdvertSeconds(1);
    auto expectNoAdverts = [this] {
        EXPECT_TRUE(View<RemoveAdIapHandler>()->IsRemoveAdPurchase());
        EXPECT_FALSE(View<GameAdManager>()->IsBannerAdActive());
        EXPECT_FALSE(View<GameAdManager>()->IsInterstitialAdActive());
        EXPECT_FALSE(Drawn("RemoveAdsButton")) << "the home screen still offers the removal";
    };
    expectNoAdverts();

    Restart(Options(), [] {
        std::filesystem::remove_all(Engine::DataPath::Persistent());
        std::filesystem::create_directories(Engine::DataPath::Persistent());
    });
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    AdvertSeconds(1);
    expectNoAdverts();
    EXPECT_EQ(SavedRemovalRecord(), R"({"isPopupShownInDay":false,"isRemoveAdPurchased":true})");
}
