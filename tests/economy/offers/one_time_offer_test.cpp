// The one-time offer: its home button and daily automatic popup from the unlock level, the
// single purchase that grants the pack and retires the offer for good.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../energy/economy_scene.h"
#include "contracts/neighbours/purchase_services.h"
#include "economy/offers/one_time_offer.h"
#include "economy/shop/shop_config.h"
#include "engine/assets/sprite.h"
#include "engine/assets/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "support/store_answer.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace {

using namespace Orvyn::CoreGame::Economy;
using Orvyn::CommonPurchaseSystem::IAPBasedPurchaseButton;

class FixedLevel : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    // Start overwrites this with the level that the test asks for.
    std::int32_t level = 1;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

class Queue : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Persistence::IAutoPopupHandler {
public:
    std::vector<std::function<void()>> queued;
    // Stores the action without running it, so a test can tell a queued popup from an opened one
    // and decide when its turn comes.
    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour>, std::function<void()> action) override { queued.push_back(action); }
};

class Store : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IStorePurchases {
public:
    // Read at each Buy, so a test can have one purchase refused and the next one confirmed in the
    // same scene.
    bool confirms = true;
    void Buy(const Orvyn::CoreGame::StoreOrder& order, Continuation then) override {
        TestStore::Answer(then, order, confirms);
    }
};

// Each reward's picture is named after it.
class NamedSprites : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::UI::ISpriteHandler {
public:
    // The id is part of the sprite's name, "offer/Gem" for "Gem", so a test can tell from the name
    // which reward a tile shows.
    Engine::Sprite* GetItemSprite(const std::string& id) override { return Engine::Sprites::Get("offer/" + id).get(); }
};

class OneTimeOfferTest : public EconomyScene::EconomySceneTest {
protected:
    OneTimeOffer* offer = nullptr;
    FixedLevel* level = nullptr;
    Queue* queue = nullptr;
    Store* store = nullptr;
    IAPBasedPurchaseButton* button = nullptr;
    Engine::GameObject* homeButton = nullptr;

    // The remote shop rows of the player: a single row is the player's variant.
    std::string shopRows;

    // Builds the scene and runs the offer's Init. The level is compared with an unlock level of 4,
    // and newDay decides whether the popup may be queued. Set shopRows before calling, because it
    // is read here.
    void Start(std::int32_t playerLevel, bool newDay) {
        BuildScene([&](Engine::GameObject* services) {
            // Without rows there is no shop configuration in the scene at all, and the offer then
            // has to use the control pack.
            if (!shopRows.empty()) services->AddComponent<ShopConfig>();
            services->AddComponent<NamedSprites>();
            level = services->AddComponent<FixedLevel>();
            level->level = playerLevel;
            queue = services->AddComponent<Queue>();
            store = services->AddComponent<Store>();
            homeButton = Engine::GameObject::Create("OfferButton");
            Engine::GameObject* popup = Engine::GameObject::Create("OneTimeOffer");
            offer = popup->AddComponent<OneTimeOffer>();
            offer->_unlockLevel = 4;
            offer->_eventAnnoucmentButton = homeButton;
            offer->_currencyShopItemDataSO = std::make_shared<ShopIAPItemDataSO>();
            auto product = std::make_shared<Orvyn::CommonPurchaseSystem::IAPPurchaseDataSO>();
            product->_packIdAndroid = "one_time_pack";
            offer->_currencyShopItemDataSO->iAPPurchaseDataSO =
                Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef::InPlace(std::move(product));
            // The control pack and the AB1 pack hold the same rewards in the same order but in
            // different amounts, so an amount alone shows which pack was used.
            offer->_currencyShopItemDataSO->rewardDatas = {{"Gem", 50}, {"Coin", 500}};
            offer->_currencyShopItemDataSO->rewardDatasShopAB1 = {{"Gem", 70}, {"Coin", 1500}};
            // Three tiles for packs of two rewards, so the last one has nothing to show. The three
            // lists run in parallel: one index must mean the same tile in each of them.
            for (int i = 0; i < 3; ++i) {
                Engine::GameObject* tile = Engine::GameObject::Create("Reward" + std::to_string(i), popup->transform());
                offer->_rewardTiles.emplace_back(tile);
                offer->_rewardImages.emplace_back(
                    Engine::GameObject::Create("Icon", tile->transform())->AddComponent<Engine::Image>());
                offer->_rewardTexts.emplace_back(
                    Engine::GameObject::Create("Amount", tile->transform())->AddComponent<Engine::Text>());
            }
            button = Engine::GameObject::Create("Buy", popup->transform())->AddComponent<IAPBasedPurchaseButton>();
            offer->_iAPBasedPurchaseButton = button;
            // The popup starts closed, so a test that finds it open knows that the queued action
            // or the home button opened it.
            popup->SetActive(false);
        });
        // The player's variant has to be known before the offer's Init below.
        if (auto* shop = offer->FindOne<ShopConfig>()) shop->Init(shopRows);
        StartStore();
        // Set after StartStore and before Init, because Init is where the popup is queued or not.
        timeHandler->IsDayChanged = newDay;
        offer->Init();
    }
};

}  // namespace

