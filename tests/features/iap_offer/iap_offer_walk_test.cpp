// The in-app offer in the shipped game, by taps on what is drawn: a player of level 9 plays the
// level to 10, the offer's level, and back on the map its popup opens by itself with the icon
// in the left column beside the other features' buttons; the paid pack is bought through the
// store's sheet, which unlocks the free pack; its claim pays, the popup closes and the icon
// goes. The record holds the purchase and the claim, and a restart reads it back: the offer
// bought within its window stays away.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/render/render_system.h"
#include "features/ad_pass/views/ad_pass_button.h"
#include "features/bonus_bank/bonus_bank_button.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "features/iap_offer/iap_offer_manager.h"
#include "features/iap_offer/iap_offer_runtime_handler.h"
#include "features/iap_offer/views/iap_offer_free_pack_view.h"
#include "features/iap_offer/views/iap_offer_icon.h"
#include "features/iap_offer/views/iap_offer_view.h"
#include "features/star_pass/star_pass_meta_button.h"
#include "meta/areas/area_data_manager.h"
#include "meta/tasks/task_manager.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/level_loop.h"
#include "support/shipped_game/scene_taps.h"
#include "support/shipped_game/store_sheet.h"
#include "ui/xp/reputation_popup.h"

using namespace LevelLoop;

