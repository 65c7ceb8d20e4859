// The dice roll's gem offer over the event's managers: the price climbs 50, 100, 180 with the
// day's purchases and stays at 180, back to 50 at the next day's first start; a purchase the
// gems do not cover spends, grants and counts nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/dice_roll/dice_roll_scene.h"
#include "features/dice_roll/views/dice_roll_offer_view.h"
#include "features/dice_roll/views/dice_roll_prefabs.h"

namespace {

using namespace DiceRollScene;

class DiceRollOfferViewTest : public DiceRollSceneTest {
protected:
    DiceRollOfferView* offer = nullptr;

    void SetUp() override {
        DiceRollSceneTest::SetUp();
        asset->diceGemPriceConfigs = {{10, 50}, {25, 100}, {50, 180}};
    }
    void StartWithOffer() {
        Start();
        auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        offer = DiceRollPrefabs::BuildGemOffer(canvas->transform());
        Frames(0.1, 0.02);
    }
    // Opens the offer and buys at its price; the price it showed.
    int Buy() {
        offer->ShowView();
        Frames(0.5, 0.02);
        const int price = offer->ShownPrice().gemCost;
        offer->OnBuyButtonClick();
        Frames(2, 0.02);
        EXPECT_FALSE(offer->IsActive()) << "the offer closes after its flight";
        return price;
    }
};

}  // namespace

TEST_F(DiceRollOfferViewTest, ThePriceClimbsWithTheDaysPurchasesAndStartsOverOnTheNextDay) {
    StartWithOffer();
    rewards->AddRewardValue("Gem", 600, false);
    const std::int32_t dice = data->Dice();
    EXPECT_EQ(Buy(), 50);
    EXPECT_EQ(Buy(), 100);
    EXPECT_EQ(Buy(), 180);
    EXPECT_EQ(Buy(), 180);
    EXPECT_EQ(Balance("Gem"), 600 - 50 - 100 - 180 - 180);
    EXPECT_EQ(data->Dice(), dice + 10 + 25 + 50 + 50);
    EXPECT_EQ(Saved()->gemOfferPurchase, 4);
    EXPECT_EQ(offer->totalDiceCount->text(), std::to_string(data->Dice())) << "the held dice count up";

    // Too few gems (90 for 180): nothing is spent, granted or counted, and the offer closes.
    journal.clear();
    offer->ShowView();
    Frames(0.5, 0.02);
    offer->OnBuyButtonClick();
    Frames(1, 0.02);
    EXPECT_FALSE(offer->IsActive());
    EXPECT_EQ(Balance("Gem"), 90);
    EXPECT_EQ(data->Dice(), dice + 135);
    EXPECT_EQ(Saved()->gemOfferPurchase, 4);
    EXPECT_FALSE(Journaled("sdk.dice gems 50"));

    newDay = true;
    RestartAt(At(11, 13));
    auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    offer = DiceRollPrefabs::BuildGemOffer(canvas->transform());
    Frames(0.1, 0.02);
    offer->ShowView();
    EXPECT_EQ(offer->ShownPrice().gemCost, 50) << "a new day's first start resets the ladder";
}

// The bought dice fly as five icons whatever the amount, while the balance takes all of them at
// once; the popup waits for the last icon (close ignored meanwhile), the held count having
// counted up to the new balance, and then closes.
TEST_F(DiceRollOfferViewTest, BoughtDiceFlyAsAtMostFiveIconsAndThePopupClosesWhenTheLastLands) {
    asset->diceGemPriceConfigs = {{25, 50}};
    StartWithOffer();
    rewards->AddRewardValue("Gem", 60, false);
    const std::int32_t dice = data->Dice();
    offer->ShowView();
    Frames(0.5, 0.02);
    offer->OnBuyButtonClick();
    EXPECT_EQ(data->Dice(), dice + 25) << "the whole amount is credited at the buy";
    int most = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(0.02, 0.02);
        most = std::max(most, offer->FlyingDice());
        if (frame == 10) offer->OnCloseButtonClick();
    }
    EXPECT_EQ(most, DiceRollOfferView::kMaxFlyingDice);
    EXPECT_TRUE(offer->IsActive()) << "close is ignored while the dice fly";
    Frames(2, 0.02);
    EXPECT_EQ(offer->FlyingDice(), 0);
    EXPECT_FALSE(offer->IsActive()) << "the popup closes once the dice landed";
    EXPECT_FALSE(offer->IsAnimationPlaying());
    EXPECT_EQ(offer->totalDiceCount->text(), std::to_string(dice + 25));
}