TEST_F(OneTimeOfferTest, BelowTheUnlockLevelThereIsNoButtonAndNoPopupEvenOnANewDay) {
    // One level below the unlock level, on a day that would otherwise queue the popup.
    Start(3, true);
    EXPECT_FALSE(homeButton->activeSelf());
    EXPECT_TRUE(queue->queued.empty());
}

TEST_F(OneTimeOfferTest, OneConfirmedPurchaseGrantsThePackFliesItAndRetiresTheOffer) {
    Start(4, true);
    EXPECT_TRUE(homeButton->activeSelf());
    // Ends the test if nothing was queued, since front() on an empty list is undefined.
    ASSERT_EQ(queue->queued.size(), 1u);
    queue->queued.front()();  // the queue's turn: the popup opens
    ASSERT_TRUE(offer->gameObject()->activeSelf());
    // The checks compare with these balances, so they do not depend on what the player starts
    // with.
    const std::int32_t gems = rewards->GetRewardValue("Gem");
    const std::int32_t coins = rewards->GetRewardValue("Coin");

    // A purchase that is not confirmed grants nothing and does not use up the offer, so the same
    // button can be pressed again.
    store->confirms = false;
    button->OnButtonClick();
    EXPECT_EQ(rewards->GetRewardValue("Gem"), gems);
    EXPECT_TRUE(offer->CanOfferShow());

    store->confirms = true;
    button->OnButtonClick();
    EXPECT_EQ(rewards->GetRewardValue("Gem"), gems + 50);
    EXPECT_EQ(rewards->GetRewardValue("Coin"), coins + 500);
    // The home button goes at once, while the popup stays open for the reward animation.
    EXPECT_FALSE(homeButton->activeSelf());
    EXPECT_TRUE(offer->gameObject()->activeSelf()) << "open until the flies end";
    // Long enough for the flies to end, after which the popup closes by itself.
    Seconds(1.2);
    EXPECT_FALSE(offer->gameObject()->activeSelf());

    ResetProcess();
    // Level 9 on a new day would show the button and queue the popup for a player who had not
    // bought. Neither happens, so the purchase was remembered across the restart.
    Start(9, true);
    EXPECT_FALSE(homeButton->activeSelf());
    EXPECT_TRUE(queue->queued.empty());
}

TEST_F(OneTimeOfferTest, TheSameDayShowsTheButtonWithoutQueueingThePopup) {
    // Level 5 is past the unlock level, so only the missing day change holds the popup back.
    Start(5, false);
    EXPECT_TRUE(homeButton->activeSelf());
    EXPECT_TRUE(queue->queued.empty());
}

// The tiles show what a purchase grants: the pictures and amounts of the player's own shop
// variant (here AB1), a tile past the pack's rewards hidden, and the purchase grants exactly
// those amounts; a player on the control variant sees and gets the control pack.
TEST_F(OneTimeOfferTest, TheTilesShowAndThePurchaseGrantsThePlayersShopVariant) {
    struct Case {
        const char* rows;
        std::int32_t gems, coins;
    };
    // The first case has a shop row that puts the player on AB1, the second has no rows and stands
    // for control.
    for (const Case& c : {Case{R"([{"ABTestType":"AB1"}])", 70, 1500}, Case{"", 50, 500}}) {
        SCOPED_TRACE(c.rows);
        ResetProcess();
        // Must come before Start, which decides from it whether to add the shop configuration.
        shopRows = c.rows;
        Start(4, false);
        // This start is not a new day and queues nothing, so the popup is opened through the home
        // button's handler.
        offer->OnEventButtonClick();
        ASSERT_TRUE(offer->gameObject()->activeSelf());
        EXPECT_EQ(offer->_rewardTexts[0]->text(), std::to_string(c.gems));
        EXPECT_EQ(offer->_rewardTexts[1]->text(), std::to_string(c.coins));
        // Guards the two name checks below, which go through the sprite pointer.
        ASSERT_NE(offer->_rewardImages[0]->sprite(), nullptr);
        EXPECT_EQ(offer->_rewardImages[0]->sprite()->name(), "offer/Gem");
        EXPECT_EQ(offer->_rewardImages[1]->sprite()->name(), "offer/Coin");
        EXPECT_TRUE(offer->_rewardTiles[1]->activeSelf());
        EXPECT_FALSE(offer->_rewardTiles[2]->activeSelf()) << "a tile with no reward of the pack";

        const std::int32_t gems = rewards->GetRewardValue("Gem");
        const std::int32_t coins = rewards->GetRewardValue("Coin");
        // The amounts granted must equal those on the tiles: 70 gems and 1500 coins for AB1, 50
        // and 500 for control. A grant taken from the other pack would show up here even when the
        // tiles are right.
        button->OnButtonClick();
        EXPECT_EQ(rewards->GetRewardValue("Gem"), gems + c.gems);
        EXPECT_EQ(rewards->GetRewardValue("Coin"), coins + c.coins);
    }
}
