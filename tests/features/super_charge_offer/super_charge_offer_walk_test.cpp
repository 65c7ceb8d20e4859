// The super charge in the shipped game, by taps on what is drawn: a returning player of level 8
// with no energy taps the food truck on the board and gets the super charge's popup with the
// shipped amount and the store's price; its price button buys it through the store stand-in,
// the energy counter fills at once and the popup closes; the next empty tap the same day takes
// the energy system's own road.

#include <gtest/gtest.h>

#include "economy/energy/energy_offer.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/energy_view.h"
#include "engine/prefs/preferences.h"
#include "engine/render/render_system.h"
#include "features/super_charge_offer/super_charge_offer_handler.h"
#include "features/super_charge_offer/super_charge_offer_popup.h"
#include "features/super_charge_offer/super_charge_offer_prefabs.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;

namespace {

using Orvyn::CoreGame::Economy::EnergyOffer;
using Orvyn::CoreGame::Economy::EnergyPurchaseView;
using Orvyn::CoreGame::Economy::EnergyView;
using Orvyn::Events::IAPOffer::SuperChargeOffer::SuperChargeOfferHandler;
using Orvyn::Events::IAPOffer::SuperChargeOffer::SuperChargeOfferPopup;
using Orvyn::Events::IAPOffer::SuperChargeOffer::SuperChargeOfferPrefabs;
using Orvyn::KestrunFramework::LookupScope;

class SuperChargeOfferWalkTest : public BoardWalkTest {
protected:
    SuperChargeOfferPopup* Popup(const char* id) const {
        return game->FindOne<SuperChargeOfferPopup>(LookupScope::Id(Orvyn::KestrunFramework::ComponentId(id)));
    }
    static void SaveEmptyHandedPlayer() {
        nlohmann::json cells = nlohmann::json::object();
        cells["43"] = {{"itemType", 2}, {"data", SavedFoodTruck()}};
        SaveLevelAndBoard(8, cells);
        SavePurse({.coins = 500, .gems = 20, .energy = 0});
    }
};

TEST_F(SuperChargeOfferWalkTest, AGeneratorTappedWithoutEnergyShowsTheSuperChargeAndBuyingItFillsTheCounter) {
    alsoCompleted = {Orvyn::CoreGame::Tutorials::TutorialType::OutOFEnergy};
    PlayWithoutPoolParty();
    SaveEmptyHandedPlayer();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    auto* handler = View<SuperChargeOfferHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(handler->IsSuperChargeOfferAvailable()) << "the shipped configuration does not offer it at level 8";

    // The first tap selects the truck, the second asks it for an item.
    TapCell(4, 3);
    TapCell(4, 3);
    Seconds(1);
    SuperChargeOfferPopup* popup = Popup(SuperChargeOfferPrefabs::kSuperChargeId);
    ASSERT_TRUE(popup && popup->IsActive()) << "the empty tap did not show the super charge";
    EXPECT_FALSE(Shown<EnergyOffer>());
    EXPECT_FALSE(Shown<EnergyPurchaseView>());
    EXPECT_EQ(popup->_energyText->text(), "150");
    ASSERT_TRUE(Drawn("PurchaseButton"));
    EXPECT_EQ(popup->_purchaseButton->_iapPriceText->text(), "$0.99");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "super_charge_offer.png"));

    TapOn(popup->_purchaseButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Purse("Energy") == 150; }, 5.0)) << "the purchase granted no energy";
    ASSERT_TRUE(StepUntil([&] { return View<EnergyView>()->energyCountText->text() == "150"; }, 3.0))
        << "the energy counter did not fill";
    ASSERT_TRUE(StepUntil([&] { return !popup->IsActive(); }, 3.0)) << "the popup stays after the purchase";
    EXPECT_TRUE(handler->IsSuperChargeOfferPurchased());
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("SuperChargeOfferPlayerData")) << "the record was not saved";

    // The ultra charge, as every later day offers it, and its give-up road: the leave
    // confirmation, then (after the interstitial, or at once without one) the energy purchase
    // popup, whose closing shows the energy offer.
    handler->ShowOnlyUltraChargeOffer();
    Seconds(1);
    SuperChargeOfferPopup* ultra = Popup(SuperChargeOfferPrefabs::kUltraChargeId);
    ASSERT_TRUE(ultra->IsActive());
    EXPECT_EQ(ultra->_energyText->text(), "300");
    EXPECT_EQ(ultra->_purchaseButton->_iapPriceText->text(), "$1.99");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "ultra_charge_offer.png"));
    Click(ButtonUnder(ultra, "CloseButton"), kDt);
    Seconds(1);
    Orvyn::UI::ReConfirmationPopup* leave = ultra->_leaveConfirmationPopup.get();
    ASSERT_TRUE(leave->IsActive()) << "leaving does not ask";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "super_charge_leave.png"));
    Click(ButtonUnder(leave, "GiveUpButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<EnergyPurchaseView>(); }, 5.0)) << "giving up did not lead on";
    EXPECT_FALSE(ultra->IsActive());
    Seconds(1);
    Click(ButtonUnder(View<EnergyPurchaseView>(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<EnergyOffer>(); }, 3.0)) << "the energy offer did not follow";
    Click(ButtonUnder(View<EnergyOffer>(), "CloseButton"), kDt);
    Seconds(1);

    // Spent again the same day: the energy system's own road, not the ultra charge.
    View<Orvyn::Persistence::RewardDataManager>()->SubtractRewardValue("Energy", 150, true, [](bool) {});
    TapCell(4, 3);
    Seconds(1);
    EXPECT_FALSE(Popup(SuperChargeOfferPrefabs::kUltraChargeId)->IsActive()) << "offered twice the same day";
    EXPECT_TRUE(Shown<EnergyOffer>() || Shown<EnergyPurchaseView>()) << "the empty tap took no road";
}

}  // namespace