namespace {

using Orvyn::Feature::IAPOffer::IAPOfferDataManager;
using Orvyn::Feature::IAPOffer::IAPOfferIcon;
using Orvyn::Feature::IAPOffer::IAPOfferManager;
using Orvyn::Feature::IAPOffer::IAPOfferView;

// The shipped offer of level 10: one paid pack ("mz.offer.levelup", $1.99: 100 gems and 50
// energy) and one free pack of 1000 coins, one full purchase a window.
constexpr const char* kOfferId = "LevelUpOffer";
constexpr const char* kProduct = "mz.offer.levelup";
// The shipped offer of area A2: two paid packs ($0.99: 60 gems and 500 coins; $1.99: 150 gems
// and 100 energy), no free pack, a strike-through price of the first pack's doubled.
constexpr const char* kAreaOfferId = "NewAreaOffer";

class IAPOfferWalkTest : public LevelLoopTest {
protected:
    IAPOfferManager* Offers() const { return game->FindOne<IAPOfferManager>(); }
    IAPOfferView* Popup(const char* offerId = kOfferId) const {
        auto* offers = Offers();
        return offers ? dynamic_cast<IAPOfferView*>(offers->TryGetOfferView(offerId)) : nullptr;
    }
    IAPOfferIcon* Icon(const char* offerId = kOfferId) const {
        auto* offers = Offers();
        return offers ? dynamic_cast<IAPOfferIcon*>(offers->TryGetOfferIcon(offerId)) : nullptr;
    }
    static bool Open(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
    static bool Open(const Engine::Component* view) { return view && Open(view->gameObject()); }
    static nlohmann::json Progress(const char* offerId = kOfferId) {
        const auto record = ReadGameData(IAPOfferDataManager::kDataId);
        if (!record) return {};
        for (const auto& entry : (*record)["offerProgress"])
            if (entry["offerId"] == offerId) return entry;
        return {};
    }
    static nlohmann::json Owed() {
        const auto record = ReadGameData(IAPOfferDataManager::kDataId);
        return record ? (*record)["unclaimedOfferRewards"] : nlohmann::json{};
    }

    // What the level's claim and the map's start open before the offer, closed or collected
    // as a player who wants none of it would.
    void CloseWhatCoversTheOffer() {
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
        ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
        if (auto* levelUp = game->FindOne<Orvyn::UI::ReputationPopup>(); Open(levelUp)) {
            for (int guard = 0; guard < 10 && levelUp->_collectButton->IsInteractable(); ++guard) {
                Click(levelUp->_collectButton.get(), kDt);
                Seconds(1);
            }
            if (!StepUntil([&] { return !Open(levelUp); }, 3.0)) Click(ButtonUnder(levelUp, "CloseButton"), kDt);
            ASSERT_TRUE(StepUntil([&] { return !Open(levelUp); }, 5.0)) << "the level-up popup did not close";
            Seconds(1);
        }
    }
    // The level played on the board by taps and claimed; the map again.
    void PlayTheLevel() {
        ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
        ASSERT_NO_FATAL_FAILURE(PutTheOrderedItemsOnTheBoard());
        ASSERT_NO_FATAL_FAILURE(ServeTheLevelsOrders());
        ASSERT_NO_FATAL_FAILURE(ClaimTheLevel());
        ASSERT_NO_FATAL_FAILURE(CloseWhatCoversTheOffer());
        ASSERT_NO_FATAL_FAILURE(LeaveTheBoard());
    }
    // A player at level 5 who has just completed area A1 and come to A2, where the area offer
    // opens by itself.
    void SaveAPlayerJustInAreaA2() {
        WriteGameData(Orvyn::MetaGame::TaskSystem::TaskManager::kId,
                      R"({"areaid":"A2","runningTasks":[{"taskId":"T1","taskState":0}],"completedTaskCount":0,)"
                      R"("lastRewardClaimedPercentage":0})");
        WriteGameData(Orvyn::MetaGame::AreaDataManager::kDataId,
                      R"({"currentAreaId":"A2","currentAreaPlayerData":{},"completedAreaDataDict":{"A1":{}}})");
        SaveLevel(5);
    }
    void RestartToTheMap() {
        Restart();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(3);
    }
    // Each of the left column's shown buttons takes the taps at its own centre.
    void ExpectTheLeftColumnTakesTaps() {
        const std::pair<const char*, Engine::Component*> column[] = {
            {"the star pass's", game->FindOne<Orvyn::Feature::StarPass::StarPassMetaButton>()},
            {"the advert pass's", game->FindOne<Orvyn::Feature::AdPass::AdPassButton>()},
            {"the vault's", game->FindOne<Orvyn::BonusBankButton>()},
            {"the offer's", Icon()}};
        int shown = 0;
        for (const auto& [name, button] : column) {
            const auto buttons =
                button ? button->GetComponentsInChildren<Engine::Button>(false) : std::vector<Engine::Button*>{};
            if (buttons.empty()) continue;
            ++shown;
            const std::optional<Engine::Vector2> centre = TapPointOf(buttons.front()->gameObject());
            ASSERT_TRUE(centre.has_value()) << name;
            EXPECT_EQ(HitAt(*centre).clickHandler, buttons.front()->gameObject())
                << name << " button is covered by " << PathOf(HitAt(*centre).top);
        }
        EXPECT_GE(shown, 3) << "the left column shows too few buttons to check";
    }
};

TEST_F(IAPOfferWalkTest, ReachingTheLevelOpensTheOfferWhosePurchaseAndClaimAreSavedAndReadBack) {
    SaveBoardAtLevel(9);
    SavePurse({.coins = 500, .gems = 20, .energy = 100});
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NE(Offers(), nullptr);
    ASSERT_NE(Icon(), nullptr) << "the offer of level 10 was not loaded at level 9";
    EXPECT_FALSE(Open(Icon())) << "the offer's icon shows before its level";
    EXPECT_FALSE(Open(Popup()));

    ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 10);
    ASSERT_TRUE(StepUntil([&] { return Open(Popup()); }, 5.0)) << "the offer did not open by itself at its level";
    // The time left is the window's from the popup's first frame, before the timer's first tick.
    ASSERT_NE(Offers()->RuntimeHandler(), nullptr);
    EXPECT_EQ(Popup()->_timerText->text(), Orvyn::Feature::IAPOffer::IAPOfferRuntimeHandler::GetFormattedTime(
                                               Offers()->RuntimeHandler()->GetRemainingSeconds(kOfferId)));
    EXPECT_NE(Popup()->_timerText->text(), "00:00");
    Seconds(1);
    EXPECT_TRUE(Open(Icon()));
    EXPECT_EQ(Popup()->_offerNameText->text(), "Level 10 Offer");
    auto& paid = *Popup()->_purchasePackViews[0];
    auto& free = *Popup()->_freePackViews[0];
    EXPECT_EQ(paid._purchaseButton->PackageId(), kProduct);
    EXPECT_EQ(paid._purchaseButton->_iapPriceText->text(), "$1.99");
    EXPECT_TRUE(Open(free._lockedOverlay.get())) << "the free pack is not locked before the purchase";
    EXPECT_EQ(Popup()->_timerText->text(), "48:00:00") << "the popup shows no time left";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "iap_offer_locked.png"));

    // Closed and opened again from its icon, which takes its taps beside the other buttons.
    Click(ButtonUnder(Popup(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(Popup()); }, 3.0)) << "the close button did not close the offer";
    Seconds(1);
    ASSERT_TRUE(Open(Icon()));
    EXPECT_FALSE(Icon()->_timerText->text().empty());
    ASSERT_NO_FATAL_FAILURE(ExpectTheLeftColumnTakesTaps());
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "iap_offer_icon.png"));
    Click(Icon()->_button->GetComponent<Engine::Button>(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Open(Popup()); }, 3.0)) << "the icon's tap opened no offer";
    Seconds(1);

    // Bought on the store's sheet: the pack pays, and its rewards are saved with the free pack's
    // owed beside them.
    auto store = StoreSheet::AskOnTheStoresSheet();
    ASSERT_TRUE(store);
    const long gems = StoredValue("Gem");
    const long energy = StoredValue("Energy");
    Engine::LogCapture log;
    Platform::StoreConfirmationSheet* sheet = StoreSheet::TapThePrice(*store, paid._purchaseButton->_button.get(), kDt);
    ASSERT_NE(sheet, nullptr) << "the store's sheet did not come up";
    EXPECT_EQ(sheet->priceText->text(), "$1.99");
    Click(sheet->buyButton, kDt);
    ASSERT_TRUE(StepUntil([&] { return StoredValue("Gem") == gems + 100; }, 5.0)) << "the purchase paid no gems";
    EXPECT_EQ(StoredValue("Energy"), energy + 50);
    EXPECT_FALSE(log.Contains("BusinessEvent mapping missing")) << "the purchase's business event has no row";
    EXPECT_EQ(Progress()["purchasedPackIds"], nlohmann::json::array({"LevelUpOffer_Paid"}));
    EXPECT_EQ(Owed().size(), 1u) << "the free pack is not owed with the purchase";
    EXPECT_FALSE(Open(ButtonUnder(Popup(), "CloseButton"))) << "the offer can be closed with its free pack waiting";
    ASSERT_TRUE(StepUntil([&] { return free.IsInteractable() && !Open(free._lockedOverlay.get()); }, 3.0))
        << "the free pack did not unlock";
    Seconds(0.5);
    // The purchase closed the window (one full purchase a window): only the claim is left, which
    // does not run out, so the popup shows no time rather than a window run down to nothing.
    EXPECT_FALSE(Open(Popup()->_timerRow.get())) << "the bought offer shows " << Popup()->_timerText->text();
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "iap_offer_unlocked.png"));

    // The free pack's claim pays, the popup closes and the icon goes.
    const long coins = StoredValue("Coin");
    Click(free._claimButton.get(), kDt);
    EXPECT_EQ(StoredValue("Coin"), coins + 1000) << "the claim did not pay at once";
    EXPECT_TRUE(Owed().empty()) << "the claimed pack stays owed";
    ASSERT_TRUE(StepUntil([&] { return !Open(Popup()); }, 3.0)) << "the claimed offer's popup stays";
    Seconds(1);
    EXPECT_FALSE(Open(Icon())) << "the claimed offer's icon stays";
    EXPECT_EQ(Progress()["purchaseLimitGlobal"], 1);

    // The restart reads the record back: the offer bought in its window does not come back.
    ASSERT_NO_FATAL_FAILURE(RestartToTheMap());
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(CloseWhatCoversTheOffer());
    ASSERT_NE(Offers(), nullptr);
    EXPECT_EQ(Offers()->GetOfferProgress(kOfferId).purchaseLimitGlobal, 1);
    EXPECT_TRUE(Offers()->IsDurationPurchaseLimitReached(kOfferId));
    EXPECT_FALSE(Open(Popup())) << "the bought offer opened again";
    EXPECT_FALSE(Open(Icon())) << "the bought offer's icon is back";
    EXPECT_EQ(StoredValue("Coin"), coins + 1000);
}

}  // namespace

