#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "features/super_charge_offer/charge_offer_scene.h"

namespace {

using namespace ChargeOfferScene;
using Lines = std::vector<std::string>;
using Pack = Charge::SuperChargeOfferHandler::Pack;

class SuperChargeOfferTest : public ChargeOfferSceneTest {
protected:
    static Charge::SuperChargeOfferPlayerData Saved() {
        return Orvyn::Foundation::PersistantVariable<Charge::SuperChargeOfferPlayerData>(
                   "SuperChargeOfferPlayerData", {}, Orvyn::Foundation::JsonSerializationService::Service())
            .Value();
    }
    void Buy(Charge::SuperChargeOfferPopup* popup) { Press(popup->_purchaseButton.get(), "PurchaseButton"); }
};

// Shown at 23:50, the offer is gone for the rest of that day, across a restart too; ten minutes
// after midnight it shows again, in the same run and after a restart.
TEST_F(SuperChargeOfferTest, ShowsOnceACalendarDayAndAgainAfterMidnight) {
    Jump(Engine::TimeSpan::FromMinutes(13 * 60 + 50));  // 23:50
    Boot();
    ASSERT_TRUE(charge->IsSuperChargeOfferAvailable());
    charge->ActiveOffer();
    EXPECT_TRUE(superPopup->IsActive());
    EXPECT_EQ(Saved().isOfferShownToday, Engine::DateTime(2026, 12, 30, 0, 0, 0));
    EXPECT_FALSE(charge->IsSuperChargeOfferAvailable()) << "shown twice the same day";
    Restart();
    EXPECT_FALSE(charge->IsSuperChargeOfferAvailable()) << "a restart the same day shows it again";

    Jump(Engine::TimeSpan::FromMinutes(20));
    EXPECT_TRUE(charge->IsSuperChargeOfferAvailable()) << "the new calendar day does not show it";
    Restart();
    EXPECT_TRUE(charge->IsSuperChargeOfferAvailable());
}

TEST_F(SuperChargeOfferTest, IsNeverShownBelowItsLevelSwitchedOffOrWithoutConfiguration) {
    level = 4;
    Boot();
    EXPECT_FALSE(charge->IsSuperChargeOfferAvailable()) << "shown below the unlock level";
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("SuperChargeOfferPlayerData")) << "the record was touched";

    level = 10;
    chargeValue = "";
    Restart();
    EXPECT_FALSE(charge->IsSuperChargeOfferAvailable()) << "available before the configuration arrived";

    chargeValue = R"({"isEnable":false})";
    Restart();
    EXPECT_FALSE(charge->IsSuperChargeOfferAvailable()) << "available while switched off";
}

// The super charge bought by its button through the store: the energy at once, the purchase
// reported with its product, the record saved before the popup's flight, the popup closed after
// it. The next day's showing is the ultra charge with its own product and amount, reported as
// such, and buying it grants the ultra amount.
TEST_F(SuperChargeOfferTest, ABoughtSuperChargeGrantsAtOnceAndLaterShowingsAreTheUltraCharge) {
    shop = "AB2";
    Boot();
    charge->ActiveOffer();
    ASSERT_TRUE(superPopup->IsActive());
    EXPECT_EQ(superPopup->_energyText->text(), "250");
    EXPECT_EQ(superPopup->_purchaseButton->PackageId(), kSuperProduct);
    EXPECT_EQ(superPopup->LeaveConfirmationText(), "You will not get this offer again.");
    Take();

    Buy(superPopup);
    EXPECT_EQ(Energy(), 250) << "the energy was not granted at once";
    EXPECT_TRUE(Saved().isPurchased) << "the purchase was not saved with its grant";
    EXPECT_EQ(Take(), (Lines{"buy mz.offer.supercharge",
                             "event SuperChargeIAPSuccessful mz.offer.supercharge day 0 level 10"}));
    EXPECT_TRUE(superPopup->IsActive()) << "closed before the energy flew";
    Pass(1.5);
    EXPECT_FALSE(superPopup->IsActive()) << "the popup stays after the purchase";

    Jump(Engine::TimeSpan::FromDays(1));
    Restart();
    ASSERT_TRUE(charge->IsSuperChargeOfferAvailable());
    charge->ActiveOffer();
    EXPECT_FALSE(superPopup->IsActive());
    ASSERT_TRUE(ultraPopup->IsActive()) << "the ultra charge does not follow a purchase";
    EXPECT_EQ(ultraPopup->_energyText->text(), "320");
    EXPECT_EQ(ultraPopup->_purchaseButton->PackageId(), kUltraProduct);
    EXPECT_EQ(Take(), (Lines{"energy displayed UltraCharge"}));
    Buy(ultraPopup);
    EXPECT_EQ(Energy(), 250 + 320);
    EXPECT_EQ(Take(), (Lines{"buy mz.offer.ultracharge",
                             "event SuperChargeIAPSuccessful mz.offer.ultracharge day 0 level 10"}));
}

