// The economy's own screens in the shipped game, met as a player meets them: the energy
// multiplier's introduction, which the board opens once at its unlock level, the home screen's
// offer list with its more-offers button, and the shop's package section with the packages the
// content has unlocked. Each is drawn for a look by eye under "screenshots/economy".

#include <gtest/gtest.h>

#include <string>

#include "economy/energy/energy_offer.h"
#include "economy/energy/source_energy_multiplier_data.h"
#include "economy/energy/source_energy_multiplier_event_handler.h"
#include "economy/energy/source_energy_multiplier_view.h"
#include "economy/packages/package_view.h"
#include "economy/shop/shop_view.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameflow/home/home_view.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/late_views.h"

using namespace BoardWalk;
using Orvyn::CoreGame::Economy::Offers;
using Orvyn::CoreGame::Economy::PackageView;
using Orvyn::CoreGame::Economy::ShopView;
using Orvyn::CoreGame::Economy::SourceEnergyMultiplierDataManager;
using Orvyn::CoreGame::Economy::SourceEnergyMultiplierView;

namespace {

class EconomyViewsWalkTest : public BoardWalkTest {
protected:
    // A player at the level with a food truck on the board and a purse.
    static void SavePlayer(int level, int energy) {
        const std::string truck = SavedFoodTruck();
        nlohmann::json cells = nlohmann::json::object();
        cells["43"] = {{"itemType", 2}, {"data", truck}};
        SaveLevelAndBoard(level, cells);
        SavePurse({.coins = 1000, .gems = 30, .energy = energy});
    }
    void Screenshot(const std::string& name) {
        EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("economy") / (name + ".png")));
    }
    // The multiplier the popup's shown face names ("x2"), or "" when no face shows.
    static std::string ShownFace(const SourceEnergyMultiplierView& popup) {
        for (const auto& state : popup._stateObjects)
            if (state && state->_stateObject && state->_stateObject->activeInHierarchy())
                return state->_stateObject->name();
        return "";
    }
    static std::optional<nlohmann::json> SavedMultiplier() {
        return ReadGameData(SourceEnergyMultiplierDataManager::DataId);
    }
};

}  // namespace