namespace {

// A player who has come to area A2 (the offer opens by itself when an area is completed) finds
// its icon in the left column; its tap opens the offer, with the store's prices on its two packs
// and the first one's price doubled and struck through above it. The offer has no free
// pack, so once both packs are bought nothing is left to claim: the popup closes by itself and
// the icon goes, rather than standing without a close button.
TEST_F(IAPOfferWalkTest, TheAreaOfferWithoutAFreePackClosesOnceBothPacksAreBought) {
    SaveAPlayerJustInAreaA2();
    SavePurse({.coins = 500, .gems = 20, .energy = 100});
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(CloseWhatCoversTheOffer());
    ASSERT_TRUE(Open(Icon(kAreaOfferId))) << "no icon of the area's offer";
    Click(Icon(kAreaOfferId)->_button->GetComponent<Engine::Button>(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Open(Popup(kAreaOfferId)); }, 3.0)) << "the icon's tap opened no offer";
    Seconds(1);
    IAPOfferView* popup = Popup(kAreaOfferId);
    EXPECT_EQ(popup->_offerNameText->text(), "Area 2 Offer");
    EXPECT_EQ(popup->_purchasePackViews[0]->_purchaseButton->_iapPriceText->text(), "$0.99");
    EXPECT_EQ(popup->_purchasePackViews[1]->_purchaseButton->_iapPriceText->text(), "$1.99");
    EXPECT_FALSE(Open(popup->_purchasePackViews[2].get()));
    ASSERT_TRUE(Open(popup->_fakePriceText.get())) << "no strike-through price on the discounted offer";
    EXPECT_EQ(popup->_fakePriceText->text(), "$1.98");
    EXPECT_FALSE(Open(popup->_freePacksSection.get()));
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "iap_offer_area.png"));

    const long gems = StoredValue("Gem");
    TapOn(popup->_purchasePackViews[0]->_purchaseButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return StoredValue("Gem") == gems + 60; }, 5.0)) << "the first pack paid nothing";
    Seconds(1);
    EXPECT_TRUE(Open(popup)) << "half the offer bought closed it";
    EXPECT_TRUE(Open(ButtonUnder(popup, "CloseButton")));
    // The bought pack reads as bought: no price of it is left, struck through or not.
    EXPECT_TRUE(Open(popup->_purchasePackViews[0]->transform()->Find("Purchased")->gameObject()));
    EXPECT_FALSE(Open(popup->_fakePriceText.get())) << "the bought pack keeps its strike-through price";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "iap_offer_area_half.png"));
    TapOn(popup->_purchasePackViews[1]->_purchaseButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return StoredValue("Gem") == gems + 210; }, 5.0)) << "the second pack paid nothing";
    EXPECT_TRUE(StepUntil([&] { return !Open(popup); }, 3.0)) << "the bought offer's popup stays without a way out";
    EXPECT_FALSE(Open(Icon(kAreaOfferId)));
    EXPECT_EQ(Progress(kAreaOfferId)["purchaseLimitGlobal"], 1);
    EXPECT_TRUE(Progress(kAreaOfferId)["purchasedPackIds"].empty()) << "the bought offer's cycle was not cleared";
}

}  // namespace

