// The economy of the shipped game played with a finger: a generator tapped with no energy left
// takes the out-of-energy road (the energy offer first, then the purchase popup), energy bought
// for gems on that popup, the top bar's energy counter and its plus button, and the shop opened
// from the map screen's shop button; every purchase read back from the saved files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/events/sent_events.h"
#include "contracts/neighbours/purchase_services.h"
#include "economy/energy/energy_offer.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/energy_view.h"
#include "economy/energy/game_energy_handler.h"
#include "economy/shop/shop_view.h"
#include "engine/render/render_system.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/late_views.h"
#include "support/shipped_game/quick_adverts.h"

using namespace BoardWalk;
using Lines = std::vector<std::string>;
using Orvyn::CoreGame::Economy::EnergyOffer;
using Orvyn::CoreGame::Economy::EnergyPurchaseView;
using Orvyn::CoreGame::Economy::EnergyView;
using Orvyn::CoreGame::Economy::GameEnergyHandler;
using Orvyn::CoreGame::Economy::ShopView;
using SentEvents::SentStartingWith;

namespace {

class EnergyWalkTest : public BoardWalkTest {
protected:
    // A returning player's board with the food truck, and a purse with the given energy.
    static void SaveBoard(int energy, int gems) {
        const std::string truck = SavedFoodTruck();
        nlohmann::json cells = nlohmann::json::object();
        cells["43"] = {{"itemType", 2}, {"data", truck}};
        SaveLevelAndBoard(2, cells);
        SavePurse({.gems = gems, .energy = energy});
    }

    static long Saved(const char* group, const char* currency) {
        const auto record = ReadGameData("RewardDataManager");
        if (!record || !record->contains("sync")) return -1;
        const auto& sync = (*record)["sync"];
        return sync.contains(group) && (*sync.find(group)).contains(currency) ? sync[group][currency].get<long>() : -1;
    }
    std::size_t Pizzas() const {
        std::size_t count = 0;
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (cell->BaseItem() && cell->BaseItem()->ItemId().ends_with("_Pizza")) ++count;
        return count;
    }
    void Screenshot(const std::string& name) {
        EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("economy") / (name + ".png")));
    }
};

// The first empty tap of a player who has not seen it starts the out-of-energy tutorial: a tap
// on the highlighted energy counter opens the purchase popup with its free pack, whose tap
// grants exactly 100 energy without counting a purchase; the tutorial is saved as done, and the
// next empty tap takes the shortage road instead.
TEST_F(EnergyWalkTest, TheFirstEmptyTapTeachesTheFreeEnergyByTaps) {
    SaveBoard(0, 0);
    BootToTheMap();
    OpenTheBoard();
    TapCell(4, 3);
    TapCell(4, 3);
    auto* tutorials = game->FindOne<Orvyn::CoreGame::TutorialManager>();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(Orvyn::CoreGame::Tutorials::TutorialType::OutOFEnergy); }, 2.0))
        << "the empty tap did not start the out-of-energy tutorial";
    EXPECT_FALSE(Shown<EnergyOffer>()) << "the tutorial comes before the shortage road";
    Seconds(1);
    Screenshot("out_of_energy_tutorial");
    // The purchase popup waits in its slot until the counter's step opens it; the free pack's
    // step is aimed at it as it is made, and its tap below goes through the overlay to it.
    Orvyn::UI::LazyView* slot = ShippedGame::LateViewSlot("EnergyPurchaseView");
    ASSERT_NE(slot, nullptr) << "the energy purchase popup has no slot";
    EXPECT_FALSE(slot->IsBuilt()) << "the start and the tutorial made the purchase popup before its step";

    TapOn(View<EnergyView>(), kDt);
    EXPECT_TRUE(slot->IsBuilt());
    Seconds(1);
    ASSERT_TRUE(Shown<EnergyPurchaseView>()) << "the counter's tap did not open the purchase popup";
    auto* popup = View<EnergyPurchaseView>();
    ASSERT_TRUE(popup->_tutorialFreeButton->gameObject()->activeInHierarchy())
        << "the free pack does not show during the tutorial";
    Screenshot("out_of_energy_free_pack");
    TapOn(popup->_tutorialFreeButton.get(), kDt);
    Seconds(2);
    EXPECT_EQ(Purse("Energy"), 100);
    EXPECT_EQ(View<GameEnergyHandler>()->GemEnergyPurchaseCount(), 0);
    EXPECT_EQ(View<GameEnergyHandler>()->AdWatchedCount(), 0);
    EXPECT_FALSE(Shown<EnergyPurchaseView>());
    EXPECT_FALSE(Shown<EnergyOffer>()) << "the free pack must end the road";
    EXPECT_TRUE(tutorials->IsTutorialCompleted(Orvyn::CoreGame::Tutorials::TutorialType::OutOFEnergy));
    EXPECT_EQ(Saved("EnergySystemEnergy", "Energy"), 100);
    const auto records = ReadGameData(Orvyn::CoreGame::TutorialManager::DataId);
    ASSERT_TRUE(records && records->is_array());
    bool savedDone = false;
    for (const auto& record : *records)
        savedDone = savedDone || (record.value("type", 0) == static_cast<int>(Orvyn::CoreGame::Tutorials::TutorialType::OutOFEnergy) &&
                                  record.value("state", 0) == static_cast<int>(Orvyn::CoreGame::TutorialState::Completed));
    EXPECT_TRUE(savedDone) << "the finished tutorial was not saved: " << records->dump();
}

