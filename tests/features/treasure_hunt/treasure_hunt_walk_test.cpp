// The treasure hunt in the shipped game, by taps on what is drawn: a returning player at level 6
// meets the popup at the first start of the day, and buys the front card by each purchase kind
// in turn (free, a rewarded advert through the SDK's stand-in, gems, and the store's sheet); each
// card pays, leaves, and the cards behind it move forward. The saved record reads back.

#include <gtest/gtest.h>

#include <string>

#include "economy/offers/one_time_offer.h"
#include "engine/render/render_system.h"
#include "engine/ui/text.h"
#include "features/treasure_hunt/treasure_hunt_data_manager.h"
#include "features/treasure_hunt/treasure_hunt_handler.h"
#include "features/treasure_hunt/views/treasure_hunt_button.h"
#include "features/treasure_hunt/views/treasure_hunt_popup.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/adverts/no_ad_available_popup.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/claim_walk.h"
#include "support/shipped_game/quick_adverts.h"
#include "support/shipped_game/store_sheet.h"

namespace {

using namespace ClaimWalk;
using namespace Orvyn::Feature::TreasureHunt;

class TreasureHuntWalkTest : public ClaimWalkTest {
protected:
    void SetUp() override {
        ClaimWalkTest::SetUp();
        treasureHuntOn = true;
        SaveLevel(6);
    }
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        ClaimWalkTest::TearDown();
    }
    TreasureHuntPopup* Popup() const { return game->FindOne<TreasureHuntPopup>(); }
    TreasureHuntHandler* Handler() const { return game->FindOne<TreasureHuntHandler>(); }
    // The card view in the front slot, once the cards have settled there.
    TreasureHuntCardView* Front() const {
        TreasureHuntPopup* popup = Popup();
        if (!popup || popup->_treasureHuntCardViewList.empty()) return nullptr;
        return popup->_treasureHuntCardViewList.front().get();
    }
    // The front card's first reward as drawn ("x50"), once its button can be pressed.
    std::string FrontReward() const {
        TreasureHuntCardView* card = Front();
        if (!card || !Open(card) || card->_rewardViews.empty()) return "";
        return card->_rewardViews[0]->_rewardCountText->text();
    }
    bool FrontReady() const {
        TreasureHuntCardView* card = Front();
        return card && Open(card) && card->hierarchyCount == 0 && card->CurrentPurchaseButton() &&
               card->CurrentPurchaseButton()->CanClick();
    }
    std::string DebugState() const {
        std::string text = " init=" + std::to_string(Handler()->IsInitialised()) + " set=" +
                           std::to_string(Handler()->ProgressData().currentSetIndex) + " end=" +
                           Handler()->EndTime().ToIsoString() + " open:";
        for (const auto& view : game->FindAll<Orvyn::UI::BaseView>())
            if (Open(view.get())) text += " " + view->name();
        return text;
    }
    void ToThePopup() {
        ASSERT_NO_FATAL_FAILURE(BootToTheMap());
        if (Open(RewardPopup())) {
            ASSERT_NO_FATAL_FAILURE(ClaimRewardPopup(RewardPopup()));
        }
        ASSERT_TRUE(StepUntil([&] { return Open(Popup()); }, 5.0)) << "no treasure hunt at the first start of the day";
        ASSERT_TRUE(StepUntil([&] { return FrontReady(); }, 3.0)) << "the front card never became clickable";
    }
    // Buys the front card with the named button, then waits for the next card in front.
    void Buy(const char* button, const std::string& next) {
        Click(ButtonUnder(Front(), button), kDt);
        ASSERT_TRUE(StepUntil([&] { return FrontReady() && FrontReward() == next; }, 8.0))
            << "after " << button << " the front card shows " << FrontReward();
    }
};

