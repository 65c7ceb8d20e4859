// The one-time offer: its home button and daily automatic popup from the unlock level, the
// single purchase that grants the pack and retires the offer for good.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../energy/economy_scene.h"
#include "contracts/neighbours/purchase_services.h"
#include "economy/offers/one_time_offer.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "purchases/buttons/iap_based_purchase_button.h"

namespace {

using namespace Orvyn::CoreGame::Economy;
using Orvyn::CommonPurchaseSystem::IAPBasedPurchaseButton;

class FixedLevel : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    std::int32_t level = 1;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

class Queue : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Persistence::IAutoPopupHandler {
public:
    std::vector<std::function<void()>> queued;
    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour>, std::function<void()> action) override { queued.push_back(action); }
};

class Store : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IStorePurchases {
public:
    bool confirms = true;
    void Purchase(const std::string&, std::function<void()> onSuccess, std::function<void()> onFail) override {
        if (confirms ? onSuccess : onFail) (confirms ? onSuccess : onFail)();
    }
};

class OneTimeOfferTest : public EconomyScene::EconomySceneTest {
protected:
    OneTimeOffer* offer = nullptr;
    FixedLevel* level = nullptr;
    Queue* queue = nullptr;
    Store* store = nullptr;
    IAPBasedPurchaseButton* button = nullptr;
    Engine::GameObject* homeButton = nullptr;

    void Start(std::int32_t playerLevel, bool newDay) {
        BuildScene([&](Engine::GameObject* services) {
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
            offer->_currencyShopItemDataSO->rewardDatas = {{"Gem", 50}, {"Coin", 500}};
            button = Engine::GameObject::Create("Buy", popup->transform())->AddComponent<IAPBasedPurchaseButton>();
            offer->_iAPBasedPurchaseButton = button;
            popup->SetActive(false);
        });
        StartStore();
        timeHandler->IsDayChanged = newDay;
        offer->Init();
    }
};

}  // namespace

TEST_F(OneTimeOfferTest, BelowTheUnlockLevelThereIsNoButtonAndNoPopupEvenOnANewDay) {
    Start(3, true);
    EXPECT_FALSE(homeButton->activeSelf());
    EXPECT_TRUE(queue->queued.empty());
}

TEST_F(OneTimeOfferTest, OneConfirmedPurchaseGrantsThePackFliesItAndRetiresTheOffer) {
    Start(4, true);
    EXPECT_TRUE(homeButton->activeSelf());
    ASSERT_EQ(queue->queued.size(), 1u);
    queue->queued.front()();  // the queue's turn: the popup opens
    ASSERT_TRUE(offer->gameObject()->activeSelf());
    const std::int32_t gems = rewards->GetRewardValue("Gem");
    const std::int32_t coins = rewards->GetRewardValue("Coin");

    store->confirms = false;
    button->OnButtonClick();
    EXPECT_EQ(rewards->GetRewardValue("Gem"), gems);
    EXPECT_TRUE(offer->CanOfferShow());

    store->confirms = true;
    button->OnButtonClick();
    EXPECT_EQ(rewards->GetRewardValue("Gem"), gems + 50);
    EXPECT_EQ(rewards->GetRewardValue("Coin"), coins + 500);
    EXPECT_FALSE(homeButton->activeSelf());
    EXPECT_TRUE(offer->gameObject()->activeSelf()) << "open until the flies end";
    Seconds(1.2);
    EXPECT_FALSE(offer->gameObject()->activeSelf());

    ResetProcess();
    Start(9, true);
    EXPECT_FALSE(homeButton->activeSelf());
    EXPECT_TRUE(queue->queued.empty());
}

TEST_F(OneTimeOfferTest, TheSameDayShowsTheButtonWithoutQueueingThePopup) {
    Start(5, false);
    EXPECT_TRUE(homeButton->activeSelf());
    EXPECT_TRUE(queue->queued.empty());
}
