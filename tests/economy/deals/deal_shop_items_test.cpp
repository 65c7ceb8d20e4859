// The daily deals' currency item: its price comes from the deal's purchase data asset, named by
// its address or written in place as older deal records were; a deal whose purchase data is of
// another kind, or missing, is logged and not sold; a sold-out deal's sign only sounds.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../energy/economy_scene.h"
#include "economy/deals/base_shop_item.h"
#include "economy/deals/daily_deal_data_selector.h"
#include "economy/deals/daily_deals_data_handler.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/text.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "purchases/purchase_data/purchase_data_assets.h"
#include "ui/helpers/palette.h"
#include "ui/sound/sound_handler.h"

namespace {

using namespace Orvyn::CoreGame::DailyDeals;
using namespace Orvyn::CommonPurchaseSystem;

// The audio event and the sound handler's entry both use this path. They have to match for a tap
// to be seen as a playing click.
constexpr const char* kClickEvent = "event:/UI/Click";

// One unit of 50 energy, priced as the purchase data says.
DailyDealInfo CoinEnergy(const std::string& purchaseData) {
    // The purchase data is pasted in as raw JSON, so a caller passes either a quoted address or a
    // whole object.
    const auto deal = Engine::FullJson::FromJson<DailyDealInfo>(
        R"({"dealId": "CoinEnergy", "stock": 1, "probability": 70,
            "rewardData": {"rewardId": "Energy", "quantity": 50, "duration": 0},
            "purchaseDataSO": )" +
        purchaseData + "}");
    EXPECT_TRUE(deal.has_value()) << purchaseData;
    // An unreadable record has already failed the check above; the empty deal only lets the test
    // run on to its end.
    return deal.value_or(DailyDealInfo{});
}

// A currency slot holding only the deal, with its item built as the shop's section builds it,
// a click sound to listen for and 1,000 coins in the purse.
class DealShopItemTest : public EconomyScene::EconomySceneTest {
protected:
    Orvyn::UI::SoundHandler* sound = nullptr;
    DailyDealsDataHandler* handler = nullptr;
    CurrencyBasedShopItem* item = nullptr;

    void TearDown() override {
        // The scene is torn down before the audio is reset, because its sound handler holds event
        // instances.
        EconomySceneTest::TearDown();
        Engine::Audio::ResetForTesting();
    }
    // Builds everything anew, so a test can call it once per case in a loop. Pointers from an
    // earlier call must not be used afterwards.
    void Sell(const DailyDealInfo& deal) {
        NewProcess();
        // Otherwise the deal sold in an earlier case would be restored with its stock of 0.
        Engine::PlayerPrefs::DeleteKey(DailyDealsDataHandler::PrefsKey);
        PurchaseDataAssets::Register();
        Engine::AudioEventDescription event;
        event.path = kClickEvent;
        event.bus = "bus:/SFX";
        // Long enough for the click to be still playing when a test looks at it right after a
        // press.
        event.length = 5;
        Engine::Audio::ResetForTesting().AddEvent(event);
        BuildScene([&](Engine::GameObject* services) {
            sound = services->AddComponent<Orvyn::UI::SoundHandler>();
            Orvyn::UI::SoundSO click;
            click.soundType = Orvyn::UI::SoundType::ButtonClick;
            click._eventRefrence = kClickEvent;
            sound->_soundSOs = {click};
            auto* selector = services->AddComponent<DailyDealDataSelector>();
            auto slot = std::make_shared<DailyDealsDataSO>();
            // With a single deal in the slot, the draw can only end on it, so no random numbers
            // need to be scripted here.
            slot->dailyDealInfos = {deal};
            selector->dealsDataSOs = {slot};
            handler = services->AddComponent<DailyDealsDataHandler>();
            handler->_dailyDealDataSelector = selector;
            Engine::GameObject* card = Engine::GameObject::Create("Deal2");
            item = card->AddComponent<CurrencyBasedShopItem>();
            item->purchaseType = PurchaseType::Currency;
            item->_button = PurchaseButtonParts::CurrencyButton("PurchaseButton", card->transform(), {0.5f, 0}, {0, 55},
                                                                {180, 80}, Orvyn::UI::Palette::kShopGreen);
            // The item reaches its button through two fields, one typed and one for the base
            // class. Both have to name the same button.
            item->_basePurchaseButton = item->_button;
            // The sign has the same anchor, position and size as the button, so exactly one of the
            // two may be active at a time.
            item->_outOfStockGO = PurchaseButtonParts::LabelledButton<OutOfStockButton>(
                "OutOfStock", card->transform(), {0.5f, 0}, {0, 55}, {180, 80}, "Sold out",
                Orvyn::UI::Palette::kWarmGrey);
        });
        StartStore();
        sound->Init();
        SetValue("Coin", 1000);
        // The handler has to draw its deals before the item is shown, since SetView takes the deal
        // of slot 0 from it.
        handler->Init();
        item->SetView(handler, 0);
    }
    bool SoldOutShown() const {
        // Checks both halves: a visible sign over a button that is still active would not count as
        // sold out.
        return item->_outOfStockGO->gameObject()->activeSelf() && !item->_button->gameObject()->activeSelf();
    }
    bool Clicked() const {
        // Starting counts as well, because a test asks straight after the press, before any frame
        // has moved the sound on.
        const auto state = sound->FindSound(Orvyn::UI::SoundType::ButtonClick)->eventInstance().getPlaybackState();
        return state == Engine::AudioPlaybackState::Playing || state == Engine::AudioPlaybackState::Starting;
    }
    std::int32_t Stock() const { return handler->dealPlayerDatas.at(0).remainStock; }
};

}  // namespace