// At the unlock level the board's start opens the introduction by itself, showing the 1x face;
// its switch moves to the next multiplier the energy pays for (2x, saved with the introduction
// marked as shown); its close button puts it away, and after a restart the board opens without
// it.
TEST_F(EconomyViewsWalkTest, TheMultiplierIntroductionOpensOnceAndItsSwitchSelects) {
    multiplierIntroSeen = false;
    SavePlayer(3, 100);
    BootToTheMap();
    EXPECT_FALSE(Shown<SourceEnergyMultiplierView>()) << "the introduction belongs to the board";
    OpenTheBoard();
    ASSERT_TRUE(StepUntil([&] { return Shown<SourceEnergyMultiplierView>(); }, 3.0))
        << "the board's start did not open the multiplier's introduction";
    Seconds(1);
    auto* popup = View<SourceEnergyMultiplierView>();
    EXPECT_EQ(ShownFace(*popup), "x1");
    Screenshot("multiplier_intro");
    ASSERT_TRUE(SavedMultiplier().has_value());
    EXPECT_EQ((*SavedMultiplier())["isIntroShown"], true);

    Click(ButtonUnder(popup, "SwitchButton"), kDt);
    Seconds(0.5);
    EXPECT_EQ(ShownFace(*popup), "x2");
    EXPECT_EQ((*SavedMultiplier())["selectedMultiplierType"], 2);
    Engine::Text* description = nullptr;
    for (Engine::Text* text : popup->GetComponentsInChildren<Engine::Text>(false))
        if (text->gameObject()->name() == "Description") description = text;
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->text(), "Generators will now cost 2 Energy and will produce +1 level items");
    Screenshot("multiplier_intro_2x");

    Click(ButtonUnder(popup, "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(Shown<SourceEnergyMultiplierView>());
    // The board's button shows the same selection.
    EXPECT_TRUE(Drawn("EnergyMultiplierButton"));

    LeaveTheBoard();
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    OpenTheBoard();
    Seconds(2);
    EXPECT_FALSE(Shown<SourceEnergyMultiplierView>()) << "the introduction opened a second time";
    EXPECT_EQ(View<Orvyn::CoreGame::Economy::SourceEnergyMultiplierEventHandler>()->CurrentMultiplier(), 2);
}

// Below the unlock level the board opens without the introduction.
TEST_F(EconomyViewsWalkTest, BelowItsLevelTheMultiplierIntroductionStaysClosed) {
    multiplierIntroSeen = false;
    SavePlayer(2, 100);
    BootToTheMap();
    OpenTheBoard();
    Seconds(2);
    EXPECT_FALSE(Shown<SourceEnergyMultiplierView>());
    EXPECT_FALSE(SavedMultiplier().has_value() && (*SavedMultiplier())["isIntroShown"] == true);
}

// The home screen's offers button opens the list with its first two offers and the more-offers
// button; the button reveals the other two and hides; closed and opened again, the list keeps
// the third offer, hides the fourth and shows the button again.
TEST_F(EconomyViewsWalkTest, TheOfferListShowsTwoOffersAndRevealsTheRest) {
    SavePlayer(2, 50);
    BootToTheMap();
    auto* home = View<Orvyn::CoreGame::HomeView>();
    ASSERT_NE(home, nullptr);
    // The list waits in its slot until the button's tap, its set-up row handed to the slot; made
    // then, it shows the rewards the row set on one made with the scene.
    Orvyn::UI::LazyView* slot = ShippedGame::LateViewSlot("Offers");
    ASSERT_NE(slot, nullptr) << "the offer list has no slot";
    EXPECT_FALSE(slot->IsBuilt()) << "the start made the offer list it did not show";
    Click(ButtonUnder(home, "OffersButton"), kDt);
    EXPECT_TRUE(slot->IsBuilt()) << "the button's tap made no offer list";
    Seconds(0.5);
    ASSERT_TRUE(Shown<Offers>()) << "the offers button does not open the offer list";
    auto* offers = View<Offers>();
    ASSERT_EQ(offers->offerList.size(), 4u);
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const auto& offer : offers->offerList) flags.push_back(offer->gameObject()->activeInHierarchy());
        return flags;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(offers->moreOffersButton->activeInHierarchy());
    // The first offer's first reward tile shows the pack's first reward.
    const auto& first = offers->offerList[0]->rewardItemViews[0];
    EXPECT_EQ(first->_rewardText->text(), "x800");
    Screenshot("offers");

    Click(ButtonUnder(offers, "MoreOffersButton"), kDt);
    Seconds(0.5);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(offers->moreOffersButton->activeInHierarchy());
    Screenshot("offers_all");

    Click(ButtonUnder(offers, "CloseButton"), kDt);
    Seconds(0.5);
    EXPECT_FALSE(Shown<Offers>());
    Click(ButtonUnder(home, "OffersButton"), kDt);
    Seconds(0.5);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(offers->moreOffersButton->activeInHierarchy());
}

// From level 3 the shop's package section shows the packages whose generators the content has
// granted by the player's level: the supply box and the honey pack, each with its day's stock.
TEST_F(EconomyViewsWalkTest, TheShopsPackageSectionShowsTheUnlockedPackages) {
    SavePlayer(3, 50);
    BootToTheMap();
    Click(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
    Seconds(1);
    ASSERT_TRUE(Shown<ShopView>());
    auto* shop = View<ShopView>();
    PackageView* packages = shop->_packageView.get();
    ASSERT_NE(packages, nullptr);
    ASSERT_TRUE(packages->gameObject()->activeInHierarchy()) << "level 3 opens the package section";
    std::vector<std::string> ids;
    for (const auto& item : packages->_packageItemViews)
        if (item->gameObject()->activeInHierarchy()) ids.push_back(item->Data().packageId.stringId);
    EXPECT_EQ(ids, (std::vector<std::string>{"1_FruitSupplyBox", "1_HoneyPack"}));
    EXPECT_EQ(packages->_packageItemViews[0]->_remainStockText->text(), "2 left");
    shop->_scrollRectEnsureVisible->CenterOnItemWithoutAnimation(
        static_cast<Engine::RectTransform*>(packages->transform()));
    Seconds(0.3);
    Screenshot("packages");
}