// With no energy the truck's tap drops nothing and opens the energy offer (the first shortage of
// the run); closing it leads to the purchase popup, whose gem pack buys 100 energy for 10 gems;
// the purchase ends the road (the offer does not come back) and both values are saved. The next
// tap spends the bought energy.
TEST_F(EnergyWalkTest, AnEmptyTapTakesTheShortageRoadAndGemsBuyEnergy) {
    alsoCompleted = {Orvyn::CoreGame::Tutorials::TutorialType::OutOFEnergy};
    SaveBoard(0, 30);
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(View<GameEnergyHandler>(), nullptr);
    ASSERT_TRUE(View<GameEnergyHandler>()->IsInitialized());
    // The offer waits in its slot until the shortage road asks for it; made then, its cards show
    // their packs' rewards as a popup made with the scene did.
    Orvyn::UI::LazyView* slot = ShippedGame::LateViewSlot("EnergyOffer");
    ASSERT_NE(slot, nullptr) << "the energy offer has no slot";
    EXPECT_FALSE(slot->IsBuilt()) << "the start and the board made the energy offer they did not show";

    TapCell(4, 3);
    TapCell(4, 3);
    Seconds(1);
    EXPECT_EQ(Purse("Energy"), 0);
    EXPECT_EQ(Pizzas(), 0u);
    ASSERT_TRUE(Shown<EnergyOffer>()) << "the first shortage of the run does not show the energy offer";
    EXPECT_FALSE(Shown<EnergyPurchaseView>());
    for (const auto& card : View<EnergyOffer>()->_energyOfferCards) {
        const auto rewards = card->Rewards();
        ASSERT_FALSE(rewards.empty());
        EXPECT_EQ(card->rewardItemViews[0]->_rewardText->text(), "x" + std::to_string(rewards[0].quantity));
    }
    EXPECT_EQ(SentStartingWith("design Out_of_Energy"), (Lines{"design Out_of_Energy_Displayed:DecoyOffer"}));
    Screenshot("energy_offer");

    Click(ButtonUnder(View<EnergyOffer>(), "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(Shown<EnergyOffer>());
    ASSERT_TRUE(Shown<EnergyPurchaseView>()) << "closing the offer does not lead to the purchase popup";
    auto* popup = View<EnergyPurchaseView>();
    EXPECT_EQ(popup->_gemsButtonText->text(), "10");
    EXPECT_EQ(popup->_energyByGemText->text(), "100");
    EXPECT_EQ(SentStartingWith("design Out_of_Energy"),
              (Lines{"design Out_of_Energy_Displayed:DecoyOffer", "design Out_of_Energy_Displayed:Default"}));
    Screenshot("energy_purchase");

    Click(ButtonUnder(popup, "GemsButton"), kDt);
    Seconds(2);
    EXPECT_FALSE(Shown<EnergyPurchaseView>());
    EXPECT_FALSE(Shown<EnergyOffer>()) << "a purchase must end the road";
    EXPECT_EQ(Purse("Energy"), 100);
    EXPECT_EQ(Purse("Gem"), 20);
    EXPECT_EQ(Saved("EnergySystemEnergy", "Energy"), 100);
    EXPECT_EQ(Saved("Currency", "Gem"), 20);
    EXPECT_EQ(View<GameEnergyHandler>()->GemEnergyPurchaseCount(), 1);
    EXPECT_EQ(View<EnergyView>()->energyCountText->text(), "100");
    EXPECT_EQ(SentStartingWith("kv Out_Of_Energy"), (Lines{"kv Out_Of_Energy_Gem_ButtonClick(Gem=10)"}));

    TapCell(4, 3);
    Seconds(1);
    EXPECT_EQ(Purse("Energy"), 99);
    EXPECT_EQ(Pizzas(), 1u);
}

// The second shortage of a run shows the purchase popup first; closing it without buying shows
// the energy offer after it.
TEST_F(EnergyWalkTest, ALaterShortageShowsThePurchasePopupFirstAndTheOfferAfter) {
    alsoCompleted = {Orvyn::CoreGame::Tutorials::TutorialType::OutOFEnergy};
    SaveBoard(0, 0);
    BootToTheMap();
    OpenTheBoard();
    TapCell(4, 3);
    TapCell(4, 3);
    Seconds(1);
    ASSERT_TRUE(Shown<EnergyOffer>());
    Click(ButtonUnder(View<EnergyOffer>(), "CloseButton"), kDt);
    Seconds(1);
    ASSERT_TRUE(Shown<EnergyPurchaseView>());
    Click(ButtonUnder(View<EnergyPurchaseView>(), "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(Shown<EnergyPurchaseView>());
    EXPECT_FALSE(Shown<EnergyOffer>()) << "the first road ends with the purchase popup";

    TapCell(4, 3);
    Seconds(1);
    ASSERT_TRUE(Shown<EnergyPurchaseView>()) << "the second shortage does not open the purchase popup first";
    EXPECT_FALSE(Shown<EnergyOffer>());
    Click(ButtonUnder(View<EnergyPurchaseView>(), "CloseButton"), kDt);
    Seconds(1);
    EXPECT_TRUE(Shown<EnergyOffer>()) << "closing the popup without buying does not show the offer";
    EXPECT_EQ(SentStartingWith("design Out_of_Energy"),
              (Lines{"design Out_of_Energy_Displayed:DecoyOffer", "design Out_of_Energy_Displayed:Default",
                     "design Out_of_Energy_Displayed:Default", "design Out_of_Energy_Displayed:DecoyOffer"}));
}

// Too few gems on the purchase popup: the shop opens on its gem packs over the popup, which
// stays; the shop's opening and the gem shortage are reported, and nothing is bought.
TEST_F(EnergyWalkTest, TooFewGemsForEnergyOpenTheShopOnItsGems) {
    alsoCompleted = {Orvyn::CoreGame::Tutorials::TutorialType::OutOFEnergy};
    SaveBoard(40, 5);
    BootToTheMap();
    OpenTheBoard();
    Click(ButtonUnder(View<EnergyView>(), "EnergyView"), kDt);
    Seconds(1);
    ASSERT_TRUE(Shown<EnergyPurchaseView>());
    Click(ButtonUnder(View<EnergyPurchaseView>(), "GemsButton"), kDt);
    Seconds(2);
    ASSERT_TRUE(Shown<ShopView>()) << "too few gems did not open the shop";
    EXPECT_TRUE(Shown<EnergyPurchaseView>()) << "the purchase popup must stay under the shop";
    EXPECT_EQ(View<ShopView>()->ShopOpenLocation, "EnergyPurchase");
    EXPECT_EQ(Purse("Gem"), 5);
    EXPECT_EQ(Purse("Energy"), 40);
    EXPECT_EQ(SentStartingWith("kv Shop_Open"), (Lines{"kv Shop_Open(Location=EnergyPurchase)"}));
    EXPECT_EQ(SentStartingWith("design Out_of_Gem"), (Lines{"design Out_of_Gem_Displayed:Shop"}));
    EXPECT_TRUE(SentStartingWith("kv Out_Of_Energy").empty());
}

// With an advert to watch, the purchase popup's advert pack grants its energy once the advert
// has run to its end; the completed advert is reported.
TEST_F(EnergyWalkTest, AWatchedAdvertBuysEnergyAndIsReported) {
    alsoCompleted = {Orvyn::CoreGame::Tutorials::TutorialType::OutOFEnergy};
    SaveBoard(40, 0);
    auto options = Options();
    // The shipped game's adverts, through the SDK's stand-in.
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk = QuickAdverts::Install();
    Boot(options);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    QuickAdverts::Seconds(*sdk, 2, kDt);
    OpenTheBoard();
    Click(ButtonUnder(View<EnergyView>(), "EnergyView"), kDt);
    Seconds(1);
    auto* popup = View<EnergyPurchaseView>();
    ASSERT_TRUE(Shown<EnergyPurchaseView>());
    ASSERT_TRUE(popup->_adPurchaseGO->activeInHierarchy()) << "the advert pack does not show with an advert to watch";
    const long energy = Purse("Energy");
    const std::string pack = popup->_energyByAdsText->text();
    Click(ButtonUnder(popup, "AdButton"), kDt);
    QuickAdverts::Seconds(*sdk, 2, kDt);
    EXPECT_FALSE(Shown<EnergyPurchaseView>());
    EXPECT_EQ(Purse("Energy"), energy + std::stol(pack));
    EXPECT_EQ(Saved("EnergySystemEnergy", "Energy"), energy + std::stol(pack));
    EXPECT_EQ(View<GameEnergyHandler>()->AdWatchedCount(), 1);
    EXPECT_EQ(SentStartingWith("kv Out_Of_Energy"), (Lines{"kv Out_Of_Energy_Ad_ButtonClick()"}));
    EXPECT_EQ(SentStartingWith("design Out_Of_Energy"), (Lines{"design Out_Of_Energy_Ad_ButtonClick"}));
}

// The top bar counts the stored energy with the refill countdown under it; its plus button
// opens the purchase popup, and the map screen's shop button opens the shop at its top with the
// coin and gem packs and the sections the player's level has opened.
TEST_F(EnergyWalkTest, TheEnergyCounterAndTheShopOpenFromTheirButtons) {
    SaveBoard(40, 30);
    BootToTheMap();
    auto* counter = View<EnergyView>();
    ASSERT_NE(counter, nullptr) << "the top bar has no energy counter";
    EXPECT_EQ(counter->energyCountText->text(), "40");
    EXPECT_TRUE(counter->timerBG->activeInHierarchy()) << "below the cap the countdown does not show";
    // "mm : ss" of the time to the next unit, counted from the start.
    const auto left = [&] {
        const std::string text = counter->timerText->text();
        return text.size() == 7 ? std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(5, 2)) : -1;
    };
    const int before = left();
    EXPECT_GT(before, 100);
    EXPECT_LE(before, 120);
    Seconds(2);
    EXPECT_EQ(left(), before - 2);
    EXPECT_EQ(counter->energyCountText->text(), "40");

    Click(ButtonUnder(counter, "EnergyView"), kDt);
    Seconds(1);
    ASSERT_TRUE(Shown<EnergyPurchaseView>()) << "the plus button does not open the purchase popup";
    Click(ButtonUnder(View<EnergyPurchaseView>(), "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(Shown<EnergyPurchaseView>());
    EXPECT_FALSE(Shown<EnergyOffer>()) << "off the board the plus button attaches no offer";

    Click(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
    Seconds(1);
    ASSERT_TRUE(Shown<ShopView>()) << "the shop button does not open the shop";
    auto* shop = View<ShopView>();
    EXPECT_EQ(shop->ShopOpenLocation, Orvyn::CoreGame::BottomBarView::kShopLocation);
    EXPECT_EQ(SentStartingWith("kv Shop_Open"),
              (Lines{std::string("kv Shop_Open(Location=") + Orvyn::CoreGame::BottomBarView::kShopLocation + ")"}));
    EXPECT_TRUE(shop->_coinSection->gameObject()->activeInHierarchy());
    EXPECT_TRUE(shop->_gemSection->gameObject()->activeInHierarchy());
    EXPECT_FALSE(shop->_dailyDealSection->gameObject()->activeInHierarchy()) << "level 2 has not opened the daily deals";
    Screenshot("shop");
    Click(ButtonUnder(shop, "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(Shown<ShopView>());
}

}  // namespace
