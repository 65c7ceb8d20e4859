// The diamond dash in the shipped game, by taps on what is drawn: a returning player of level 8
// with 5 gems opens the energy purchase popup from the energy counter on the board and taps its
// gem pack, which costs more gems than the purse holds; the diamond dash shows its two packs
// with the store's prices, and a pack bought through the store stand-in fills the gem counter
// and closes it. The next shortage the same day opens the shop's gems instead.

#include <gtest/gtest.h>

#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/energy_view.h"
#include "economy/shop/shop_view.h"
#include "engine/render/render_system.h"
#include "features/diamond_dash_offer/diamond_dash_offer_view.h"
#include "gameflow/home/currency_view.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;

namespace {

using Orvyn::CoreGame::CurrencyView;
using Orvyn::CoreGame::Economy::EnergyPurchaseView;
using Orvyn::CoreGame::Economy::EnergyView;
using Orvyn::CoreGame::Economy::ShopView;
using Orvyn::Events::IAPOffer::DiamondDashOffer::DiamondDashOfferView;

class DiamondDashOfferWalkTest : public BoardWalkTest {
protected:
    CurrencyView* GemCounter() const {
        for (const Engine::Ref<CurrencyView>& view : game->FindAll<CurrencyView>())
            if (view && view->ShownRewardId() == "Gem") return view.get();
        return nullptr;
    }
    void TapTheEnergyPopupsGemPack() {
        Click(ButtonUnder(View<EnergyView>(), "EnergyView"), kDt);
        Seconds(1);
        ASSERT_TRUE(Shown<EnergyPurchaseView>()) << "the energy counter did not open the purchase popup";
        Click(ButtonUnder(View<EnergyPurchaseView>(), "GemsButton"), kDt);
        Seconds(1);
    }
};

TEST_F(DiamondDashOfferWalkTest, AGemShortageShowsTheDiamondDashAndABoughtPackFillsTheGemsAndClosesIt) {
    alsoCompleted = {Orvyn::CoreGame::Tutorials::TutorialType::OutOFEnergy};
    SaveLevelAndBoard(8, nlohmann::json::object());
    SavePurse({.coins = 500, .gems = 5, .energy = 40});
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(TapTheEnergyPopupsGemPack());
    ASSERT_TRUE(Shown<DiamondDashOfferView>()) << "the gem shortage did not show the diamond dash";
    EXPECT_FALSE(Shown<ShopView>());
    auto* view = View<DiamondDashOfferView>();
    EXPECT_EQ(view->_packOneGemText->text(), "150");
    EXPECT_EQ(view->_packTwoGemText->text(), "450");
    EXPECT_EQ(view->_packTwoBenefitPercentageText->text(), "20%");
    EXPECT_EQ(view->_packOnePurchaseButton->_iapPriceText->text(), "$1.99");
    EXPECT_EQ(view->_packTwoPurchaseButton->_iapPriceText->text(), "$4.99");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "diamond_dash_offer.png"));

    TapOn(view->_packOnePurchaseButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Purse("Gem") == 155; }, 5.0)) << "the pack granted no gems";
    ASSERT_TRUE(StepUntil([&] { return !Shown<DiamondDashOfferView>(); }, 3.0)) << "the popup stays after the purchase";
    ASSERT_NE(GemCounter(), nullptr);
    EXPECT_TRUE(StepUntil([&] { return GemCounter()->_amountText->text() == "155"; }, 3.0))
        << "the gem counter did not fill";
    Seconds(1);

    // A second shortage the same day: the shop's gems.
    if (Shown<EnergyPurchaseView>()) Click(ButtonUnder(View<EnergyPurchaseView>(), "CloseButton"), kDt);
    Seconds(1);
    View<Orvyn::Persistence::RewardDataManager>()->SubtractRewardValue("Gem", 150, true, [](bool) {});
    ASSERT_NO_FATAL_FAILURE(TapTheEnergyPopupsGemPack());
    EXPECT_FALSE(Shown<DiamondDashOfferView>()) << "shown twice the same day";
    EXPECT_TRUE(Shown<ShopView>()) << "the second shortage did not open the shop";
}

}  // namespace
