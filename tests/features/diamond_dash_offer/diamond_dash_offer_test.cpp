/*
 * Plays the offer in a small scene with its popup and a store double, and checks when a gem
 * shortage opens it, what its two packs show and grant, and how it is left. Tests set fields such
 * as the level, the shop group or the configuration text first and then call Boot or Restart,
 * which bring the scene up with them. Shown popups and purchases are recorded as text lines that
 * the tests take out and compare. The last tests apply a configuration by hand, after a start
 * without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/energy/currency_shortage_popup_handler.h"
#include "engine/core/log.h"
#include "features/super_charge_offer/charge_offer_scene.h"

namespace {

using namespace ChargeOfferScene;
using Lines = std::vector<std::string>;

class DiamondDashOfferTest : public ChargeOfferSceneTest {
protected:
    // The currency-shortage road the game takes when a gem spend fails.
    void RunShortOfGems() {
        // An existing handler is reused and one is added only if none is found, so repeated
        // shortages in a test go through the same component.
        auto* road = dash->FindOne<Orvyn::CoreGame::Economy::CurrencyShortagePopupHandler>();
        if (!road) road = dash->gameObject()->AddComponent<Orvyn::CoreGame::Economy::CurrencyShortagePopupHandler>();
        road->HandlePopup("Gem");
    }
    // Take empties the record, so each call reports only what was shown since the last one. Lines
    // of other kinds, such as purchases, are dropped with it, so a test that needs them must call
    // Take itself.
    std::vector<std::string> Displayed() {
        std::vector<std::string> shown;
        for (const std::string& line : Take())
            if (line.starts_with("gem displayed")) shown.push_back(line);
        return shown;
    }
};

// The first gem shortage of a day opens the offer; the next ones that day, across a restart
// too, go to the shop's gem section; the next day opens it again.
TEST_F(DiamondDashOfferTest, AGemShortageShowsItOnceACalendarDay) {
    Boot();
    RunShortOfGems();
    EXPECT_TRUE(dashView->IsActive()) << "the first shortage of the day does not show the offer";
    EXPECT_EQ(Displayed(), (Lines{"gem displayed DiamondDash"}));
    // Closes the popup at once, so the next check of IsActive speaks of the second shortage and
    // not of a closing animation.
    dashView->HideWithoutFx();
    RunShortOfGems();
    EXPECT_FALSE(dashView->IsActive()) << "shown twice the same day";
    EXPECT_EQ(Displayed(), (Lines{"gem displayed Shop"}));

    Restart();
    RunShortOfGems();
    EXPECT_EQ(Displayed(), (Lines{"gem displayed Shop"})) << "a restart the same day shows it again";

    // The clock stood at 10:00, so 14 hours reach midnight exactly. Less than a full day has
    // passed since the offer was shown, which proves the limit goes by calendar date and not by 24
    // hours.
    Jump(Engine::TimeSpan::FromHours(14));  // 00:00 of the next day
    Restart();
    RunShortOfGems();
    EXPECT_EQ(Displayed(), (Lines{"gem displayed DiamondDash"}));
}

TEST_F(DiamondDashOfferTest, IsNeverShownBelowItsLevelOrWithoutConfiguration) {
    level = 4;
    Boot();
    EXPECT_FALSE(dash->IsDiamondDashOfferAvailable());
    // Below the level no player data is written either, so the offer leaves no trace in the saved
    // preferences.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("DiamondDashOfferPlayerData"));
    // The level is now high enough, which leaves the missing configuration as the only reason for
    // the offer to be unavailable.
    level = 10;
    dashValue = "";
    Restart();
    EXPECT_FALSE(dash->IsDiamondDashOfferAvailable()) << "available before the configuration arrived";
}

// The packs' rewards are chosen by the shop group when the configuration is applied: "AB3" its
// own, an unknown group the plain ones; pack two shows its benefit.
TEST_F(DiamondDashOfferTest, ThePacksShowTheRewardsOfTheShopGroupAndTheBenefit) {
    const struct {
        const char* shop;
        const char* one;
        const char* two;
    } cases[] = {{"CONTROL", "150", "450"}, {"AB3", "153", "453"}, {"AB4", "150", "450"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.shop);
        // The group must be set before the restart: the rewards are picked when the configuration
        // is applied, so a later change would not reach the packs.
        shop = row.shop;
        Restart();
        // Opens the popup directly, without a shortage; the daily limit does not hold it back, as
        // the purchase test below opens it twice in one day.
        dash->ActiveOffer();
        ASSERT_TRUE(dashView->IsActive());
        EXPECT_EQ(dashView->_packOneGemText->text(), row.one);
        EXPECT_EQ(dashView->_packTwoGemText->text(), row.two);
        EXPECT_EQ(dashView->_packTwoBenefitPercentageText->text(), "30%");
        // The store packages are the same for every group in the table; only the gems they stand
        // for differ.
        EXPECT_EQ(dashView->_packOnePurchaseButton->PackageId(), kDashSmall);
        EXPECT_EQ(dashView->_packTwoPurchaseButton->PackageId(), kDashLarge);
    }
}

// Either pack bought through the store grants its gems at once and closes the popup after the
// flight; a failed purchase leaves it open with nothing granted.
TEST_F(DiamondDashOfferTest, EachPackGrantsItsRewardAtOnceAndClosesThePopup) {
    Boot();
    around->purchaseSucceeds = false;
    dash->ActiveOffer();
    Press(dashView->_packOnePurchaseButton.get(), "PurchaseButton");
    // As long as a successful purchase needs to close the popup, so one that is still open was
    // really kept open by the failure.
    Pass(1.5);
    EXPECT_TRUE(dashView->IsActive()) << "a failed purchase closed the popup";
    EXPECT_EQ(Gems(), 0);

    around->purchaseSucceeds = true;
    Press(dashView->_packTwoPurchaseButton.get(), "PurchaseButton");
    // Checked before any time passes: the gems are in the purse while the flight is still playing.
    EXPECT_EQ(Gems(), 450) << "pack two was not granted at once";
    Press(dashView, "CloseButton");
    EXPECT_FALSE(dashView->_leaveConfirmationPopup->IsActive()) << "leaving asked during the flight";
    Pass(1.5);
    EXPECT_FALSE(dashView->IsActive()) << "the popup stays after the purchase";

    dash->ActiveOffer();
    Press(dashView->_packOnePurchaseButton.get(), "PurchaseButton");
    // 450 from pack two and 150 from pack one.
    EXPECT_EQ(Gems(), 600);
    // The failed attempt is listed first, since the store records a purchase when it is asked for,
    // not when it succeeds.
    EXPECT_EQ(Take(), (Lines{"buy mz.offer.diamonddash.small", "buy mz.offer.diamonddash.large",
                             "buy mz.offer.diamonddash.small"}));
}

TEST_F(DiamondDashOfferTest, LeavingAsksAndGivingUpCloses) {
    Boot();
    dash->ActiveOffer();
    Orvyn::UI::ReConfirmationPopup* confirmation = dashView->_leaveConfirmationPopup.get();
    // The back key and the close button further down are two ways to the same question, and each
    // is tried once.
    dashView->OnBack();
    ASSERT_TRUE(confirmation->IsActive()) << "the back key does not ask";
    EXPECT_EQ(confirmation->messageText->term(), "Leave?");
    // Keeping closes only the question; the offer behind it stays.
    Press(confirmation, "KeepButton");
    EXPECT_TRUE(dashView->IsActive());
    Press(dashView, "CloseButton");
    Press(confirmation, "GiveUpButton");
    Pass(1);
    EXPECT_FALSE(dashView->IsActive());
    EXPECT_EQ(Gems(), 0);
}

TEST_F(DiamondDashOfferTest, RedeliveredOrdersAreGrantedThroughTheGrantTable) {
    dashValue = "";
    Boot();
    // Without a configuration the reward is unknown, so the order is refused rather than granted
    // as nothing.
    EXPECT_FALSE(around->Redeliver(kDashSmall)) << "a grant registered before its reward was known";
    // Applying the configuration after the start is enough to make both packs grantable, with no
    // restart: 150 and 450 make 600.
    dashConfig->Init(kDashValue);
    ASSERT_TRUE(around->Redeliver(kDashSmall));
    ASSERT_TRUE(around->Redeliver(kDashLarge));
    EXPECT_EQ(Gems(), 600);
}

TEST_F(DiamondDashOfferTest, BadConfigurationValuesAreLoggedAndTheDefaultsKept) {
    dashValue = "";
    Boot();
    // Has to exist before Init, which writes the warnings.
    Engine::LogCapture log;
    dashConfig->Init(
        R"({"isEnable":true,"unlockLevel":-1,"packTwoBenefitPercentage":-3,)"
        R"("packOneReward":{"rewardId":"Gem","quantity":0},"packTwoReward":{"rewardId":"Gem","quantity":500}})");
    EXPECT_TRUE(log.Contains("unlockLevel is -1"));
    EXPECT_TRUE(log.Contains("packTwoBenefitPercentage is -3"));
    EXPECT_TRUE(log.Contains("packOneReward gives 0"));
    dash->ActiveOffer();
    EXPECT_EQ(dashView->_packOneGemText->text(), "150");
    // The one valid reward of the text is applied, while its bad neighbours keep their defaults:
    // 150 instead of 0 and 30% instead of -3.
    EXPECT_EQ(dashView->_packTwoGemText->text(), "500");
    EXPECT_EQ(dashView->_packTwoBenefitPercentageText->text(), "30%");
    EXPECT_EQ(dash->unlockLevel, 5);
}

}  // namespace