TEST_F(DealShopItemTest, AnOlderInPlaceDealRecordAndAnAddressSellAtTheSamePrice) {
    // The same price in its two forms: the address of an asset, and the record written in place.
    // Both must give 300 coins.
    for (const char* price :
         {R"("purchases/currency/coin_300")",
          R"({"PackId": "", "currencyData": {"rewardId": "Coin", "quantity": 300, "duration": 0}})"}) {
        SCOPED_TRACE(price);
        Engine::LogCapture log;
        Sell(CoinEnergy(price));
        EXPECT_FALSE(log.Contains("[BaseShopItem]"));
        EXPECT_EQ(item->_button->CostData().rewardId.stringId, "Coin");
        EXPECT_EQ(item->_button->CostData().quantity, 300);
        EXPECT_EQ(item->_button->_costText->text(), "300");
        // The press below proves nothing unless the item is on sale first.
        ASSERT_FALSE(SoldOutShown());
        const std::int32_t energy = Energy();
        item->_button->_button->Press();
        // 1,000 coins less 300 leave 700, the energy grows by the deal's 50, and the single unit
        // of stock is gone.
        EXPECT_EQ(rewards->GetRewardValue("Coin"), 700);
        EXPECT_EQ(Energy(), energy + 50);
        EXPECT_EQ(Stock(), 0);
        EXPECT_TRUE(SoldOutShown());
    }
}

// A free asset, a store product, an address that names nothing, and the older record of a free
// deal (no product, no price) on a currency slot: nothing is sold, whatever is tapped.
TEST_F(DealShopItemTest, APurchaseDataOfAnotherKindOrNoneIsRefusedWithItsLogLine) {
    for (const char* data :
         {R"("purchases/free")", R"("purchases/iap/mz.offer.energy")", R"("purchases/currency/no_such_price")",
          R"({"PackId": "", "currencyData": {"rewardId": "", "quantity": 0}})"}) {
        SCOPED_TRACE(data);
        Engine::LogCapture log;
        Sell(CoinEnergy(data));
        // The line has to name the deal and its slot, so that the faulty record can be found from
        // the log.
        EXPECT_TRUE(log.Contains(R"([BaseShopItem] The deal "CoinEnergy" of slot 0 )", Engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("where a currency purchase is needed; it is not sold", Engine::LogLevel::Error));
        EXPECT_FALSE(item->CanSell());
        // The sign also covers a deal that cannot be sold, although its stock is still 1.
        EXPECT_TRUE(SoldOutShown());
        item->_outOfStockGO->_button->Press();
        item->_button->_button->Press();
        // Calls the success step directly, without a purchase. The refusal therefore has to sit in
        // the item itself and not only in a hidden button.
        item->OnSuccessAction();
        EXPECT_EQ(rewards->GetRewardValue("Coin"), 1000);
        EXPECT_EQ(Stock(), 1) << "an unsold deal keeps its stock";
    }
}

TEST_F(DealShopItemTest, ASoldOutDealsSignReadsSoldOutAndItsTapOnlySounds) {
    Sell(CoinEnergy(R"("purchases/currency/gem_20")"));
    // Comes after Sell, which starts a new process and fills only the coins. The price is 20 gems,
    // so 30 remain after the purchase.
    SetValue("Gem", 50);
    item->_button->_button->Press();
    ASSERT_EQ(Stock(), 0);
    ASSERT_TRUE(SoldOutShown());
    EXPECT_EQ(item->_outOfStockGO->PurchaseType(), PurchaseType::None);
    EXPECT_EQ(item->_outOfStockGO->GetComponentInChildren<Engine::Text>()->text(), "Sold out");

    // Taken after the purchase, so the comparison at the end shows whether the tap on the sign
    // wrote anything.
    const std::string saved = Engine::PlayerPrefs::GetString(std::string(DailyDealsDataHandler::PrefsKey), "");
    const std::int32_t energy = Energy();
    // Silences any click left from the buying press and lets a moment pass. A click heard
    // afterwards can then only come from the sign.
    sound->StopSound(Orvyn::UI::SoundType::ButtonClick);
    Seconds(0.1);
    ASSERT_FALSE(Clicked());
    item->_outOfStockGO->_button->Press();
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(rewards->GetRewardValue("Gem"), 30);
    EXPECT_EQ(Energy(), energy);
    EXPECT_EQ(Stock(), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string(DailyDealsDataHandler::PrefsKey), ""), saved);
}
