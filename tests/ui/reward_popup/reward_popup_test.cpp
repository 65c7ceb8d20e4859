/*
 * Drives the two reward popups in a built scene on a clock the tests step by hand, and checks what
 * they show, in which order a claim opens packs and sends flights, and when it ends. A typical
 * test shows a list, lets frames pass until the widgets have popped in, taps to claim and steps
 * again. It then reads the widgets directly, or the journal in which the scene notes flights, pack
 * openings and callbacks in the order they happen. Pack views stay open until a test closes them
 * through `flights`, so a claim with packs halts there unless packsCompleteAtOnce is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "ui/reward_popup/level_update_reward_popup.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/reward_popup/reward_popup_scene.h"

using namespace RewardPopupScene;
using Orvyn::UI::LevelUpdateRewardPopup;
using Orvyn::UI::RewardCollectionPopup;
using Orvyn::UI::RewardItemView;

namespace {

// Both popups live in one scene and share its reward store, flights and journal. The pointers are
// set while BuildScene runs the callback and nothing here deletes them; the tests use them
// unchecked, so that callback must have run before SetUp returns.
class RewardPopupTest : public RewardPopupSceneTest {
protected:
    RewardCollectionPopup* popup = nullptr;
    LevelUpdateRewardPopup* levelUp = nullptr;

    void SetUp() override {
        RewardPopupSceneTest::SetUp();
        BuildScene([this] {
            AddRewardServices();
            popup = MakeRewardPopup<RewardCollectionPopup>("RewardCollectionPopup");
            levelUp = MakeRewardPopup<LevelUpdateRewardPopup>("LevelUpdateRewardPopup");
        });
        StartRewardStore();
    }

    // Widgets shown by the last show, in pool order: "<text>" or "special" for a boost.
    template <class TPopup>
    static std::vector<std::string> Shown(const TPopup& view) {
        std::vector<std::string> shown;
        // A widget counts as shown by its active flag, not by its scale, so the result is right
        // straight after ShowPopup, while the widgets are still growing from scale 0.
        for (const auto& entry : view._rewardViews) {
            const RewardItemView* widget = entry.get();
            if (!widget || !widget->gameObject()->activeSelf()) continue;
            // A disabled amount text is what marks a boost here. A popup that shows boosts in
            // plain widgets leaves the text on, so the same reward gives "x2" instead of
            // "special".
            shown.push_back(widget->RewardText()->enabled() ? widget->RewardText()->text() : "special");
        }
        return shown;
    }
    // Picks out the claim's own steps, in journal order. `rfind(prefix, 0) == 0` is a starts-with
    // test, so "second claimed" would not be listed. Each line is cut at its first " ["; a line
    // without one stays whole, because find then returns npos and substr takes everything.
    std::vector<std::string> Flights() const {
        std::vector<std::string> lines;
        for (const auto& line : journal)
            if (line.rfind("fly ", 0) == 0 || line.rfind("pack ", 0) == 0 || line.rfind("claimed", 0) == 0 ||
                line.rfind("hidden", 0) == 0)
                lines.push_back(line.substr(0, line.find(" [")));
        return lines;
    }
    // The default of 20 frames is 0.8 s at 0.04 s a frame, enough for the pop-in of the lists used
    // here.
    void Settle(int frames = 20) { Frames(frames); }
};

TEST_F(RewardPopupTest, MergesSameIdsAndKeepsSpareWidgetsInvisible) {
    // Six rewards give five widgets: the second Coin adds its 15 to the first one's 10 and takes
    // no place of its own, so the order is that of first appearance.
    popup->ShowPopup("Daily Bonus", {RewardData("Coin", 10), RewardData("Gem", 5), RewardData("Coin", 15), RewardData("Energy", 1),
                                     RewardData("Wood_1", 2), RewardData("Pack_1", 1)});
    EXPECT_EQ(popup->_titleText->text(), "Daily Bonus");
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"x25", "x5", "x1", "x2", "x1"}));
    Settle();
    popup->HideWithoutFx();

    popup->ShowPopup("Mail Rewards", {RewardData("Gem", 3), RewardData("Coin", 7), RewardData("Energy", 4)});
    ASSERT_EQ(popup->_rewardViews.size(), 5u);  // the pool never shrinks
    EXPECT_EQ(popup->RewardDatas().size(), 3u);
    Settle();
    // The three pop in to full size; the two left from the longer list stay at scale 0.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(popup->_rewardViews[i]->transform()->localScale().x, i < 3 ? 1.0f : 0.0f) << i;
    // Widgets are filled by place in the new list, not by reward: the first one held the coins
    // before and now shows the gems.
    EXPECT_EQ(popup->_rewardViews[0]->RewardText()->text(), "x3");
}

TEST_F(RewardPopupTest, PopInIsStaggeredByWidget) {
    popup->ShowPopup("Daily Bonus", {RewardData("Coin", 1), RewardData("Gem", 1), RewardData("Energy", 1)});
    Frames(3);  // 0.12 s: the first is growing, the third still waits for its 0.1 s delay
    const float first = popup->_rewardViews[0]->transform()->localScale().x;
    const float third = popup->_rewardViews[2]->transform()->localScale().x;
    // Only the order of the two scales is compared, so the test does not depend on the shape of
    // the growth curve.
    EXPECT_GT(first, third);
    Settle();
    EXPECT_FLOAT_EQ(popup->_rewardViews[2]->transform()->localScale().x, 1.0f);
}

TEST_F(RewardPopupTest, ClaimOpensPacksOneByOneThenFliesThenRunsTheActionThenHides) {
    popup->RegisterTapToClaimAction(Callback("claimed"));
    popup->RegisterAfterHideFXAction(Callback("hidden"));
    popup->ShowPopup("Reward Road", {RewardData("Pack_1", 2), RewardData("Coin", 10), RewardData("Gem", 3)});
    Settle();

    popup->OnTapToClaimClick();
    popup->OnTapToClaimClick();  // ignored while claiming
    EXPECT_TRUE(popup->IsClaiming());
    EXPECT_EQ(flights->openPacks.size(), 1u);
    // One pack is taken from the store for each opening, when its view opens and not when it
    // closes: the tap has opened the first of two, so one is left.
    EXPECT_EQ(rewards->GetRewardValue("Pack_1"), 1);
    EXPECT_TRUE(popup->_rewardViews[0]->gameObject()->activeSelf());

    // Closing the first view opens the second pack at once, which takes the count from 1 to 0. The
    // widget goes away at that point, while the last view is still open.
    flights->ClosePackView();
    EXPECT_EQ(rewards->GetRewardValue("Pack_1"), 0);
    EXPECT_FALSE(popup->_rewardViews[0]->gameObject()->activeSelf());  // last of the pack opened
    EXPECT_TRUE(flights->flightTimes.empty());  // nothing flies while the pack view is open

    // The second close ends the pack part and lets the flights begin. The 15 frames, 0.6 s, cover
    // two waits of 0.2 s and the hide.
    flights->ClosePackView();
    Settle(15);
    // The number after the currency is not the amount of the reward: 10 coins and 3 gems are both
    // logged as x5.
    EXPECT_EQ(Flights(), (std::vector<std::string>{"pack Pack_1", "pack Pack_1", "fly currency Coin x5 spread 0",
                                                    "fly currency Gem x5 spread 0", "claimed", "hidden"}));
    ASSERT_EQ(flights->flightTimes.size(), 2u);
    // Flights start on frame boundaries, so the 0.2 s gap may come out up to one frame long. The
    // next check makes sure that it is never short; 1e-6 absorbs rounding in the summed clock.
    EXPECT_NEAR(flights->flightTimes[1] - flights->flightTimes[0], 0.2, kDt + 1e-6);
    EXPECT_GE(flights->flightTimes[1] - flights->flightTimes[0], 0.2 - 1e-6);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popup->IsClaiming());
    EXPECT_TRUE(popup->RewardDatas().empty());
    // Counters are the factory's business: the two coins and gems were granted by the caller.
    EXPECT_EQ(rewards->GetRewardValue("Coin"), 100);
}

TEST_F(RewardPopupTest, PacksWhoseOpeningCompletesAtOnceAreEachOpenedOnce) {
    // With this flag no ClosePackView call is needed, so the claim has to move on by itself. Two
    // pack lines for a quantity of 2 show that an immediate completion neither skips an opening
    // nor repeats one.
    flights->packsCompleteAtOnce = true;
    popup->RegisterTapToClaimAction(Callback("claimed"));
    popup->ShowPopup("Reward Road", {RewardData("Pack_1", 2), RewardData("Coin", 10)});
    Settle();
    popup->OnTapToClaimClick();
    Settle(15);
    EXPECT_EQ(Flights(), (std::vector<std::string>{"pack Pack_1", "pack Pack_1", "fly currency Coin x5 spread 0", "claimed"}));
    EXPECT_EQ(rewards->GetRewardValue("Pack_1"), 0);
    EXPECT_FALSE(popup->IsClaiming());
}

TEST_F(RewardPopupTest, ActionRunsOnlyAfterTheLastFlightsWait) {
    popup->RegisterTapToClaimAction(Callback("claimed"));
    popup->ShowPopup("Daily Bonus", {RewardData("Coin", 1), RewardData("Gem", 1), RewardData("Energy", 1)});
    Settle();
    popup->OnTapToClaimClick();
    const double tapped = Engine::Time::time();
    // Steps one frame at a time so that the end is known to within a frame. The limit of 40 steps
    // stops the loop if the action never runs, and the checks below then fail on the time.
    for (int i = 0; i < 40 && !Journaled("claimed"); ++i) Engine::Step(kDt);
    // Three plain rewards take 3 x 0.2 s.
    EXPECT_GE(Engine::Time::time() - tapped, 0.6 - 1e-6);
    // Each of the three waits can run over by up to one frame, hence the 3 * kDt: with 0.04 s
    // frames the action must come between 0.6 and 0.72 s after the tap.
    EXPECT_LE(Engine::Time::time() - tapped, 0.6 + 3 * kDt + 1e-6);
}

TEST_F(RewardPopupTest, EmptyListClaimsAtOnce) {
    popup->RegisterTapToClaimAction(Callback("claimed"));
    popup->ShowPopup("Daily Bonus", {});
    Settle();
    popup->OnTapToClaimClick();
    // Two frames are 0.08 s, less than the 0.2 s a single reward would take, so an empty list must
    // not add any wait.
    Frames(2);
    EXPECT_TRUE(Journaled("claimed"));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(RewardPopupTest, BackKeyDoesNothingWhileOpen) {
    popup->ShowPopup("Daily Bonus", {RewardData("Coin", 1)});
    Settle();
    PressBack();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
}

TEST_F(RewardPopupTest, ActionThatShowsThePopupAgainKeepsTheNewPopupOpen) {
    // The action runs before the popup hides itself. Showing the popup from inside it starts a new
    // round, and the end of the old claim must then neither hide the popup nor clear the new list.
    popup->RegisterTapToClaimAction([this] {
        popup->RegisterTapToClaimAction(Callback("second claimed"));
        popup->ShowPopup("Congratulations!", {RewardData("Gem", 4)});
    });
    popup->ShowPopup("Daily Bonus", {RewardData("Coin", 1)});
    Settle();
    popup->OnTapToClaimClick();
    Settle(15);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    ASSERT_EQ(popup->RewardDatas().size(), 1u);
    EXPECT_EQ(popup->RewardDatas()[0].rewardId.stringId, "Gem");
    // A tap is ignored during a claim, so this one only works if the first claim has fully ended
    // even though its hide was skipped.
    popup->OnTapToClaimClick();
    Settle(15);
    EXPECT_TRUE(Journaled("second claimed"));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// Boosts show in their own widgets: the energy cap as a percentage, the puzzle-master
// multiplier as "x2", each with its duration.
TEST_F(RewardPopupTest, BoostWidgetsShowTheBoostAndItsDuration) {
    struct Case {
        RewardData reward;
        std::string amount;
        std::string duration;
    };
    // The energy cap shows (quantity - 1) x 100 percent, so 2 gives "+100" and 3 gives "+200"; the
    // puzzle-master boost shows its quantity as the multiplier. Positive durations are seconds,
    // 5400 being "1h 30m", while -1 and -2 stand for end dates, shown as "Till ...".
    const Case cases[] = {
        {RewardData("EnergyCapBoost", 2, 3600), "+100", "1h"},
        {RewardData("EnergyCapBoost", 3, -2), "+200", "Till 11 Mar"},
        {RewardData("PuzzleMaster2x", 2, -1), "x2", "Till 10 Mar"},
        {RewardData("PuzzleMaster2x", 3, 5400), "x3", "1h 30m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward.rewardId.stringId + " " + std::to_string(c.reward.duration));
        popup->ShowPopup("Daily Bonus", {RewardData("Coin", 5), c.reward});
        const bool energy = c.reward.rewardId.stringId == "EnergyCapBoost";
        // The two boost views have different types, so one branch is cast to their common base to
        // give the conditional a single type.
        Orvyn::UI::RewardCollectionSpecialRewardView* special =
            energy ? static_cast<Orvyn::UI::RewardCollectionSpecialRewardView*>(popup->_energyCapBoostRewardView.get())
                   : popup->_puzzleMasterPoint2xRewardView.get();
        const Engine::Text* amount =
            energy ? popup->_energyCapBoostRewardView->_energyCapPlusText.get() : popup->_puzzleMasterPoint2xRewardView->_multiplierText.get();
        EXPECT_EQ(amount->text(), c.amount);
        EXPECT_EQ(special->_durationText->text(), c.duration);
        // Inside the second widget, whose own icon and amount are off.
        RewardItemView* widget = popup->_rewardViews[1].get();
        EXPECT_TRUE(special->gameObject()->activeSelf());
        EXPECT_EQ(special->transform()->parent(), widget->transform());
        EXPECT_FALSE(widget->RewardImage()->enabled());
        EXPECT_FALSE(widget->RewardText()->enabled());
        EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"x5", "special"}));
        // Hiding must undo the move into the widget, since the same popup, widgets and boost views
        // serve the next case.
        popup->HideWithoutFx();
        // Back at its editor place, and the widget is plain again.
        EXPECT_FALSE(special->gameObject()->activeSelf());
        EXPECT_EQ(special->transform()->parent(), popup->transform());
        EXPECT_TRUE(widget->RewardText()->enabled());
    }
}

TEST_F(RewardPopupTest, SameBoostTwiceIsOneWidget) {
    popup->ShowPopup("Daily Bonus", {RewardData("EnergyCapBoost", 2, 3600), RewardData("EnergyCapBoost", 2, 7200)});
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"special"}));
    // The second boost's 7200 s is shown, neither the first one's "1h" nor the sum, "3h". As the
    // later entry is also the longer one, this list does not tell which of the two decides.
    EXPECT_EQ(popup->_energyCapBoostRewardView->_durationText->text(), "2h");
}

// Where a gift-queue item flies from each popup: without a gift stack on screen it goes to
// the play button. The plainer popup treats the dig board like a board with the stack.
TEST_F(RewardPopupTest, GiftQueueItemsFlyByScreen) {
    struct Case {
        bool meta;
        bool mineBoard;
        bool levelUpPopup;
        std::string flight;
    };
    // The cases differ in one row: on the dig board the reward popup sends the item to the play
    // button, the level-up popup to the gift stack. In the meta screen both use the play button.
    const Case cases[] = {
        {false, false, false, "fly to gift stack Wood_1"}, {true, false, false, "fly to play button Wood_1"},
        {false, true, false, "fly to play button Wood_1"}, {false, false, true, "fly to gift stack Wood_1"},
        {true, false, true, "fly to play button Wood_1"},  {false, true, true, "fly to gift stack Wood_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.levelUpPopup ? "level-up" : "reward") + (c.meta ? " meta" : "") +
                     (c.mineBoard ? " dig board" : ""));
        // Flights() reads the whole journal, so lines from the previous case would otherwise show
        // up in this one's result.
        journal.clear();
        playMode->meta = c.meta;
        playMode->mineBoard = c.mineBoard;
        Orvyn::UI::BaseRewardPopup* view = c.levelUpPopup ? static_cast<Orvyn::UI::BaseRewardPopup*>(levelUp) : popup;
        if (c.levelUpPopup)
            levelUp->ShowPopup({RewardData("Wood_1", 1)});
        else
            popup->ShowPopup("Daily Bonus", {RewardData("Wood_1", 1)});
        Settle();
        view->OnTapToClaimClick();
        Settle(10);
        EXPECT_EQ(Flights(), (std::vector<std::string>{c.flight}));
        EXPECT_FALSE(view->gameObject()->activeSelf());
    }
}

TEST_F(RewardPopupTest, LevelUpPopupShowsEachRewardAsGivenWithPlainWidgets) {
    levelUp->ShowPopup({RewardData("Coin", 1)});
    // Shown over the one-coin list without a hide in between: the new list replaces the old one.
    // The two Coin entries stay apart as x10 and x15, where the other popup would merge them into
    // x25.
    levelUp->ShowPopup({RewardData("Coin", 10), RewardData("Coin", 15), RewardData("EnergyCapBoost", 2, 3600)});
    EXPECT_EQ(Shown(*levelUp), (std::vector<std::string>{"x10", "x15", "x2"}));
    ASSERT_EQ(levelUp->RewardDatas().size(), 3u);

    // Registered after ShowPopup here, unlike in the other tests; the action is looked up when the
    // claim ends, so either order works.
    levelUp->RegisterTapToClaimAction(Callback("claimed"));
    Settle();
    levelUp->OnTapToClaimClick();
    Settle(20);
    // The boost gets no special treatment in the claim either: it flies as a currency like the
    // coins.
    EXPECT_EQ(Flights(), (std::vector<std::string>{"fly currency Coin x5 spread 0", "fly currency Coin x5 spread 0",
                                                    "fly currency EnergyCapBoost x5 spread 0", "claimed"}));
    EXPECT_FALSE(levelUp->gameObject()->activeSelf());
}

TEST_F(RewardPopupTest, PackOfQuantityZeroIsOpenedOnceAndTheClaimEnds) {
    popup->RegisterTapToClaimAction(Callback("claimed"));
    popup->ShowPopup("Daily Bonus", {RewardData("Pack_1", 0)});
    Settle();
    popup->OnTapToClaimClick();
    // A quantity of 0 still opens one pack view, and closing it once must finish the pack part. No
    // view may remain open and the action must still run.
    flights->ClosePackView();
    Settle(10);
    EXPECT_TRUE(flights->openPacks.empty());
    EXPECT_TRUE(Journaled("claimed"));
}

TEST(RewardItemViewTest, TextsAndMissingText) {
    // This test has no fixture, so it resets the engine itself, before and after, to keep its
    // objects apart from those of other tests.
    Engine::ResetEngine();
    {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Widget");
        auto* view = object->AddComponent<RewardItemView>();
        view->SetRewardText(25);  // no text: ignored
        auto* text = TextChild("Amount", object->transform());
        view->_rewardText = text;
        // Zero is written out as "x0"; the text is neither hidden nor left empty.
        view->SetRewardText(0);
        EXPECT_EQ(text->text(), "x0");
        view->SetRewardText(25);
        EXPECT_EQ(text->text(), "x25");
        // The string overload writes the text as it is, without the "x" that numbers get.
        view->SetRewardText(std::string("FREE"));
        EXPECT_EQ(text->text(), "FREE");
        auto* fresh = Engine::GameObject::Create("New", object->transform());
        auto* old = Engine::GameObject::Create("Old", object->transform());
        view->newItemBG = fresh;
        view->oldItemBG = old;
        view->SetItemNew(true);
        EXPECT_TRUE(fresh->activeSelf());
        EXPECT_FALSE(old->activeSelf());
    }
    Engine::ResetEngine();
}

}  // namespace
