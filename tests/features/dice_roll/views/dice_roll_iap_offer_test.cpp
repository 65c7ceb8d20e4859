// The dice roll's packs bought in the store, over the event's managers: a pack's dice and notes
// go to the event's wallets (the dice counted as bought in the store), its other rewards to the
// reward store; the bundle grants the three packs in order. Closing the packs without a purchase
// after running out of dice opens the dice for gems; after a purchase, or when opened by the
// player's tap, it does not. A pack with more rewards than its panel has slots shows the first
// ones, grants them all and says so once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/dice_roll/dice_roll_iap_offer.h"
#include "features/dice_roll/dice_roll_scene.h"
#include "features/dice_roll/views/dice_roll_iap_offer_view.h"
#include "features/dice_roll/views/dice_roll_prefabs.h"

namespace {

using namespace DiceRollScene;

// The packs live in the fixture and the offer component gets a reference to them, not a copy, so a
// test can rewrite a pack's rewards before StartWithView and the view shows the new ones. The
// default packs hold one, two and three rewards, so the reward counts in the journal differ by
// pack.
class DiceRollIapOfferTest : public DiceRollSceneTest {
protected:
    DiceRollIAPOfferDataSO packs;
    DiceRollIAPOfferView* view = nullptr;

    void SetUp() override {
        DiceRollSceneTest::SetUp();
        packs.smallOffer.rewards = {RewardData("DiceRoll_Dice", 15)};
        packs.mediumOffer.rewards = {RewardData("DiceRoll_Dice", 40), RewardData("DiceRoll_Note", 50)};
        packs.largeOffer.rewards = {RewardData("DiceRoll_Dice", 90), RewardData("DiceRoll_Note", 120),
                                    RewardData("Gem", 20)};
        moreServices = [this](Engine::GameObject* services) {
            services->AddComponent<DiceRollIAPOffer>()->offerData = Engine::Ref<DiceRollIAPOfferDataSO>(&packs);
        };
    }
    void StartWithView() {
        Start();
        auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        view = DiceRollPrefabs::BuildIapOffer(canvas->transform());
        view->Init();
        Frames(0.1, 0.02);
    }
    // One second of frames lets the closing run out before the view is checked. The ASSERT leaves
    // just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test too.
    void Close() {
        view->OnCloseButtonClick();
        Frames(1, 0.02);
        ASSERT_FALSE(view->IsActive());
    }
    std::vector<std::string> IapDice() const {
        std::vector<std::string> lines;
        // With position 0, rfind matches at the start of a line alone. The lines keep the
        // journal's order, so comparing the whole vector checks the amounts, their order and that
        // nothing was counted twice.
        for (const std::string& line : journal)
            if (line.rfind("sdk.dice iap ", 0) == 0) lines.push_back(line);
        return lines;
    }
};

}  // namespace

TEST_F(DiceRollIapOfferTest, APackPaysTheEventsWalletsAndTheStoreAndTheBundlePaysAllThreeInOrder) {
    StartWithView();
    const std::int32_t dice = data->Dice();
    const std::int32_t notes = data->Notes();
    view->Show(false);
    Frames(0.5, 0.02);
    EXPECT_EQ(view->smallOfferView->RewardViews()[0]->RewardText()->text(), "x15");
    // No frame is stepped between the purchase and the next three checks, so the wallet, the save
    // and the journal line have to come from the call itself, not from the end of the rise.
    view->OnSmallOfferPurchase();
    EXPECT_EQ(data->Dice(), dice + 15);
    EXPECT_EQ(Saved()->dice, dice + 15) << "the bought dice are saved at once";
    EXPECT_EQ(IapDice(), std::vector<std::string>{"sdk.dice iap 15"});
    Frames(0.6, 0.02);
    EXPECT_NE(view->smallOfferView->RewardViews()[0]->transform()->Find(DiceRollIAPOfferView::kRiseName), nullptr)
        << "the bought dice rise off their slot";
    Frames(1.5, 0.02);
    EXPECT_EQ(view->smallOfferView->RewardViews()[0]->transform()->Find(DiceRollIAPOfferView::kRiseName), nullptr);

    // The journal starts afresh for the bundle but the wallets do not: the dice expected next are
    // 15 from the first purchase plus 15 + 40 + 90 from the bundle, 160 above the start.
    journal.clear();
    view->OnAllPackPurchse();
    EXPECT_EQ(data->Dice(), dice + 15 + 15 + 40 + 90);
    EXPECT_EQ(data->Notes(), notes + 50 + 120);
    // Compared as a whole balance, not a difference, so this relies on the scene starting without
    // gems.
    EXPECT_EQ(Balance("Gem"), 20);
    EXPECT_EQ(IapDice(), (std::vector<std::string>{"sdk.dice iap 15", "sdk.dice iap 40", "sdk.dice iap 90"}))
        << "the bundle grants small, medium, large";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "sdk.rewards 1") +
                  std::count(journal.begin(), journal.end(), "sdk.rewards 2") +
                  std::count(journal.begin(), journal.end(), "sdk.rewards 3"),
              3)
        << "each pack's rewards are counted once";
}