TEST_F(TreasureHuntWalkTest, EachPurchaseKindBuysTheFrontCardAndTheCardsMoveForward) {
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk = QuickAdverts::Install();
    std::shared_ptr<Platform::EmbeddedStoreService> store = StoreSheet::AskOnTheStoresSheet();
    ASSERT_TRUE(store);
    ASSERT_NO_FATAL_FAILURE(ToThePopup());
    // Gems enough for the gem card, as a player who has played a while has them.
    game->FindOne<Orvyn::Persistence::RewardDataManager>()->AddRewardValue("Gem", 50, true);
    // The cards behind the front one come in after it.
    Seconds(1);
    TreasureHuntPopup* popup = Popup();
    EXPECT_EQ(FrontReward(), "x50");
    EXPECT_TRUE(Open(ButtonUnder(Front(), "FreeButton")));
    EXPECT_FALSE(popup->_remainingTimerText->text().empty());
    // The second and third cards wait behind the front one, locked.
    TreasureHuntCardView* second = popup->_treasureHuntCardViewList[1].get();
    EXPECT_TRUE(Open(second));
    EXPECT_FALSE(second->CurrentPurchaseButton()->CanClick());
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "treasure_hunt_popup.png"));

    const long coins = StoredValue("Coin");
    const long energy = StoredValue("Energy");
    const long gems = StoredValue("Gem");
    ASSERT_NO_FATAL_FAILURE(Buy("FreeButton", "x20"));
    EXPECT_EQ(StoredValue("Coin"), coins + 50);

    Click(ButtonUnder(Front(), "AdButton"), kDt);
    QuickAdverts::Seconds(*sdk, 3, kDt);
    ASSERT_TRUE(StepUntil([&] { return FrontReady() && FrontReward() == "x300"; }, 8.0))
        << "the advert card did not leave; the front card shows " << FrontReward();
    EXPECT_EQ(StoredValue("Energy"), energy + 20);
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "treasure_hunt_currency.png"));

    ASSERT_NO_FATAL_FAILURE(Buy("CurrencyButton", "x60"));
    EXPECT_EQ(StoredValue("Gem"), gems - 20);
    EXPECT_EQ(StoredValue("Coin"), coins + 350);
    EXPECT_EQ(StoredValue("Energy"), energy + 50);

    Platform::StoreConfirmationSheet* sheet =
        StoreSheet::TapThePrice(*store, ButtonUnder(Front(), "StoreButton"), kDt);
    ASSERT_NE(sheet, nullptr) << "the store's sheet did not come up";
    EXPECT_EQ(sheet->priceText->text(), "$1.99");
    Click(sheet->buyButton, kDt);
    ASSERT_TRUE(StepUntil([&] { return FrontReady() && FrontReward() == "x100"; }, 8.0))
        << "the store card did not leave; the front card shows " << FrontReward();
    EXPECT_EQ(StoredValue("Gem"), gems + 40);
    EXPECT_EQ(StoredValue("Energy"), energy + 110);
    // Two cards remain: the third slot stays empty.
    EXPECT_FALSE(Open(popup->_treasureHuntCardViewList[2].get()));
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "treasure_hunt_two_left.png"));

    const auto saved = ReadGameData(TreasureHuntDataManager::kDataId);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["lastCollectedCardIndex"], 4);
    EXPECT_EQ((*saved)["treasureHuntCurrentSetData"]["treasureHuntCardDatas"].size(), 2u);

    // Closed, the home button shows the time left and opens the popup again.
    Click(ButtonUnder(popup, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(popup); }, 3.0));
    auto* button = game->FindOne<TreasureHuntButton>();
    ASSERT_TRUE(button && button->IsShown());
    EXPECT_FALSE(button->_remainingTimeText->text().empty());
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "treasure_hunt_button.png"));
    TapOn(ButtonUnder(button, "Icon"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Open(popup) && FrontReady(); }, 3.0));
    EXPECT_EQ(FrontReward(), "x100");
}

