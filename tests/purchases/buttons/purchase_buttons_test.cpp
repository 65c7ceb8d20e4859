/*
 * Taps the four purchase buttons of one seller in a running scene and checks what each tap pays,
 * which seller actions run and in what order. The fixture builds the buttons and a click sound
 * while the scene's services are made. A test then prices a button through SetData, calls Press on
 * its inner button and reads the results: the actions list filled by the Record closures, the
 * manager's balances, the shortage ids and the state of the click sound. Balances start at 15 gems
 * and 250 coins, and the expected numbers are worked from those.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/sprites.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "persistence/rewards/reward_test_support.h"
#include "purchases/buttons/ad_based_purchase_button.h"
#include "purchases/buttons/currency_based_purchase_button.h"
#include "purchases/buttons/free_purchase_button.h"
#include "purchases/buttons/out_of_stock_button.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "purchases/buttons/purchase_button_picker.h"
#include "ui/sound/sound_handler.h"

using namespace Orvyn::CommonPurchaseSystem;
using Orvyn::Foundation::RewardData;

namespace {

// Used both for the registered audio event and for the sound's reference to it; the two must be
// equal for the click to find its event.
constexpr const char* kClickEvent = "event:/UI/Click";

// A seller with one button of each kind it sells by, built as the shop's templates build them,
// in the reward store's scene (15 gems, 250 coins) with a click sound to listen for.
class PurchaseButtonsTest : public RewardTestSupport::RewardStoreTest {
protected:
    // This pointer and the four button pointers are filled in AddAnalyticsServices and are null
    // until then.
    Orvyn::UI::SoundHandler* sound = nullptr;
    FreePurchaseButton* free = nullptr;
    AdBasedPurchaseButton* advert = nullptr;
    CurrencyBasedPurchaseButton* currency = nullptr;
    OutOfStockButton* soldOut = nullptr;
    // The list ShowPurchaseButton picks from. It holds no IAP button, which one test relies on.
    std::vector<Engine::Ref<BasePurchaseButton>> buttons;
    // Written by the Record closures in the order they run, so a comparison checks both which
    // actions ran and their order.
    std::vector<std::string> actions;

    void AddAnalyticsServices(Engine::GameObject* services) override {
        RewardStoreTest::AddAnalyticsServices(services);
        Engine::AudioEventDescription event;
        event.path = kClickEvent;
        event.bus = "bus:/SFX";
        event.length = 5;
        // The audio state is reset before the event is added, so the click is registered on a
        // fresh state.
        Engine::Audio::ResetForTesting().AddEvent(event);
        sound = services->AddComponent<Orvyn::UI::SoundHandler>();
        Orvyn::UI::SoundSO click;
        click.soundType = Orvyn::UI::SoundType::ButtonClick;
        click._eventRefrence = kClickEvent;
        sound->_soundSOs = {click};
        Engine::GameObject* seller = Engine::GameObject::Create("Seller");
        Engine::Transform* at = seller->transform();
        free = PurchaseButtonParts::LabelledButton<FreePurchaseButton>("Free", at, {0.5f, 0}, {0, 55}, {180, 80},
                                                                       "Free", Orvyn::UI::Palette::kShopGreen);
        advert = PurchaseButtonParts::LabelledButton<AdBasedPurchaseButton>("Watch", at, {0.5f, 0}, {0, 55}, {180, 80},
                                                                            "Watch", Orvyn::UI::Palette::kPurple);
        currency = PurchaseButtonParts::CurrencyButton("Price", at, {0.5f, 0}, {0, 55}, {180, 80},
                                                       Orvyn::UI::Palette::kShopGreen);
        soldOut = PurchaseButtonParts::LabelledButton<OutOfStockButton>("SoldOut", at, {0.5f, 0}, {0, 55}, {180, 80},
                                                                        "Sold out", Orvyn::UI::Palette::kWarmGrey);
        buttons = {free, advert, currency, soldOut};
    }
    // Init has to wait until the scene has been built, because sound is only created in
    // AddAnalyticsServices. The ASSERT stops here when the start fails.
    void SetUp() override {
        RewardStoreTest::SetUp();
        ASSERT_TRUE(Start());
        sound->Init();
        Engine::Step(1.0 / 60.0);
    }
    // The scene goes first and the audio state after it, so the event registered for this test
    // does not stay behind for the next one.
    void TearDown() override {
        RewardStoreTest::TearDown();
        Engine::Audio::ResetForTesting();
    }

    // Starting counts as clicked too, because the tests ask right after Press, with no frame
    // stepped in between.
    bool Clicked() const {
        const auto state = sound->FindSound(Orvyn::UI::SoundType::ButtonClick)->eventInstance().getPlaybackState();
        return state == Engine::AudioPlaybackState::Playing || state == Engine::AudioPlaybackState::Starting;
    }
    // The text is copied into the closure but the fixture is held by pointer, so a recorded action
    // may only run while the test is alive.
    BasePurchaseButton::Action Record(std::string what) {
        return [this, what] { actions.push_back(what); };
    }
    // The seller's part: the button of the data's kind, shown and handed its payment data.
    BasePurchaseButton* Sell(PurchaseType type, const RewardData& price) {
        // The result is null when no button is of the asked kind. A dynamic_cast of null gives
        // null, so nothing is priced then, and the sold-out button matches none of the three casts
        // and gets no data.
        BasePurchaseButton* shown = ShowPurchaseButton(buttons, type);
        if (auto* f = dynamic_cast<FreePurchaseButton*>(shown)) f->SetData(Record("granted"));
        if (auto* a = dynamic_cast<AdBasedPurchaseButton*>(shown)) a->SetData(Record("granted"));
        if (auto* c = dynamic_cast<CurrencyBasedPurchaseButton*>(shown))
            c->SetData(price, Record("granted"), Record("refused"));
        return shown;
    }
    // Steps whole frames and rounds up: 0.2 seconds is about 12 frames, and any positive time
    // steps at least one.
    static void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) Engine::Step(1.0 / 60.0);
    }
};

}  // namespace

TEST_F(PurchaseButtonsTest, ASellerShowsTheButtonOfItsDataKindAndEveryKindSellsThroughOneTap) {
    struct Case {
        PurchaseType type;
        BasePurchaseButton* expected;
        std::vector<std::string> actions;
        std::int32_t gemsAfter;
    };
    const std::vector<Case> cases{{PurchaseType::Free, free, {"granted"}, 15},
                                  {PurchaseType::Ad, advert, {"granted"}, 15},
                                  {PurchaseType::Currency, currency, {"granted"}, 5},
                                  {PurchaseType::None, soldOut, {}, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Brings the purse back to 15 whatever the case before did: after the currency case it
        // holds 5, so 10 are added, and otherwise the difference is 0.
        manager->AddRewardValue("Gem", 15 - manager->GetRewardValue("Gem"), false);
        actions.clear();
        BasePurchaseButton* shown = Sell(c.type, RewardData("Gem", 10));
        // An ASSERT, because the lines below go through the pointer.
        ASSERT_EQ(shown, c.expected);
        EXPECT_EQ(shown->PurchaseType(), c.type);
        for (const auto& button : buttons) EXPECT_EQ(button->gameObject()->activeSelf(), button.get() == shown);
        // The click of the previous case may still be playing. It is stopped and given a few
        // frames, so that a click heard after Press can only come from this tap.
        sound->StopSound(Orvyn::UI::SoundType::ButtonClick);
        Seconds(0.1);
        ASSERT_FALSE(Clicked());
        shown->_button->Press();
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(manager->GetRewardValue("Gem"), c.gemsAfter);
        EXPECT_TRUE(Clicked()) << "every kind sounds after its payment step, a sold-out button only that";
        Seconds(1);
    }
    // The last case left the sold-out button active, so the checks below show that a kind with no
    // match still hides what was shown.
    EXPECT_EQ(ShowPurchaseButton(buttons, PurchaseType::IAP), nullptr) << "this seller has no store button";
    for (const auto& button : buttons) EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(PurchaseButtonsTest, ThePriceShowsTheCurrencysPictureAndAmountAndIsPaidBeforeTheSuccessAction) {
    // The success action records the coin balance it sees, which makes the order of answer and
    // payment visible: 250 inside the action, then 250 - 120 = 130 once the tap is over.
    currency->SetData(
        RewardData("Coin", 120), [&] { actions.push_back(std::to_string(manager->GetRewardValue("Coin"))); },
        Record("refused"));
    EXPECT_EQ(currency->_costText->text(), "120");
    EXPECT_EQ(currency->_currencyImage->sprite(), Engine::Sprites::Get("Coin").get());
    shortage->ids.clear();
    currency->_button->Press();
    // The answer comes before the amount is taken, as the reward store gives it.
    EXPECT_EQ(actions, std::vector<std::string>{"250"});
    EXPECT_EQ(manager->GetRewardValue("Coin"), 130);
    EXPECT_TRUE(shortage->ids.empty());
}

TEST_F(PurchaseButtonsTest, AShortPurseRunsTheFailActionOpensTheShortageOfferAndKeepsTheBalance) {
    // 20 gems are asked of a purse of 15, so the payment is refused, and the id of the missing
    // currency is what reaches the shortage offer.
    currency->SetData(RewardData("Gem", 20), Record("granted"), Record("refused"));
    currency->_button->Press();
    EXPECT_EQ(actions, std::vector<std::string>{"refused"});
    EXPECT_EQ(manager->GetRewardValue("Gem"), 15);
    EXPECT_EQ(shortage->ids, std::vector<std::string>{"Gem"});
    EXPECT_TRUE(Clicked());
}

TEST_F(PurchaseButtonsTest, AnOfferGoneBeforeTheTapOrAPriceOfNothingTakesNothing) {
    // The purse could pay 5 gems, so only the fourth argument, a check that answers false, stops
    // this sale. The fifth action then runs in place of both the success and the fail action.
    currency->SetData(
        RewardData("Gem", 5), Record("granted"), Record("refused"), [] { return false; }, Record("withdrawn"));
    currency->_button->Press();
    EXPECT_EQ(actions, std::vector<std::string>{"withdrawn"});
    actions.clear();
    Engine::LogCapture log;
    // Priced again without a check, the button no longer answers "withdrawn". A price of 0 runs
    // the fail action and logs an error.
    currency->SetData(RewardData("Gem", 0), Record("granted"), Record("refused"));
    currency->_button->Press();
    EXPECT_EQ(actions, std::vector<std::string>{"refused"});
    EXPECT_TRUE(log.Contains("the purchase is refused", Engine::LogLevel::Error));
    EXPECT_EQ(manager->GetRewardValue("Gem"), 15);
}

TEST_F(PurchaseButtonsTest, TheSellersOwnRoadTakesThePriceWhenItHasOne) {
    std::vector<RewardData> asked;
    currency->SetData(RewardData("Gem", 7), Record("granted"), Record("refused"));
    // The road gets the price and a callback for its answer. The purse could pay 7 gems, so the
    // "refused" below can only come from paid(false).
    currency->PayThrough([&](const RewardData& cost, CurrencyBasedPurchaseButton::Answer paid) {
        asked.push_back(cost);
        paid(false);
    });
    currency->_button->Press();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rewardId.stringId, "Gem");
    EXPECT_EQ(asked[0].quantity, 7);
    EXPECT_EQ(actions, std::vector<std::string>{"refused"});
    EXPECT_EQ(manager->GetRewardValue("Gem"), 15) << "the road answered no; the store was not asked";
}

TEST_F(PurchaseButtonsTest, TheTapShakesTheButtonAndSettlesAtOneWithoutMovingTheGamesDraws) {
    Engine::Random::InitState(42);
    const int expected = Engine::Random::Range(0, 1'000'000);
    // Seeding again with 42 makes the next draw equal to expected, unless the tap has taken a draw
    // from the shared generator in between.
    Engine::Random::InitState(42);
    currency->SetData(RewardData("Gem", 1), nullptr, nullptr);
    currency->_button->Press();
    EXPECT_EQ(Engine::Random::Range(0, 1'000'000), expected) << "a tap on a price must not change the next drop";
    // Looked at twice: about 0.2 seconds into the shake, and about 0.65 seconds after the tap,
    // when the scale must be back at exactly one.
    Seconds(0.2);
    EXPECT_NE(currency->transform()->localScale(), Engine::Vector3::one()) << "shaking";
    Seconds(0.45);
    EXPECT_EQ(currency->transform()->localScale(), Engine::Vector3::one());
}

TEST_F(PurchaseButtonsTest, ASellerThatTakesTheButtonAwayInItsSuccessActionEndsTheTapCleanly) {
    // The button's object is destroyed from inside its own tap. The price is still taken, 15 - 3 =
    // 12, and after the frames have run the test reads only the manager, no longer the button.
    currency->SetData(
        RewardData("Gem", 3), [&] { Engine::Destroy(currency->gameObject()); }, nullptr);
    currency->_button->Press();
    Seconds(0.6);
    EXPECT_EQ(manager->GetRewardValue("Gem"), 12);
}

TEST_F(PurchaseButtonsTest, ASellerThatPricesItsButtonAgainFromItsActionsKeepsTheRunningOnesWhole) {
    // The sale of the chain popup does this: its success shows the next deal and its road.
    const std::string sold(64, 's');
    // 64 characters are too long for the inline buffer of the common std::string implementations,
    // so the captured copies live on the heap. A closure destroyed while it still runs would then
    // read freed memory instead of passing by luck.
    const std::string road(64, 'r');
    currency->SetData(
        RewardData("Gem", 2),
        [&, sold] {
            // Replaces the very action that is running; the captured text is read only afterwards.
            currency->SetData(RewardData("Gem", 4), Record("next"), nullptr);
            actions.push_back(sold.substr(0, 4));
        },
        nullptr);
    currency->PayThrough([&, road](const RewardData& cost, CurrencyBasedPurchaseButton::Answer paid) {
        // The road removes itself while it runs, then still uses its captures. The payment calls
        // paid before it returns, so "ssss" is recorded ahead of "rrrr".
        currency->PayThrough(nullptr);
        manager->SubtractRewardValue(cost.rewardId.stringId, cost.quantity, true, std::move(paid));
        actions.push_back(road.substr(0, 4));
    });
    currency->_button->Press();
    EXPECT_EQ(actions, (std::vector<std::string>{"ssss", "rrrr"}));
    // Only the first price is paid, 15 - 2 = 13. The new price of 4 is shown but not tapped, so
    // "next" does not run.
    EXPECT_EQ(manager->GetRewardValue("Gem"), 13);
    EXPECT_EQ(currency->_costText->text(), "4");
}