namespace {

// The area offer's popup waits in its slot until its icon's tap makes it: by then the window's
// timer has ticked for seconds that a popup made late never heard, and the popup shows the time
// left, its title and its store prices as one made with the start would.
TEST_F(IAPOfferWalkTest, TheOffersPopupMadeAtItsIconsTapShowsTheWindowsTimeLeftAndPrices) {
    SaveAPlayerJustInAreaA2();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(CloseWhatCoversTheOffer());
    Seconds(3);
    ASSERT_NE(Offers(), nullptr);
    ASSERT_TRUE(Open(Icon(kAreaOfferId))) << "no icon of the area's offer";
    EXPECT_FALSE(Offers()->IsOfferViewMade(kAreaOfferId)) << "the start made the popup it did not open";
    EXPECT_FALSE(Offers()->IsOfferViewMade(kOfferId)) << "the start made the level offer's popup";

    SceneTaps::TapOn(Icon(kAreaOfferId)->_button.get(), kDt);
    ASSERT_TRUE(Offers()->IsOfferViewMade(kAreaOfferId)) << "the icon's tap made no popup";
    IAPOfferView* popup = Popup(kAreaOfferId);
    ASSERT_TRUE(StepUntil([&] { return Open(popup); }, 3.0)) << "the icon's tap opened no offer";
    EXPECT_EQ(popup->_timerText->text(), Icon(kAreaOfferId)->_timerText->text())
        << "the popup made late shows another time left than its icon";
    EXPECT_EQ(popup->_timerText->text(), Orvyn::Feature::IAPOffer::IAPOfferRuntimeHandler::GetFormattedTime(
                                             Offers()->RuntimeHandler()->GetRemainingSeconds(kAreaOfferId)));
    EXPECT_EQ(popup->_offerNameText->text(), "Area 2 Offer");
    EXPECT_EQ(popup->_purchasePackViews[0]->_purchaseButton->_iapPriceText->text(), "$0.99");
    EXPECT_EQ(popup->_fakePriceText->text(), "$1.98");
    // A second tick reaches the made popup as it reaches the icon.
    Seconds(2);
    EXPECT_EQ(popup->_timerText->text(), Icon(kAreaOfferId)->_timerText->text());
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "iap_offer_made_late.png"));
}

}  // namespace