// The set's last card closes the popup and opens the end view, which the home button opens from
// then on; a start three days later offers the next set, once, with all its cards.
TEST_F(TreasureHuntWalkTest, TheLastCardOpensTheEndViewAndALaterStartOffersTheNextSet) {
    std::shared_ptr<Platform::EmbeddedStoreService> store = StoreSheet::AskOnTheStoresSheet();
    ASSERT_TRUE(store);
    ASSERT_NO_FATAL_FAILURE(ToThePopup());
    Click(ButtonUnder(Popup(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(Popup()); }, 3.0));
    // Five of the six cards taken earlier in the day (not under test here).
    for (int i = 0; i < 5; ++i) Handler()->PayFrontCard();
    Handler()->SetData();
    auto* button = game->FindOne<TreasureHuntButton>();
    ASSERT_TRUE(button);
    TapOn(ButtonUnder(button, "Icon"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Open(Popup()) && FrontReady(); }, 3.0));
    EXPECT_EQ(FrontReward(), "x180");
    EXPECT_FALSE(Open(Popup()->_treasureHuntCardViewList[1].get()));
    Platform::StoreConfirmationSheet* sheet = StoreSheet::TapThePrice(*store, ButtonUnder(Front(), "StoreButton"), kDt);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->priceText->text(), "$4.99");
    Click(sheet->buyButton, kDt);
    auto* end = game->FindOne<TreasureHuntEndView>();
    ASSERT_TRUE(end);
    ASSERT_TRUE(StepUntil([&] { return Open(end) && !Open(Popup()); }, 8.0)) << "no end view after the last card";
    Seconds(0.5);
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "treasure_hunt_end.png"));
    EXPECT_TRUE(Handler()->ProgressData().isCurrentSetComplete);
    Click(ButtonUnder(end, "GreatButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(end); }, 3.0));
    TapOn(ButtonUnder(button, "Icon"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Open(end); }, 3.0)) << "the finished set's button opens no end view";
    EXPECT_FALSE(Open(Popup()));
    Click(ButtonUnder(end, "GreatButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(end); }, 3.0));

    // Three days after the walks' Monday: the server's answer and the device clock both say so.
    clock->SetDeviceUtc(Engine::DateTime(2026, 3, 5, 9, 30, 0, Engine::DateTimeKind::Utc));
    http->SetResponder([](const Platform::HttpRequest&) {
        return Platform::HttpResponse::Ok({}, Platform::HttpHeaders{{"Date", "Thu, 05 Mar 2026 09:30:00 GMT"}});
    });
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    // What the day's first start opens before the hunt's popup (the day's bonus, the one-time
    // offer) the player claims or closes.
    for (int i = 0; i < 4 && !Open(Popup()); ++i) {
        StepUntil([&] { return Open(Popup()) || Open(RewardPopup()) ||
                               Open(game->FindOne<Orvyn::CoreGame::Economy::OneTimeOffer>()); }, 5.0);
        if (Open(RewardPopup())) {
            ASSERT_NO_FATAL_FAILURE(ClaimRewardPopup(RewardPopup()));
        }
        if (auto* offer = game->FindOne<Orvyn::CoreGame::Economy::OneTimeOffer>(); Open(offer)) {
            Click(ButtonUnder(offer, "CloseButton"), kDt);
        }
    }
    ASSERT_TRUE(StepUntil([&] { return Open(Popup()) && FrontReady(); }, 8.0)) << "no popup for the next set" << DebugState();
    EXPECT_EQ(FrontReward(), "x10");
    const auto saved = ReadGameData(TreasureHuntDataManager::kDataId);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["currentSetIndex"], 1);
    EXPECT_EQ((*saved)["lastCollectedCardIndex"], 0);
    EXPECT_EQ((*saved)["isCurrentSetComplete"], false);
    EXPECT_EQ((*saved)["treasureHuntCurrentSetData"]["treasureHuntCardDatas"].size(), 5u);
}

// With no rewarded advert to show, the advert card's button opens the no-advert popup and the
// card stays in front, its button clickable again.
TEST_F(TreasureHuntWalkTest, AnAdvertCardWithoutAnAdvertOpensTheNoAdvertPopupAndStays) {
    Platform::Sdk::EmbeddedSdkOptions options;
    options.ads.rewarded = Platform::Sdk::AdFill::NoFill;
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk = QuickAdverts::Install(options);
    ASSERT_NO_FATAL_FAILURE(ToThePopup());
    ASSERT_NO_FATAL_FAILURE(Buy("FreeButton", "x20"));
    const long energy = StoredValue("Energy");
    Click(ButtonUnder(Front(), "AdButton"), kDt);
    QuickAdverts::Seconds(*sdk, 1, kDt);
    auto* noAdvert = game->FindOne<Orvyn::CoreGame::Plugin::Ad::NoAdAvailablePopup>();
    EXPECT_TRUE(Open(noAdvert)) << "no popup says that no advert is ready";
    EXPECT_EQ(FrontReward(), "x20");
    EXPECT_TRUE(FrontReady()) << "the advert card's button stays locked";
    EXPECT_EQ(StoredValue("Energy"), energy);
    EXPECT_EQ(Handler()->CurrentUnlockedCardIndex(), 1);
}

}  // namespace