TEST_F(DiceRollIapOfferTest, ClosingWithoutAPurchaseAfterRunningOutOpensTheGemsButNotAfterABuyOrATap) {
    StartWithView();
    struct Case {
        bool outOfDice;
        bool buy;
        bool gemsFollow;
        const char* counted;
    };
    // The rows run on one view without a restart, so the last one also shows that a tap is not
    // taken for running out after two shows that were.
    for (const Case& c : {Case{true, false, true, "sdk.offer packs out-of-dice"},
                          Case{true, true, false, "sdk.offer packs out-of-dice"},
                          Case{false, false, false, "sdk.offer packs tapped"}}) {
        SCOPED_TRACE(std::string(c.outOfDice ? "out of dice" : "tapped") + (c.buy ? ", bought" : ""));
        // Without this, the first row's lines would stay: its out-of-dice line would satisfy the
        // second row's check unearned, and its offer.gems line would fail the rows that expect
        // none.
        journal.clear();
        view->Show(c.outOfDice);
        Frames(0.5, 0.02);
        EXPECT_TRUE(Journaled(c.counted));
        if (c.buy) view->OnMediumOfferPurchase();
        ASSERT_NO_FATAL_FAILURE(Close());
        EXPECT_EQ(Journaled("offer.gems"), c.gemsFollow);
    }
}

TEST_F(DiceRollIapOfferTest, APackWithMoreRewardsThanSlotsShowsTheFirstOnesGrantsAllAndSaysSoOnce) {
    // Four different quantities tie each later check to one reward: x7 in the third slot is the
    // coins, and the 8 gems are the reward left without a slot.
    packs.smallOffer.rewards = {RewardData("DiceRoll_Dice", 5), RewardData("DiceRoll_Note", 6), RewardData("Coin", 7),
                                RewardData("Gem", 8)};
    // The capture begins before the view is built, so a line logged by the build, by Init or by
    // either show is counted.
    Engine::LogCapture log;
    StartWithView();
    const std::int32_t dice = data->Dice();
    view->Show(false);
    Frames(0.5, 0.02);
    ASSERT_NO_FATAL_FAILURE(Close());
    // The second show is what gives the "once" its meaning: a line written at each show would be
    // counted twice below.
    view->Show(false);
    Frames(0.5, 0.02);
    const auto& slots = view->smallOfferView->RewardViews();
    ASSERT_EQ(slots.size(), static_cast<std::size_t>(DiceRollPrefabs::kPackRewardSlots));
    for (const auto& slot : slots) EXPECT_TRUE(slot->gameObject()->activeSelf());
    EXPECT_EQ(slots[2]->RewardText()->text(), "x7");
    std::size_t lines = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("holds 4 rewards, its panel shows 3") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u) << "the overflow is named once";
    // The medium pack has two rewards: its third slot stays hidden.
    EXPECT_FALSE(view->mediumOfferView->RewardViews()[2]->gameObject()->activeSelf());

    view->OnSmallOfferPurchase();
    Frames(2, 0.02);
    EXPECT_EQ(data->Dice(), dice + 5);
    EXPECT_EQ(Balance("Coin"), 7);
    EXPECT_EQ(Balance("Gem"), 8) << "the reward without a slot is granted all the same";
}