TEST_F(SuperChargeOfferTest, AFailedPurchaseLeavesThePopupOpenAndGrantsNothing) {
    Boot();
    around->purchaseSucceeds = false;
    charge->ActiveOffer();
    Buy(superPopup);
    Pass(1.5);
    EXPECT_TRUE(superPopup->IsActive());
    EXPECT_EQ(Energy(), 0);
    EXPECT_FALSE(Saved().isPurchased);
}

// The packs' amounts follow the shop group at the moment they are read.
TEST_F(SuperChargeOfferTest, AmountsFollowTheShopGroup) {
    Boot();
    const struct {
        const char* shop;
        int super;
        int ultra;
    } cases[] = {{"CONTROL", 100, 300}, {"AB1", 110, 310}, {"AB2", 250, 320}, {"AB3", 130, 330}, {"AB4", 100, 300}};
    for (const auto& row : cases) {
        around->shop = row.shop;
        EXPECT_EQ(charge->EnergyCount(), row.super) << row.shop;
        EXPECT_EQ(charge->UltraChargeEnergyCount(), row.ultra) << row.shop;
    }
}

// Leaving asks first; giving up hides the popup, plays the interstitial and opens the energy
// purchase popup, whose closing opens the energy offer, each counted as an automatic opening.
// The advert's failure takes the same road.
TEST_F(SuperChargeOfferTest, GivingUpPlaysTheInterstitialThenThePurchasePopupThenTheEnergyOffer) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "advert shown" : "advert failed");
        Restart();
        around->interstitialShown = shown;
        charge->ActiveOffer();
        Take();
        Press(superPopup, "CloseButton");
        Orvyn::UI::ReConfirmationPopup* confirmation = superPopup->_leaveConfirmationPopup.get();
        ASSERT_TRUE(confirmation->IsActive()) << "leaving does not ask";
        EXPECT_EQ(confirmation->messageText->term(), "You will not get this offer again.");
        Press(confirmation, "KeepButton");
        EXPECT_TRUE(superPopup->IsActive()) << "keeping it closed the offer";
        EXPECT_TRUE(Take().empty());

        superPopup->OnBack();
        ASSERT_TRUE(confirmation->IsActive()) << "the back key does not ask";
        Press(confirmation, "GiveUpButton");
        Pass(1);
        EXPECT_FALSE(superPopup->IsActive());
        EXPECT_EQ(Take(), (Lines{"interstitial 2", "auto popup", "energy purchase popup"}));
        purchasePopup->Close();
        EXPECT_EQ(Take(), (Lines{"auto popup", "energy offer"}));
    }
}

// Orders no popup waits for (redelivered at a start) are granted by the products' registered
// grants, once the configuration has given the amounts; each pays its own product's energy.
TEST_F(SuperChargeOfferTest, RedeliveredOrdersOfEitherProductAreGrantedThroughTheGrantTable) {
    chargeValue = "";
    Boot();
    EXPECT_FALSE(around->Redeliver(kSuperProduct)) << "a grant registered before its amount was known";
    chargeConfig->Init(kChargeValue);
    ASSERT_TRUE(around->Redeliver(kSuperProduct));
    EXPECT_EQ(Energy(), 100);
    EXPECT_TRUE(Saved().isPurchased);
    ASSERT_TRUE(around->Redeliver(kUltraProduct));
    EXPECT_EQ(Energy(), 400);
    // Each order pays what its own product sells, whatever was bought before it.
    ASSERT_TRUE(around->Redeliver(kSuperProduct));
    EXPECT_EQ(Energy(), 500) << "a super charge order paid the ultra charge's amount";
}

// A field that does not read or breaks its rule keeps the shipped default's value, logged; the
// others apply. A value that is no JSON applies the default whole.
TEST_F(SuperChargeOfferTest, BadConfigurationValuesAreLoggedAndTheDefaultsKept) {
    chargeValue = "";
    Boot();
    {
        Engine::LogCapture log;
        chargeConfig->Init(
            R"({"isEnable":true,"unlockLevel":"ten","energyCount":-5,"energyCountForShopAB1":500,"ultraChargeEnergyCount":0})");
        EXPECT_TRUE(log.Contains("unlockLevel")) << "the unreadable level is not logged";
        EXPECT_TRUE(log.Contains("energyCount is -5"));
        EXPECT_TRUE(log.Contains("ultraChargeEnergyCount is 0"));
    }
    ASSERT_TRUE(chargeConfig->configData);
    EXPECT_EQ(chargeConfig->configData->unlockLevel, 5);
    EXPECT_EQ(chargeConfig->configData->energyCount, 100);
    EXPECT_EQ(chargeConfig->configData->energyCountForShopAB1, 500);
    EXPECT_EQ(chargeConfig->configData->ultraChargeEnergyCount, 300);

    Engine::LogCapture log;
    chargeConfig->Init("not json");
    EXPECT_TRUE(log.Contains("cannot be read", Engine::LogLevel::Error));
    EXPECT_EQ(chargeConfig->configData->energyCountForShopAB1, 110);
    EXPECT_TRUE(charge->IsSuperChargeOfferAvailable());
}

}  // namespace
